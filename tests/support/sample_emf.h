#pragma once
// A small enhanced metafile built in code for the sample sheets: the header
// record, a rectangle, an ellipse and a line, and the end-of-file record.

#include <cstdint>
#include <vector>

namespace kvtest {

// A picture of width x height logical units (its frame in 1/100 mm of the
// same size).
std::vector<uint8_t> SampleEmf(int32_t width, int32_t height);

}  // namespace kvtest
