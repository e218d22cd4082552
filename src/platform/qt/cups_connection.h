#pragma once
// A connection to the CUPS server that libcups is set up for, with bounded
// waits, closed with the object. Failing to connect leaves it empty with
// the reason.

#include <cups/cups.h>

#include <string>

namespace kv {

// How long a connection or an answer of the server may take.
inline constexpr int kCupsConnectMilliseconds = 10000;
inline constexpr double kCupsAnswerSeconds = 30.0;

class CupsConnection {
 public:
  CupsConnection();
  ~CupsConnection();
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  explicit operator bool() const { return http_ != nullptr; }
  http_t* get() const { return http_; }
  const std::string& error() const { return error_; }

 private:
  http_t* http_ = nullptr;
  std::string error_;
};

// The last libcups error as a text, never empty.
std::string CupsLastError();

// The server's answer had no error (a success status, possibly with ignored
// or substituted attributes).
inline bool CupsSucceeded(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace kv
