#pragma once
// The print queues that CUPS offers, asked through libcups: their names
// and where they print, the user's default queue, and a queue's state just
// before a job is sent to it. The server is the one libcups is set up for
// (CUPS_SERVER, client.conf, else the local scheduler).

#include <string>
#include <vector>

namespace kv {

struct CupsQueue {
  std::string name;
  // Where it prints, for showing: its device without any user name or
  // password in it, else its server's host; empty when CUPS says neither.
  std::string where;
};

// Every printer and class of the server, in the server's order; none when
// it cannot be reached.
std::vector<CupsQueue> CupsQueues();

// Where that queue prints (as CupsQueue::where); empty for an unknown queue.
std::string CupsQueueWhere(const std::string& name);

// The user's default queue as libcups picks it: LPDEST, else PRINTER (but
// not "lp"), else the user's lpoptions, else the server's default. A queue
// that LPDEST or PRINTER names is taken even when the server does not know
// it or cannot be reached, so that printing to it says why it fails. Empty
// when there is no default.
std::string DefaultCupsQueue();

struct CupsQueueState {
  // False when the server could not be asked or does not know the queue.
  bool known = false;
  std::string error;  // why not, in libcups's words
  bool stopped = false;
  bool acceptingJobs = true;
  std::string message;  // the queue's state message, often empty
  int dpi = 0;          // its default resolution; 0 when it reports none
};

class CupsConnection;

CupsQueueState QueryCupsQueue(const std::string& name);
// The same on a connection that the caller goes on using.
CupsQueueState QueryCupsQueue(const std::string& name, CupsConnection& connection);

}  // namespace kv
