/*
 * Asks CUPS for its queues, the default queue and the state of one queue, and copies the answers
 * into plain structs and strings, so no libcups memory leaves these functions. Each lookup opens a
 * connection of its own, except the state query that is handed one. Where a queue prints is worked
 * out from the options CUPS lists for it, and passes through the URI helpers before it is shown.
 */
#include "platform/qt/cups_queues.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/qt/cups_connection.h"

namespace kv {

namespace {

struct UriParts {
  std::array<char, HTTP_MAX_URI> scheme{}, user{}, host{}, resource{};
  int port = 0;
};

// Parse errors are the values below HTTP_URI_STATUS_OK; the ones above it are warnings, such as an
// unknown scheme, and still give usable parts. Nothing is decoded, so escapes stay as written.
std::optional<UriParts> SplitUri(const char* uri) {
  UriParts parts;
  if (httpSeparateURI(HTTP_URI_CODING_NONE, uri, parts.scheme.data(), parts.scheme.size(), parts.user.data(),
                      parts.user.size(), parts.host.data(), parts.host.size(), &parts.port, parts.resource.data(),
                      parts.resource.size()) < HTTP_URI_STATUS_OK) {
    return std::nullopt;
  }
  return parts;
}

// A URI as it may be shown: scheme, host, port and resource, never the
// user name and password that a device URI may carry. Empty when it does
// not parse.
std::string WithoutCredentials(const char* uri) {
  const std::optional<UriParts> parts = SplitUri(uri);
  std::array<char, HTTP_MAX_URI> shown{};
  // The null user argument is what drops the credentials; the other parts go back in as they were
  // split.
  if (!parts || httpAssembleURI(HTTP_URI_CODING_NONE, shown.data(), shown.size(), parts->scheme.data(), nullptr,
                                parts->host.data(), parts->port, parts->resource.data()) < HTTP_URI_STATUS_OK) {
    return {};
  }
  return shown.data();
}

std::string HostOf(const char* uri) {
  const std::optional<UriParts> parts = SplitUri(uri);
  return parts ? parts->host.data() : std::string();
}

// A device URI that is missing or does not parse falls through to the host of the queue's own URI.
std::string WhereOf(const cups_dest_t& dest) {
  if (const char* device = cupsGetOption("device-uri", dest.num_options, dest.options)) {
    std::string shown = WithoutCredentials(device);
    if (!shown.empty()) return shown;
  }
  if (const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) return HostOf(uri);
  return {};
}

// The queue that LPDEST or PRINTER names, as libcups reads them.
std::string QueueFromEnvironment() {
  // An empty variable counts as unset. "lp" is ignored in PRINTER only: LPDEST=lp does name a
  // queue. With LPDEST empty and PRINTER set to "lab/draft" the result is "lab".
  const char* name = std::getenv("LPDEST");
  if (!name || !*name) {
    name = std::getenv("PRINTER");
    if (name && std::strcmp(name, "lp") == 0) name = nullptr;
  }
  if (!name || !*name) return {};
  std::string queue(name);
  // "queue/instance": the instance only picks saved options.
  if (const size_t slash = queue.find('/'); slash != std::string::npos) queue.resize(slash);
  return queue;
}

}  // namespace

std::vector<CupsQueue> CupsQueues() {
  std::vector<CupsQueue> queues;
  CupsConnection connection;
  if (!connection) return queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(connection.get(), &dests);
  for (int i = 0; i < count; ++i) {
    if (dests[i].instance) continue;  // the same queue with other saved options
    // The strings are copied here, as cupsFreeDests below frees the names and options.
    queues.push_back({dests[i].name, WhereOf(dests[i])});
  }
  cupsFreeDests(count, dests);
  return queues;
}

// Fetches the whole queue list from the server on every call, so it costs a round trip and may
// wait as long as the connection's limits allow.
std::string CupsQueueWhere(const std::string& name) {
  for (const CupsQueue& queue : CupsQueues()) {
    if (queue.name == name) return queue.where;
  }
  return {};
}

std::string DefaultCupsQueue() {
  // Answered before connecting, so a named queue needs no server.
  if (std::string named = QueueFromEnvironment(); !named.empty()) return named;
  CupsConnection connection;
  if (!connection) return {};
  // A null name asks libcups for the default destination; the one it returns is ours to free.
  cups_dest_t* dest = cupsGetNamedDest(connection.get(), nullptr, nullptr);
  if (!dest) return {};
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

CupsQueueState QueryCupsQueue(const std::string& name) {
  CupsConnection connection;
  return QueryCupsQueue(name, connection);
}

// On failure known stays false and error holds the reason; the other fields keep their defaults.
CupsQueueState QueryCupsQueue(const std::string& name, CupsConnection& connection) {
  CupsQueueState state;
  if (!connection) {
    state.error = connection.error();
    return state;
  }
  std::array<char, HTTP_MAX_URI> uri{};
  // The coding escapes the queue name, so "a b" is asked for as "/printers/a%20b". The host in
  // this URI only names the printer; the request travels over the given connection.
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri.data(), uri.size(), "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name.c_str());
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.data());
  static const char* const kAsked[] = {"printer-state", "printer-state-message", "printer-is-accepting-jobs",
                                       "printer-resolution-default"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAsked), nullptr,
                kAsked);
  // cupsDoRequest frees the request, so only the response is left to delete, on both paths.
  ipp_t* response = cupsDoRequest(connection.get(), request, "/");
  if (!response || !CupsSucceeded(cupsLastError())) {
    state.error = CupsLastError();
    ippDelete(response);
    return state;
  }
  // From here on an attribute that the server leaves out keeps the struct's default, such as
  // accepting jobs and a resolution of 0.
  state.known = true;
  if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
    state.stopped = ippGetInteger(attribute, 0) == IPP_PSTATE_STOPPED;
  }
  if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    state.acceptingJobs = ippGetBoolean(attribute, 0) != 0;
  }
  if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
    if (const char* text = ippGetString(attribute, 0, nullptr)) state.message = text;
  }
  if (ipp_attribute_t* attribute = ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
    int yres = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int xres = ippGetResolution(attribute, 0, &yres, &units);
    // Per centimetre to per inch in whole numbers, rounded down: 120 gives 120 * 254 / 100 = 304.
    state.dpi = units == IPP_RES_PER_CM ? xres * 254 / 100 : xres;
  }
  ippDelete(response);
  return state;
}

}  // namespace kv
