/*
 * Holds one HTTP connection to the CUPS server for the life of an object, and turns libcups's last
 * error into text for its users.
 */
#include "platform/qt/cups_connection.h"

#include <cerrno>
#include <cstring>

namespace kv {

CupsConnection::CupsConnection() {
  const char* server = cupsServer();
  http_ = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kCupsConnectMilliseconds, nullptr);
  if (!http_) {
    // Read before the string building below, which may change errno.
    const int code = errno;
    error_ = std::string("Unable to connect to the print server ") + (server ? server : "") + ": " +
             (code != 0 ? std::strerror(code) : "no answer");
    return;
  }
  // Without a callback a wait that runs out fails the request.
  httpSetTimeout(http_, kCupsAnswerSeconds, nullptr, nullptr);
}

CupsConnection::~CupsConnection() {
  if (http_) httpClose(http_);
}

std::string CupsLastError() {
  const char* text = cupsLastErrorString();
  // A null or empty text falls back to the name of the status code.
  if (text && *text) return text;
  return ippErrorString(cupsLastError());
}

}  // namespace kv
