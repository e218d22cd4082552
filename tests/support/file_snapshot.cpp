#include "support/file_snapshot.h"

#include <sys/stat.h>

#include <stdexcept>

#include "support/temp_dir.h"

namespace kvtest {

namespace {
long long ModifiedNs(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}
}  // namespace

FileSnapshot::FileSnapshot(std::string path)
    : path_(std::move(path)), bytes_(ReadFileBytes(path_)), modifiedNs_(ModifiedNs(path_)) {
  if (modifiedNs_ < 0) throw std::runtime_error("no file " + path_);
}

bool FileSnapshot::unchanged() const { return ModifiedNs(path_) == modifiedNs_ && ReadFileBytes(path_) == bytes_; }

void MakeReadOnly(const std::string& path) {
  if (::chmod(path.c_str(), 0444) != 0) throw std::runtime_error("cannot make " + path + " read-only");
}

}  // namespace kvtest
