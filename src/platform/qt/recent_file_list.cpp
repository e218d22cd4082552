#include "platform/qt/recent_file_list.h"

#include <algorithm>

#include "platform/core/same_file.h"
#include "platform/qt/profile.h"

namespace kv {

namespace {

constexpr char kSection[] = "Recent File List";

std::string KeyOf(size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

RecentFileList::RecentFileList(size_t capacity) : capacity_(capacity) {}

void RecentFileList::Add(std::string_view path) {
  if (path.empty() || capacity_ == 0) return;
  const auto same = std::find_if(entries_.begin(), entries_.end(),
                                 [path](const std::string& entry) { return NameSameFile(entry, path); });
  if (same != entries_.end()) entries_.erase(same);
  entries_.insert(entries_.begin(), std::string(path));
  if (entries_.size() > capacity_) entries_.resize(capacity_);
}

void RecentFileList::Remove(size_t index) {
  if (index < entries_.size()) entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void RecentFileList::ReadList(const Profile& profile) {
  entries_.clear();
  for (size_t i = 0; i < capacity_; ++i) {
    std::string path = profile.GetString(kSection, KeyOf(i));
    if (!path.empty()) entries_.push_back(std::move(path));
  }
}

void RecentFileList::WriteList(Profile& profile) const {
  for (size_t i = 0; i < capacity_; ++i) {
    profile.WriteString(kSection, KeyOf(i), i < entries_.size() ? std::string_view(entries_[i]) : std::string_view());
  }
}

}  // namespace kv
