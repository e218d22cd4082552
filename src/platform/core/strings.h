#pragma once
// Bounded string copying and the length-prefixed string and integer readers
// of the file formats.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/byte_source.h"

namespace kv {

// Copies source so that at most `limit` bytes are written, the terminator
// included: a shorter source whole, a longer one cut to limit - 1 characters.
// A limit of 0 or less writes nothing. Returns destination.
char* CopyStringLimited(char* destination, const char* source, int limit);

// Copies into a fixed field, cut to fit with its terminator.
template <size_t N>
inline char* CopyStringLimited(char (&destination)[N], const char* source) {
  return CopyStringLimited(destination, source, static_cast<int>(N));
}

// Byte string: a length byte, then that many bytes. Read into `buffer` and
// terminated there; bytes that do not fit the buffer are skipped. Returns
// the stored length, or -1 when the source was at its end before the length
// byte (the buffer is then left untouched). Bytes missing at the end read as 0.
int ReadByteString(std::span<char> buffer, ByteSource& source);

// As ReadByteString but without the end test: a missing length byte reads as 0.
int ReadByteStringFromFile(std::span<char> buffer, ByteSource& source);

// Longest word string kept; the rest of a longer stored string is skipped.
constexpr size_t kMaxWordStringBytes = 255;

// Word string: a uint16 length, then that many bytes.
void ReadWordCString(ByteSource& source, std::string& out);

// Four bytes little-endian; missing bytes read as 0.
int32_t ReadInt32(ByteSource& source);

// Length of a zero-terminated string stored in a field of `field.size()`
// bytes: an unterminated field ends at its last byte.
size_t BoundedLength(std::span<const char> field);
size_t BoundedLength(std::span<const uint8_t> field);

// The text of a fixed field, up to its terminator or its end.
std::string FieldText(std::span<const char> field);
std::string FieldText(std::span<const uint8_t> field);

// Equal texts when ASCII letters are compared without regard to case.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace kv
