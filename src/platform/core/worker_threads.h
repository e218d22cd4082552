#pragma once
// Threads that run the parts of one job at once. Run(parts, part) calls
// part(0) to part(parts - 1), each once, on the calling thread and on the
// workers, and returns when all of them have returned. The workers start
// with the first job that needs them and end with the object; whatever they
// keep per thread goes with them.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kv {

class WorkerThreads {
 public:
  // `workers` threads besides the caller's.
  explicit WorkerThreads(size_t workers) : workers_(workers) {}
  ~WorkerThreads();
  WorkerThreads(const WorkerThreads&) = delete;
  WorkerThreads& operator=(const WorkerThreads&) = delete;

  // The caller's thread and the workers.
  size_t threads() const { return workers_ + 1; }
  // One job at a time, from one thread.
  void Run(size_t parts, const std::function<void(size_t)>& part);

 private:
  void Work();
  // Runs parts of the current job until none is left.
  void TakeParts(std::unique_lock<std::mutex>& lock);

  size_t workers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(size_t)>* part_ = nullptr;
  size_t parts_ = 0;
  size_t next_ = 0;
  size_t running_ = 0;
  size_t finished_ = 0;
  bool stopping_ = false;
};

}  // namespace kv
