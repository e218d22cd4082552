#pragma once
// A CUPS scheduler of the test's own: cupsd in the foreground, listening
// only on a socket in a folder of its own, with its own configuration,
// spool and logs. Its queues are raw queues on /dev/null, and it keeps the
// document of every job in its spool after printing, where the test reads
// what a queue received.

#include <string>
#include <sys/types.h>
#include <vector>

#include "support/temp_dir.h"

namespace kvtest {

class CupsServer {
 public:
  // Starts the scheduler; Running() is false, with Problem() saying why,
  // when cupsd is not installed or does not come up.
  CupsServer();
  ~CupsServer();
  CupsServer(const CupsServer&) = delete;
  CupsServer& operator=(const CupsServer&) = delete;

  bool Running() const { return pid_ > 0; }
  const std::string& Problem() const { return problem_; }
  // What CUPS_SERVER names for a client of this server.
  const std::string& Socket() const { return socket_; }

  // A client tool of CUPS (lpadmin, cupsreject, lpstat, ...) run against
  // this server; true when it ends with status 0. Its output goes to `out`.
  bool Run(const std::vector<std::string>& argv, std::string* out = nullptr) const;
  // An enabled queue that accepts jobs.
  bool AddQueue(const std::string& name) const;

  // The documents of the jobs the queues took, oldest first.
  std::vector<std::string> SpooledDocuments() const;

  // Ends the scheduler (a server that can no longer be reached).
  void Stop();

 private:
  bool WriteConfiguration();
  bool WaitUntilAnswering();

  TempDir folder_;
  std::string socket_;
  std::string problem_;
  pid_t pid_ = -1;
};

}  // namespace kvtest
