#include "platform/core/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/byte_order.h"
#include "platform/core/mem_block.h"

namespace kv {

size_t ByteSource::Read(void* dst, size_t n) {
  size_t got = n == 0 ? 0 : ReadAt(position_, dst, n);
  position_ += got;
  if (got < n) atEnd_ = true;
  return got;
}

void ByteSource::Seek(uint64_t position) {
  position_ = std::min(position, Size());
  atEnd_ = position > Size();
}

bool ByteSource::Skip(uint64_t n) {
  if (n > Remaining()) {
    position_ = Size();
    atEnd_ = true;
    return false;
  }
  position_ += n;
  return true;
}

int ByteSource::GetByte() {
  uint8_t b;
  return Read(&b, 1) == 1 ? b : -1;
}

size_t ByteSource::ReadZeroFilled(void* dst, size_t n) {
  size_t got = Read(dst, n);
  if (got < n) std::memset(static_cast<uint8_t*>(dst) + got, 0, n - got);
  return got;
}

template <class T>
T ByteSource::ReadValue() {
  uint8_t raw[sizeof(T)];
  ReadZeroFilled(raw, sizeof raw);
  return LoadLE<T>(raw);
}

uint8_t ByteSource::ReadU8() { return ReadValue<uint8_t>(); }
uint16_t ByteSource::ReadU16() { return ReadValue<uint16_t>(); }
uint32_t ByteSource::ReadU32() { return ReadValue<uint32_t>(); }
int32_t ByteSource::ReadI32() { return ReadValue<int32_t>(); }

size_t MemorySource::ReadAt(uint64_t position, void* dst, size_t n) {
  if (position >= bytes_.size()) return 0;
  size_t count = static_cast<size_t>(std::min<uint64_t>(n, bytes_.size() - position));
  std::memcpy(dst, bytes_.data() + position, count);
  return count;
}

namespace {
constexpr size_t kFileBufferBytes = 64 * 1024;
constexpr size_t kPageRunBytes = 1024 * 1024;  // the pages one bounced read takes

int OpenRegularFile(const std::string& path, uint64_t* size, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return -1;
  };
  if (path.empty()) return fail("no file name");
  // O_NONBLOCK so that opening a FIFO cannot wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  *size = static_cast<uint64_t>(st.st_size);
  return fd;
}
}  // namespace

std::unique_ptr<FileSource> FileSource::Open(const std::string& linuxPath, std::string* error) {
  uint64_t size = 0;
  int fd = OpenRegularFile(linuxPath, &size, error);
  if (fd < 0) return nullptr;
  return std::unique_ptr<FileSource>(new FileSource(fd, size));
}

FileSource::~FileSource() { ::close(fd_); }

size_t FileSource::ReadAt(uint64_t position, void* dst, size_t n) {
  auto* out = static_cast<uint8_t*>(dst);
  size_t done = 0;
  while (done < n) {
    uint64_t at = position + done;
    if (at >= bufferStart_ && at < bufferStart_ + buffer_.size()) {
      size_t offset = static_cast<size_t>(at - bufferStart_);
      size_t count = std::min(n - done, buffer_.size() - offset);
      std::memcpy(out + done, buffer_.data() + offset, count);
      done += count;
      continue;
    }
    if (n - done >= kFileBufferBytes) {  // large reads bypass the buffer
      const size_t got = ReadLarge(at, out + done, n - done);
      if (got == 0) break;
      done += got;
      continue;
    }
    buffer_.resize(kFileBufferBytes);
    ssize_t got = ::pread(fd_, buffer_.data(), kFileBufferBytes, static_cast<off_t>(at));
    bufferStart_ = at;
    buffer_.resize(got > 0 ? static_cast<size_t>(got) : 0);
    if (got <= 0) break;
  }
  return done;
}

size_t FileSource::ReadLarge(uint64_t position, uint8_t* out, size_t n) {
  // The system copies from its cache fastest where the destination lies at
  // the file position's place in a page; other reads go through whole pages
  // of a page-aligned buffer.
  if ((reinterpret_cast<uintptr_t>(out) - position) % kPageBytes == 0) {
    const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(position));
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
  if (!pages_) pages_.reset(static_cast<uint8_t*>(std::aligned_alloc(kPageBytes, kPageRunBytes)));
  if (!pages_) {
    const ssize_t got = ::pread(fd_, out, n, static_cast<off_t>(position));
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
  size_t done = 0;
  while (done < n) {
    const uint64_t at = position + done;
    const uint64_t start = at - at % kPageBytes;
    const ssize_t got = ::pread(fd_, pages_.get(), kPageRunBytes, static_cast<off_t>(start));
    const size_t skip = static_cast<size_t>(at - start);
    if (got <= 0 || static_cast<size_t>(got) <= skip) break;
    const size_t take = std::min(static_cast<size_t>(got) - skip, n - done);
    std::memcpy(out + done, pages_.get() + skip, take);
    done += take;
  }
  return done;
}

bool ReadWholeFile(const std::string& linuxPath, std::vector<uint8_t>* out, std::string* error,
                   uint64_t maxBytes) {
  uint64_t size = 0;
  int fd = OpenRegularFile(linuxPath, &size, error);
  if (fd < 0) return false;
  if (size > maxBytes) {
    ::close(fd);
    if (error) *error = "file too large";
    return false;
  }
  out->resize(static_cast<size_t>(size));
  size_t done = 0;
  while (done < out->size()) {
    ssize_t got = ::pread(fd, out->data() + done, out->size() - done, static_cast<off_t>(done));
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  out->resize(done);
  ::close(fd);
  return true;
}

}  // namespace kv
