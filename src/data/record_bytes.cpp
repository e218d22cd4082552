#include "data/record_bytes.h"

#include <cstring>

namespace kv {

bool FindTextEnd(std::span<const uint8_t> bytes, size_t offset, size_t* end) {
  if (offset >= bytes.size()) return false;
  const void* nul = std::memchr(bytes.data() + offset, 0, bytes.size() - offset);
  if (nul == nullptr) return false;
  *end = static_cast<size_t>(static_cast<const uint8_t*>(nul) - bytes.data()) + 1;
  return true;
}

std::string_view RecordBytes::TextAt(size_t offset, size_t fieldBytes) const {
  if (offset >= bytes_.size()) return {};
  size_t available = bytes_.size() - offset;
  if (fieldBytes < available) available = fieldBytes;
  const char* start = reinterpret_cast<const char*>(bytes_.data() + offset);
  return std::string_view(start, strnlen(start, available));
}

size_t RecordBytes::SkipTexts(size_t offset, size_t index) const {
  for (size_t i = 0; i < index; ++i) {
    if (!FindTextEnd(bytes_, offset, &offset)) return bytes_.size();
  }
  return offset;
}

LogFont RecordBytes::FontAt(size_t offset) const {
  LogFont font{};
  if (Covers(offset, kLogFontBytes)) font = LoadLogFont(bytes_.data() + offset);
  return font;
}

void RecordBytes::PutFont(size_t offset, const LogFont& font) {
  if (Covers(offset, kLogFontBytes)) StoreLogFont(bytes_.data() + offset, font);
}

}  // namespace kv
