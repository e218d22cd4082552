#pragma once
// The reader of old symbol libraries (version 2), converted into the six
// blocks of a library slot when they are loaded. Nothing is written back.
//
// Old library file, behind banner and signature 03 04 AA 03 00:
//   int32[6]  sizes of the six old blocks, then the blocks in this order:
//   graphics  old element records (old_elements.h), symbol-relative
//   symbols   257-byte records
//   names     8-byte entries: int32 name offset in the pool, int32 record offset
//   pins      28-byte records
//   pool      zero-terminated texts, addressed by byte offset
//   groups    9-byte records: int32 first name offset, int16 A, int16 B, uint8 flags
//
// Old symbol record: 0 int32[4] body rectangle and 16 int32[2] two values,
// 24 uint8 type, 25 uint8 pin count, 26 int32 first pin offset, 30 int32[11]
// pool offsets of the default texts (-1 none), 74 uint16 default slot mask,
// 76 uint8[11] alignments, 87 int32[11] x and 131 int32[11] y offsets,
// 175 int16[11] angles, 197 int32[11] sizes, 241 int32 graphics offset,
// 245 int32 graphics length.
// Old pin: 0 x, 4 y, 8 name offset, 12 name x, 16 name y, 20 name size
// (int32 each), 24 int16 name angle, 26 uint8 carried, 27 uint8 non-zero: hidden.

#include <cstddef>
#include <cstdint>

#include "platform/core/byte_source.h"

namespace kv {

constexpr size_t kOldSymbolRecordBytes = 257;
constexpr size_t kOldNameEntryBytes = 8;
constexpr size_t kOldPinBytes = 28;
constexpr size_t kOldGroupBytes = 9;

// Reads an old library from behind its signature into the slot. 1 when its
// blocks were read and the new ones made (whatever the conversion achieved);
// 0 after "Out Of Memory" through the error box.
int LoadOldLibrary(ByteSource& file, int slot);

// Group names that lie outside the old pool are named "~0", "~1", ... by a
// counter that runs for the whole program; this sets it back (tests).
void ResetOldGroupNameCounterForTesting();

}  // namespace kv
