#pragma once
// What a device context draws on: its size in pixels, its resolution and
// whether it is a printer (or print preview).

#include <cstdint>

namespace kv {

struct DeviceCaps {
  int32_t widthPixels = 1600;
  int32_t heightPixels = 1200;
  int32_t dpiX = 96;
  int32_t dpiY = 96;
  bool printing = false;
};

}  // namespace kv
