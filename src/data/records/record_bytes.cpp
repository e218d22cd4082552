/*
 * Finds the ends of texts in a record and reads its texts and fonts, bounded by the span given.
 * FindTextEnds does the scan that FindTextEnd and SkipTexts build on; TextAt accepts a missing
 * terminator and cuts the text instead.
 */
#include "data/records/record_bytes.h"

#include <cstring>

namespace kv {

bool FindTextEnds(std::span<const uint8_t> bytes, size_t offset, size_t count, size_t* end) {
  if (count == 0) {
    *end = offset;
    return true;
  }
  // Record texts are short, most of them empty: one plain pass over their
  // bytes costs less than a library search for each.
  const uint8_t* data = bytes.data();
  for (size_t i = offset; i < bytes.size(); ++i) {
    // The count drops only on a zero byte: for the bytes 'A' 0 0 'B' 0 from offset 0, a count of 2
    // stops at the second zero and gives end 3.
    if (data[i] == 0 && --count == 0) {
      *end = i + 1;
      return true;
    }
  }
  return false;
}

bool FindTextEnd(std::span<const uint8_t> bytes, size_t offset, size_t* end) {
  return FindTextEnds(bytes, offset, 1, end);
}

std::string_view RecordBytes::TextAt(size_t offset, size_t fieldBytes) const {
  if (offset >= bytes_.size()) return {};
  size_t available = bytes_.size() - offset;
  if (fieldBytes < available) available = fieldBytes;
  const char* start = reinterpret_cast<const char*>(bytes_.data() + offset);
  return std::string_view(start, strnlen(start, available));
}

size_t RecordBytes::SkipTexts(size_t offset, size_t index) const {
  // TextAt answers size() with the empty text, so its result can be passed on without a test for
  // failure.
  return FindTextEnds(bytes_, offset, index, &offset) ? offset : bytes_.size();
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
