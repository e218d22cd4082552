#include "support/byte_writer.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace kvtest {

template <class T>
ByteWriter& ByteWriter::put(T v) {
  uint8_t raw[sizeof(T)];
  std::memcpy(raw, &v, sizeof(T));
  bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
  return *this;
}

template <class T>
ByteWriter& ByteWriter::patch(size_t offset, T v) {
  if (bytes_.size() < offset + sizeof(T)) bytes_.resize(offset + sizeof(T));
  std::memcpy(bytes_.data() + offset, &v, sizeof(T));
  return *this;
}

ByteWriter& ByteWriter::u8(uint8_t v) { return put(v); }
ByteWriter& ByteWriter::u16(uint16_t v) { return put(v); }
ByteWriter& ByteWriter::i16(int16_t v) { return put(v); }
ByteWriter& ByteWriter::u32(uint32_t v) { return put(v); }
ByteWriter& ByteWriter::i32(int32_t v) { return put(v); }
ByteWriter& ByteWriter::f64(double v) { return put(v); }

ByteWriter& ByteWriter::bytes(std::span<const uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
  return *this;
}

ByteWriter& ByteWriter::bytes(std::initializer_list<uint8_t> data) {
  bytes_.insert(bytes_.end(), data.begin(), data.end());
  return *this;
}

ByteWriter& ByteWriter::text(std::string_view s) {
  bytes_.insert(bytes_.end(), s.begin(), s.end());
  return *this;
}

ByteWriter& ByteWriter::fixed(std::string_view s, size_t width) {
  size_t n = std::min(s.size(), width);
  bytes_.insert(bytes_.end(), s.begin(), s.begin() + static_cast<ptrdiff_t>(n));
  return zeros(width - n);
}

ByteWriter& ByteWriter::zeros(size_t n) { return fill(0, n); }

ByteWriter& ByteWriter::fill(uint8_t value, size_t n) {
  bytes_.insert(bytes_.end(), n, value);
  return *this;
}

ByteWriter& ByteWriter::byteString(std::string_view s) {
  if (s.size() > 255) throw std::invalid_argument("byte string longer than 255");
  u8(static_cast<uint8_t>(s.size()));
  return text(s);
}

ByteWriter& ByteWriter::wordString(std::string_view s) {
  if (s.size() > 65535) throw std::invalid_argument("word string longer than 65535");
  u16(static_cast<uint16_t>(s.size()));
  return text(s);
}

std::vector<uint8_t> BannerBytes() {
  std::string banner = "Kavo Plus Windows Version 2.00\r\nTest Data\r\n\x1A";
  std::vector<uint8_t> out(banner.begin(), banner.end());
  out.push_back(0);
  return out;
}

ByteWriter& ByteWriter::banner(std::initializer_list<uint8_t> signature) {
  if (signature.size() != 5) throw std::invalid_argument("a signature has five bytes");
  bytes(BannerBytes());
  return bytes(signature);
}

ByteWriter& ByteWriter::append(const ByteWriter& other) { return bytes(other.data()); }

ByteWriter& ByteWriter::patchU8(size_t offset, uint8_t v) { return patch(offset, v); }
ByteWriter& ByteWriter::patchU16(size_t offset, uint16_t v) { return patch(offset, v); }
ByteWriter& ByteWriter::patchU32(size_t offset, uint32_t v) { return patch(offset, v); }
ByteWriter& ByteWriter::patchI32(size_t offset, int32_t v) { return patch(offset, v); }

ByteWriter& ByteWriter::patchBytes(size_t offset, std::span<const uint8_t> data) {
  if (bytes_.size() < offset + data.size()) bytes_.resize(offset + data.size());
  std::memcpy(bytes_.data() + offset, data.data(), data.size());
  return *this;
}

ByteWriter& ByteWriter::patchFixed(size_t offset, std::string_view s, size_t width) {
  if (bytes_.size() < offset + width) bytes_.resize(offset + width);
  std::memset(bytes_.data() + offset, 0, width);
  std::memcpy(bytes_.data() + offset, s.data(), std::min(s.size(), width));
  return *this;
}

ByteWriter& ByteWriter::truncate(size_t n) {
  if (n < bytes_.size()) bytes_.resize(n);
  return *this;
}

const std::string& ByteWriter::writeTo(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

}  // namespace kvtest
