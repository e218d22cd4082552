#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <string>

namespace kvtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, without a trailing slash.
  const std::string& path() const { return path_; }
  // The path of a file (or sub-path) in the folder.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Creates a sub-folder and returns its path.
  std::string makeDir(const std::string& name) const;

 private:
  std::string path_;
};

// Reads a whole file (empty when it cannot be read).
std::string ReadFileBytes(const std::string& path);

}  // namespace kvtest
