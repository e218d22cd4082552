/*
 * Converts an old-format sheet from a byte stream into a CSchDoc. The two entry points differ in
 * how the stream reaches its body and in the error texts; both meet in ReadOldSheet. That takes
 * the parts strictly in file order, with the header first, since its converted values size the
 * skips and feed the element conversion.
 */
#include "data/import/old_sheet_import.h"

#include <algorithm>
#include <array>

#include "data/import/old_elements.h"
#include "data/import/old_sheet_header.h"
#include "data/records/file_banner.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/error_box.h"
#include "platform/core/linux_path.h"
#include "platform/core/resource_ids.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

struct OldSheetMessages {
  const char* elements;
  const char* pool;
};

constexpr OldSheetMessages kByPath{kCvtElementsByPath, kCvtPoolByPath};
constexpr OldSheetMessages kByArchive{kCvtElementsByArchive, kCvtPoolByArchive};

// A table of int32 entries as counted by the header; a negative count skips none.
void SkipTable(ByteSource& file, int32_t count) {
  // Widened before multiplying: 2147483647 entries make 8589934588 bytes, which 32 bits cannot
  // hold.
  if (count > 0) file.Skip(uint64_t(count) * 4);
}

void SkipByteText(ByteSource& file) {
  const int length = file.GetByte();
  if (length > 0) file.Skip(uint64_t(length));
}

// Reads everything behind banner and signature.
bool ReadOldSheet(CSchDoc& document, ByteSource& file, const OldSheetMessages& messages) {
  // Emptied first, so that a failed block read leaves no elements of the former sheet; the header
  // is already replaced by then.
  document.Elements().setUsed(0);
  std::array<uint8_t, kOldSheetHeaderBytes> oldHeader{};
  file.ReadZeroFilled(oldHeader.data(), oldHeader.size());
  ConvertOldSheetHeader(document.Header(), oldHeader);

  SkipTable(file, document.Header().columns());
  SkipTable(file, document.Header().rows());
  SkipByteText(file);
  SkipByteText(file);
  file.Skip(kOldSheetSkippedBlockBytes);

  MemHandle elements = ReadBlock(file.ReadU32(), file);
  if (!elements) {
    ShowMessage(messages.elements);
    return false;
  }
  MemHandle pool = ReadBlock(file.ReadU32(), file);
  if (!pool) {
    ShowMessage(messages.pool);
    return false;
  }
  const std::span<uint8_t> block(elements->Lock(), elements->size());
  const std::span<uint8_t> strings(pool->Lock(), pool->size());
  // A conversion that yields 0 leaves a sheet without elements under the new header, and the load
  // still counts as successful.
  if (ConvertOldElements(document.Elements(), document.Header().gridStep(), block, strings) == 0)
    document.Elements().setUsed(0);
  pool->Unlock();
  elements->Unlock();
  return true;
}

}  // namespace

MemHandle ReadBlock(uint32_t size, ByteSource& stream) {
  // A stored size is believed only as far as the stream holds bytes for it.
  const uint32_t bytes = static_cast<uint32_t>(std::min<uint64_t>(size, stream.Remaining()));
  // One byte for size 0 keeps a null handle as the sign of a failed allocation. A stored 1000 with
  // 200 bytes left allocates 200.
  MemHandle block = AllocGlobalMem(std::max<uint32_t>(bytes, 1));
  if (!block) {
    ErrorBox(IDS_OUT_OF_MEMORY);
    return nullptr;
  }
  stream.ReadZeroFilled(block->Lock(), bytes);
  block->Unlock();
  return block;
}

bool CSchDoc::ImportOldSheetFile(const std::string& path) {
  Elements().setUsed(0);
  std::unique_ptr<FileSource> file = OpenModelFile(path);
  if (!file) return false;
  // Passes banner and signature unread, to the place where LoadOldSheet expects its archive to
  // stand already.
  file->Skip(kFileBodyOffset);
  return ReadOldSheet(*this, *file, kByPath);
}

bool CSchDoc::LoadOldSheet(ByteSource& archive) { return ReadOldSheet(*this, archive, kByArchive); }

}  // namespace kv
