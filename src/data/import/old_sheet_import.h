#pragma once
// The reader of version-2 sheet files, which are converted into the current
// sheet when they are read (CSchDoc::LoadOldSheet and
// CSchDoc::ImportOldSheetFile). Nothing is written back.
//
// Old sheet file:
//      0  the 45-byte banner and the 5-byte signature 01 04 04 03 00
//     50  the old header (3,456 bytes, old_sheet_header.h)
//   3506  int32[columns] and int32[rows] of the old header; skipped
//         two texts of a length byte and its bytes; skipped
//         108 bytes; skipped
//         uint32 n, then n bytes of old element records (old_elements.h)
//         uint32 m, then m bytes of the string pool

#include <cstdint>

#include "platform/core/byte_source.h"
#include "platform/core/mem_block.h"

namespace kv {

constexpr uint64_t kOldSheetSkippedBlockBytes = 108;

inline constexpr const char* kCvtElementsByPath = "CVT-ERR #F2";
inline constexpr const char* kCvtPoolByPath = "CVT-ERR #F1";
inline constexpr const char* kCvtElementsByArchive = "CVT-ERR #F4";
inline constexpr const char* kCvtPoolByArchive = "CVT-ERR #F3";

// A zero-filled block of `size` bytes (1 when 0) filled from the stream; a
// stream with fewer bytes left fills only those (the block is then as large
// as what the stream holds). Null after "Out Of Memory" through the error box.
MemHandle ReadBlock(uint32_t size, ByteSource& stream);

}  // namespace kv
