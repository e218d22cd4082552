#pragma once
// Sheet files of each version that the banner can name, for the tests of
// what opening them does: 1 and 10 hold one line, 2 is an old sheet with one
// line, 3, 5 and 7 are refused formats; any other number gives a file with
// no recognised banner, which does not load.

#include <cstdint>
#include <vector>

namespace kvtest {

std::vector<uint8_t> SheetOfVersion(int version);

}  // namespace kvtest
