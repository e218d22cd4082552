#pragma once
// The element records of version-2 sheets and their conversion into the
// element list. An old record is
//   0  uint16  kind word: the low byte is the old kind 0 to 19
//   2  uint16  length of the whole record, header included
//   4  uint8   layer
//   5  ...     payload
// and its texts lie in a separate pool of zero-terminated strings addressed
// by byte offset. Each old kind with a current counterpart becomes a current
// record appended to the list, every point moved by 400 in x and y and every
// text converted from OEM to ANSI; the other kinds are dropped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/sheet/element_list.h"

namespace kv {

constexpr size_t kOldRecordHeaderBytes = 5;
// The room asked for before each record; a larger converted record asks for its size.
constexpr uint32_t kOldRecordRoomBytes = 4116;
// The strings that follow a converted symbol's fixed part.
constexpr size_t kOldSymbolStrings = 13;

inline constexpr const char* kCvtNoRoomFormat = "CVT-ERR #2";  // followed by " (o) (used) (capacity)"
inline constexpr const char* kCvtListLockFailed = "CVT-ERR #3";

// Appends the converted records of `block` to the list at its used size. The
// wire-number rows are laid out with `gridStep`, the sheet's new grid step.
// 1 on success; 0 after a failure reported above (the caller empties the
// list). A record shorter than its header or running past the end of the
// block ends the conversion there, the records before it kept; a polygon
// whose counts reach past its record is dropped; a text whose pool offset
// lies outside the pool is empty.
int ConvertOldElements(ElementList& list, int32_t gridStep, std::span<uint8_t> block, std::span<const uint8_t> pool);

// One record of an old library's symbol drawings (header included) as a
// current record: kinds 6, 9, 11, 15, 16, 17 and 18 as in a sheet, but
// symbol-relative (not moved), a text's string inside the record at payload
// offset 20, and an arc whose angles are equal dropped. Nothing for the
// other kinds.
std::optional<std::vector<uint8_t>> ConvertOldSymbolGraphic(std::span<uint8_t> oldRecord);

}  // namespace kv
