#pragma once
// One printed page of a sheet: the page mapping (fitted or at the given
// scale and offset of g_printSettings), the sheet border and the reference
// frame, and the elements through the installed print renderer
// (print_hook.h). The sheet view owns one; the renderer reaches the
// mapping, the colours, the document and the view's placed symbol through
// it while a page is printed.

#include <cstdint>

#include "data/sheet_document.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "view/page_mapping.h"
#include "view/symbol.h"

namespace kv {

class SheetPrinter {
 public:
  explicit SheetPrinter(CSymbol& symbol) : symbol_(symbol) {}

  // The page: `drawRect` is the printable area in printer units (left and
  // top 0, right the width, bottom the negated height). Maps the page,
  // prints it and restores the mapping mode; a fitted page prints with the
  // sheet's top and left margins at 0, put back afterwards. A page of no
  // width or height under fit prints nothing.
  void OnPrint(CSchDoc& document, Dc& dc, const Rect& drawRect);
  // Transparent background, R2_COPYPEN, no brush, the border, the elements.
  void PrintSheet(CSchDoc& document, Dc& dc);
  // The sheet border and, when a frame side is set, the reference frame.
  void PrintBorder(CSchDoc& document, Dc& dc);

  // ---- What the print renderer uses.

  // Sheet point to printer point, with the margins in force on the page.
  void SheetToDevice(int32_t& x, int32_t& y) const;
  void SheetRectToDevice(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
  int32_t ScaleToDevice(int32_t length) const { return m_mapping.ToDevice(length); }
  // The document of the page being printed; null between pages.
  CSchDoc* Document() const { return document_; }
  CSymbol& Symbol() { return symbol_; }

  // m_dPrintScale, m_dPrintOffsetX, m_dPrintOffsetY and m_bPrintFlipY: the
  // last printed page's.
  PageMapping m_mapping;
  ColorRef m_crPen = 0;
  ColorRef m_crFill = 0;

 private:
  void PrintFrameSide(CSchDoc& document, Dc& dc, uint8_t side, int32_t labelHeight, LogFont& font);

  CSymbol& symbol_;
  CSchDoc* document_ = nullptr;
};

}  // namespace kv
