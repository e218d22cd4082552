#pragma once
// One printed page of a sheet: the page mapping (fitted or at the given
// scale and offset of g_printSettings), the sheet border and the reference
// frame through the printer's drawers (print_canvas.h), and the elements
// through the print renderer (print_renderer.h) with the view's placed
// symbol. The sheet view owns one.

#include <cstdint>

#include "data/sheet/sheet_document.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc.h"
#include "view/print/page_mapping.h"
#include "view/print/print_state.h"
#include "view/symbols/symbol.h"

namespace kv {

class OleItemHost;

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

  // ---- The page mapping of the last printed page.

  // Sheet point to printer point, with the margins in force on the page.
  void SheetToDevice(int32_t& x, int32_t& y) const;
  void SheetRectToDevice(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
  int32_t ScaleToDevice(int32_t length) const { return m_state.ToDeviceLength(length); }
  // The document of the page being printed; null between pages.
  CSchDoc* Document() const { return document_; }
  CSymbol& Symbol() { return symbol_; }
  // The sheet's OLE items as printed; none: OLE objects print nothing.
  void SetOleItemHost(OleItemHost* items) { oleItems_ = items; }

  // m_dPrintScale, m_dPrintOffsetX, m_dPrintOffsetY and m_bPrintFlipY (in
  // m_state.mapping), the margins of the page, m_crPen and m_crFill: the
  // last printed page's.
  PrintState m_state;

 private:
  void PrintFrameSide(CSchDoc& document, Dc& dc, uint8_t side, int32_t labelHeight, LogFont& font);

  CSymbol& symbol_;
  CSchDoc* document_ = nullptr;
  OleItemHost* oleItems_ = nullptr;
};

}  // namespace kv
