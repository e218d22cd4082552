#pragma once
// The smallest well-formed compound file (version 3, 512-byte sectors): the
// header, one allocation-table sector and one directory sector holding only
// the root storage. It stands in for an embedded object's storage where its
// content does not matter.

#include <cstdint>
#include <vector>

namespace kvtest {

constexpr uint8_t kCompoundFileSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

std::vector<uint8_t> MinimalCompoundFile();

}  // namespace kvtest
