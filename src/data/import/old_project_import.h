#pragma once
// The reader of old projects (version 2), which become a project of one
// group "Sheets", and of the side file that such a project names, which
// holds its information texts and the descriptions of its entries. Nothing
// is written back.
//
// Old project file (the signature at byte 0, no banner):
//      0  the signature 02 0C 08 03 00
//      5  int32 n, the number of entries
//      9  n entry file names, each a length byte and its bytes
//         n bytes, one per entry; skipped
//         the 276-byte settings record
//         int32 k and k bytes; skipped
//         int32 c and c bytes of 64-byte code records
//
// Side file (the signature 07 43 11 03 00 at byte 0, no banner):
//      5  six texts in fixed slots: %id 20, %ir 20, %if 60, %io 60, %i1 60, %i2 60
//    285  int32 d, then d pairs of entry name and description, each a
//         length byte and its bytes

#include <cstddef>

#include "platform/core/byte_source.h"

namespace kv {

constexpr size_t kOldProjectSettingsBytes = 276;
constexpr size_t kOldSideFileTextBytes = 280;

// Reads an old project from the file (any position); the file's own banner,
// when one stands before the signature, is passed over. The side file is
// looked for in the project folder (folder record 1).
void LoadOldProjectFile(ByteSource& file);

}  // namespace kv
