#pragma once
// Proves that a reader left a file alone: the bytes, size and modification
// time taken before compared with those after.

#include <string>

namespace kvtest {

class FileSnapshot {
 public:
  explicit FileSnapshot(std::string path);
  // True when the file still has the same bytes and modification time.
  bool unchanged() const;

 private:
  std::string path_;
  std::string bytes_;
  long long modifiedNs_ = 0;
};

// Makes a file read-only for its owner and everyone (mode 0444).
void MakeReadOnly(const std::string& path);

}  // namespace kvtest
