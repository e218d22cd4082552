#pragma once
// The print renderer: draws a sheet's elements and the primitives of the
// printed frame onto a page through the page's mapping. It is installed by
// whoever provides it; while none is installed a page shows nothing but is
// still mapped and made (every call below then draws nothing).

#include <cstdint>
#include <string_view>

#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"

namespace kv {

class SheetPrinter;

class PrintRenderer {
 public:
  virtual ~PrintRenderer() = default;

  // The records of the locked list `base` from offset first while below end.
  virtual void PrintElements(SheetPrinter& page, uint8_t* base, uint32_t first, uint32_t end, Dc& dc) = 0;
  // Sheet coordinates; the line type indexes g_lineTypes; the colour is the
  // page's m_crPen.
  virtual void PrintLine(SheetPrinter& page, Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         uint8_t lineType) = 0;
  // Style 4: an unfilled rectangle.
  virtual void PrintRect(SheetPrinter& page, Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style,
                         uint8_t lineType) = 0;
  // The text's X and Y halves of its text box (five int32 each); null for
  // texts without a box (the frame labels).
  virtual void PrintText(SheetPrinter& page, Dc& dc, int32_t x, int32_t y, std::string_view text, LogFont& font,
                         int32_t alignment, int32_t* xHalf, int32_t* yHalf) = 0;
};

// Installs the renderer (not owned); null removes it.
void SetPrintRenderer(PrintRenderer* renderer);
PrintRenderer* CurrentPrintRenderer();

}  // namespace kv
