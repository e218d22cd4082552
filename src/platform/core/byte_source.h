#pragma once
// One source of bytes for every reader: a file or a span of memory, read
// sequentially with little-endian readers. A read that comes short sets the
// end-of-data state and yields zero for the missing bytes, so a cut file gives
// defined values and the reader can stop cleanly.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to n bytes into dst and returns how many were read. Fewer than
  // n sets the end-of-data state.
  size_t Read(void* dst, size_t n);

  virtual uint64_t Size() const = 0;
  uint64_t Position() const { return position_; }
  uint64_t Remaining() const { return position_ < Size() ? Size() - position_ : 0; }

  // Moves to an absolute position (clamped to the size); clears the
  // end-of-data state when the position lies inside the data.
  void Seek(uint64_t position);
  // Skips n bytes; sets the end-of-data state when fewer were left.
  bool Skip(uint64_t n);

  // True once a read or skip came short.
  bool AtEnd() const { return atEnd_; }

  // One byte as 0..255, or -1 at the end (like a C stream's character read).
  int GetByte();

  // Reads exactly n bytes; missing ones are zero. Returns the count read.
  size_t ReadZeroFilled(void* dst, size_t n);

  uint8_t ReadU8();
  uint16_t ReadU16();
  uint32_t ReadU32();
  int32_t ReadI32();

 protected:
  // Reads up to n bytes at `position` without moving; returns the count.
  virtual size_t ReadAt(uint64_t position, void* dst, size_t n) = 0;

 private:
  template <class T>
  T ReadValue();
  uint64_t position_ = 0;
  bool atEnd_ = false;
};

// Bytes held in memory. The source keeps its own copy unless constructed over
// a span that outlives it.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  explicit MemorySource(std::vector<uint8_t> owned)
      : owned_(std::move(owned)), bytes_(owned_) {}
  uint64_t Size() const override { return bytes_.size(); }

 protected:
  size_t ReadAt(uint64_t position, void* dst, size_t n) override;

 private:
  std::vector<uint8_t> owned_;
  std::span<const uint8_t> bytes_;
};

// A regular file opened for reading, buffered. Only regular files are ever
// opened: a directory, FIFO or device is refused before anything is read.
class FileSource final : public ByteSource {
 public:
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  // Opens a Linux path. On failure returns null and says why in *error.
  static std::unique_ptr<FileSource> Open(const std::string& linuxPath, std::string* error = nullptr);

  uint64_t Size() const override { return size_; }

 protected:
  size_t ReadAt(uint64_t position, void* dst, size_t n) override;

 private:
  FileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
  // A read past the buffer; what it got (0 at the end or on an error).
  size_t ReadLarge(uint64_t position, uint8_t* out, size_t n);

  struct Free {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
  };
  int fd_;
  uint64_t size_;
  std::vector<uint8_t> buffer_;
  uint64_t bufferStart_ = 0;
  std::unique_ptr<uint8_t, Free> pages_;  // page-aligned, for large reads
};

// Reads a whole regular file into memory (bounded by maxBytes). Returns false
// with *error set when the file cannot be opened or is larger.
bool ReadWholeFile(const std::string& linuxPath, std::vector<uint8_t>* out, std::string* error,
                   uint64_t maxBytes = uint64_t{1} << 31);

}  // namespace kv
