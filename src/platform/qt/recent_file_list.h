#pragma once
// The recent-file list: the last few paths opened, newest first, kept in the
// profile's section "Recent File List" under "File1", "File2", ...

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class Profile;

// Commands ID_FILE_RECENT_FIRST to ID_FILE_RECENT_FIRST + kMaxRecentFiles - 1
// open the entries; no list is longer.
inline constexpr size_t kMaxRecentFiles = 16;

class RecentFileList {
 public:
  static constexpr size_t kDefaultSize = 4;

  explicit RecentFileList(size_t capacity = kDefaultSize);

  size_t capacity() const { return capacity_; }
  const std::vector<std::string>& Entries() const { return entries_; }

  // Puts the path first; an entry of the same file (NameSameFile) leaves its
  // old place; the oldest entry drops off a full list. An empty path is ignored.
  void Add(std::string_view path);
  void Remove(size_t index);

  void ReadList(const Profile& profile);
  // Writes every slot: the entries, then empty texts for the unused ones.
  void WriteList(Profile& profile) const;

 private:
  size_t capacity_;
  std::vector<std::string> entries_;
};

}  // namespace kv
