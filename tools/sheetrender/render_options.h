#pragma once
// The command line of sheetrender:
//   sheetrender FILE OUT.png [--size WxH] [--zoom Z] [--origin X,Y] [--view]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvtools {

struct RenderOptions {
  std::string sheet;
  std::string output;
  int32_t width = 1600;
  int32_t height = 1200;
  std::optional<int32_t> zoom;      // none: the zoom that fits the sheet
  std::optional<int32_t> originX;   // none: the origin of the fit
  std::optional<int32_t> originY;
  bool view = false;                // the whole paint of the sheet view
};

// Nothing for a command line that is not of that form.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args);

}  // namespace kvtools
