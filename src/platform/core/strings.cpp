/*
 * Copies text into bounded buffers and reads length-prefixed strings from a ByteSource. Both
 * byte-string readers pass their length to ReadCountedBytes, which consumes the whole stored
 * string however little the buffer holds, so the source is left at whatever follows it. The
 * fixed-field helpers stop at the first zero or at the field's end.
 */
#include "platform/core/strings.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace kv {

char* CopyStringLimited(char* destination, const char* source, int limit) {
  if (limit <= 0) return destination;
  size_t max = static_cast<size_t>(limit);
  size_t length = strnlen(source, max);
  // With a limit of 4, "abc" has length 3 and is copied with its zero; "abcd" reaches the limit
  // and becomes "abc".
  if (length < max) {
    std::memcpy(destination, source, length + 1);
  } else {
    std::memcpy(destination, source, max - 1);
    destination[max - 1] = '\0';
  }
  return destination;
}

namespace {
int ReadCountedBytes(std::span<char> buffer, ByteSource& source, int length) {
  // Without this case size() - 1 would wrap round for an empty buffer. The bytes are still skipped
  // to keep the source in step.
  if (buffer.empty()) {
    source.Skip(static_cast<uint64_t>(length));
    return length;
  }
  size_t kept = std::min(static_cast<size_t>(length), buffer.size() - 1);
  source.ReadZeroFilled(buffer.data(), kept);
  buffer[kept] = '\0';
  source.Skip(static_cast<uint64_t>(length) - kept);
  return length;
}
}  // namespace

int ReadByteString(std::span<char> buffer, ByteSource& source) {
  int length = source.GetByte();
  if (length < 0) return -1;
  return ReadCountedBytes(buffer, source, length);
}

int ReadByteStringFromFile(std::span<char> buffer, ByteSource& source) {
  int length = source.ReadU8();
  return ReadCountedBytes(buffer, source, length);
}

void ReadWordCString(ByteSource& source, std::string& out) {
  uint16_t length = source.ReadU16();
  char work[kMaxWordStringBytes + 1];
  size_t kept = std::min<size_t>(length, kMaxWordStringBytes);
  size_t got = source.Read(work, kept);
  work[got] = '\0';
  source.Skip(length - kept);
  // A zero byte inside the stored string ends the text early.
  out.assign(work, strnlen(work, got));
}

int32_t ReadInt32(ByteSource& source) { return source.ReadI32(); }

size_t BoundedLength(std::span<const char> field) { return strnlen(field.data(), field.size()); }

size_t BoundedLength(std::span<const uint8_t> field) {
  return strnlen(reinterpret_cast<const char*>(field.data()), field.size());
}

std::string FieldText(std::span<const char> field) {
  return std::string(field.data(), BoundedLength(field));
}

std::string FieldText(std::span<const uint8_t> field) {
  return std::string(reinterpret_cast<const char*>(field.data()), BoundedLength(field));
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace kv
