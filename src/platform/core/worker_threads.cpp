#include "platform/core/worker_threads.h"

namespace kv {

WorkerThreads::~WorkerThreads() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerThreads::TakeParts(std::unique_lock<std::mutex>& lock) {
  while (part_ && next_ < parts_) {
    const size_t index = next_++;
    const std::function<void(size_t)>& part = *part_;
    ++running_;
    lock.unlock();
    part(index);
    lock.lock();
    --running_;
    ++finished_;
  }
  if (finished_ == parts_) done_.notify_all();
}

void WorkerThreads::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || (part_ && next_ < parts_); });
    if (stopping_) return;
    TakeParts(lock);
  }
}

void WorkerThreads::Run(size_t parts, const std::function<void(size_t)>& part) {
  if (parts == 0) return;
  if (parts > 1 && threads_.empty()) {
    for (size_t i = 0; i < workers_; ++i) threads_.emplace_back([this] { Work(); });
  }
  std::unique_lock<std::mutex> lock(mutex_);
  part_ = &part;
  parts_ = parts;
  next_ = 0;
  finished_ = 0;
  lock.unlock();
  if (parts > 1) wake_.notify_all();
  lock.lock();
  TakeParts(lock);
  done_.wait(lock, [this, parts] { return finished_ == parts; });
  part_ = nullptr;
  parts_ = 0;
}

}  // namespace kv
