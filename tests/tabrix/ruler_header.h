#pragma once
// A sheet header of the given size and column and row counts, for a ruler.

#include <cstdint>
#include <vector>

#include "support/sheet_header_fixture.h"

namespace kvtest {

inline std::vector<uint8_t> RulerHeader(int32_t width, int32_t height, int32_t columns, int32_t rows) {
  SheetHeaderFields fields;
  fields.width = width;
  fields.height = height;
  fields.columns = columns;
  fields.rows = rows;
  return SheetHeaderImage(fields);
}

}  // namespace kvtest
