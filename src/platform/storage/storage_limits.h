#pragma once
// The bounds of what the storage readers take from an embedded object's
// compound file: larger or deeper files are refused, not read in part.

#include <cstddef>
#include <cstdint>

namespace kv {

// Entries of a compound file's directory (128 bytes each).
constexpr size_t kMaxCompoundDirectoryEntries = 4096;
// Bytes of one stream, and of the small-stream container.
constexpr uint64_t kMaxCompoundStreamBytes = uint64_t{64} << 20;
// Cached presentations looked at per object: "\x02OlePres000" to "\x02OlePres015".
constexpr uint32_t kMaxOlePresentationStreams = 16;

}  // namespace kv
