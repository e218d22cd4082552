/*
 * Sends a PDF to a CUPS queue over one connection: the queue's state is checked first, then a job
 * is created and its document streamed in pieces and finished. Failures before the job exists just
 * return a reason; later ones also cancel the job.
 */
#include "platform/qt/cups_job.h"

#include <algorithm>

#include "platform/qt/cups_connection.h"
#include "platform/qt/cups_queues.h"

namespace kv {

namespace {

// The document goes to the server in pieces of this size.
constexpr size_t kWriteChunkBytes = 64 * 1024;

std::string StoppedReason(const std::string& queue, const CupsQueueState& state) {
  std::string reason = "The printer \"" + queue + "\" is stopped";
  if (!state.message.empty()) reason += ": " + state.message;
  return reason + ".";
}

// The reason must be a finished string by the time this runs, since the cancel request replaces
// libcups's last error.
PrintOutcome Cancelled(CupsConnection& connection, const std::string& queue, int job, std::string reason) {
  cupsCancelJob2(connection.get(), queue.c_str(), job, 0);
  return PrintOutcome::Failed(std::move(reason));
}

}  // namespace

PrintOutcome SubmitPdfJob(const std::string& queue, const std::string& title, std::span<const char> pdf) {
  CupsConnection connection;
  if (!connection) return PrintOutcome::Failed(connection.error());
  const CupsQueueState state = QueryCupsQueue(queue, connection);
  if (!state.known) return PrintOutcome::Failed(state.error);
  if (state.stopped) return PrintOutcome::Failed(StoppedReason(queue, state));

  // A queue that refuses jobs says so here, in the server's words.
  const int job = cupsCreateJob(connection.get(), queue.c_str(), title.c_str(), 0, nullptr);
  if (job <= 0) return PrintOutcome::Failed(CupsLastError());
  if (cupsStartDocument(connection.get(), queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE) {
    return Cancelled(connection, queue, job, CupsLastError());
  }
  // 150000 bytes go as 65536, 65536 and 18928; an empty span writes nothing and goes straight to
  // the finish.
  for (size_t at = 0; at < pdf.size(); at += kWriteChunkBytes) {
    const size_t length = std::min(kWriteChunkBytes, pdf.size() - at);
    if (cupsWriteRequestData(connection.get(), pdf.data() + at, length) != HTTP_STATUS_CONTINUE) {
      // Taken before finishing, which sets the last error anew.
      const std::string reason = CupsLastError();
      cupsFinishDocument(connection.get(), queue.c_str());
      return Cancelled(connection, queue, job, reason);
    }
  }
  // The server's verdict on the whole document arrives only here, so accepted writes alone do not
  // count as success.
  if (!CupsSucceeded(cupsFinishDocument(connection.get(), queue.c_str()))) {
    return Cancelled(connection, queue, job, CupsLastError());
  }
  return {};
}

}  // namespace kv
