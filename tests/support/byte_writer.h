#pragma once
// Builds file images in code: little-endian fields, fixed-width texts,
// counted strings, the banner and signature, and patches at an offset.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvtest {

class ByteWriter {
 public:
  ByteWriter& u8(uint8_t v);
  ByteWriter& u16(uint16_t v);
  ByteWriter& i16(int16_t v);
  ByteWriter& u32(uint32_t v);
  ByteWriter& i32(int32_t v);
  ByteWriter& f64(double v);
  ByteWriter& bytes(std::span<const uint8_t> data);
  ByteWriter& bytes(std::initializer_list<uint8_t> data);
  // The characters of s, no terminator.
  ByteWriter& text(std::string_view s);
  // s in a field of `width` bytes, zero-padded (cut when longer).
  ByteWriter& fixed(std::string_view s, size_t width);
  ByteWriter& zeros(size_t n);
  ByteWriter& fill(uint8_t value, size_t n);
  // A length byte and the bytes; a uint16 length and the bytes.
  ByteWriter& byteString(std::string_view s);
  ByteWriter& wordString(std::string_view s);
  // The 45-byte banner of the editor followed by a 5-byte signature.
  ByteWriter& banner(std::initializer_list<uint8_t> signature);
  ByteWriter& append(const ByteWriter& other);

  // Overwrites bytes already written (the writer grows when needed).
  ByteWriter& patchU8(size_t offset, uint8_t v);
  ByteWriter& patchU16(size_t offset, uint16_t v);
  ByteWriter& patchU32(size_t offset, uint32_t v);
  ByteWriter& patchI32(size_t offset, int32_t v);
  ByteWriter& patchBytes(size_t offset, std::span<const uint8_t> data);
  ByteWriter& patchFixed(size_t offset, std::string_view s, size_t width);

  size_t size() const { return bytes_.size(); }
  const std::vector<uint8_t>& data() const { return bytes_; }
  std::vector<uint8_t> take() { return std::move(bytes_); }
  // Cuts the image to its first n bytes.
  ByteWriter& truncate(size_t n);

  // Writes the image to a file; returns the path.
  const std::string& writeTo(const std::string& path) const;

 private:
  template <class T>
  ByteWriter& put(T v);
  template <class T>
  ByteWriter& patch(size_t offset, T v);
  std::vector<uint8_t> bytes_;
};

// The banner text the tests write: 45 bytes ending in 0x1A 0x00.
std::vector<uint8_t> BannerBytes();

}  // namespace kvtest
