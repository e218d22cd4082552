/*
 * Prints one sheet page: OnPrint chooses the mapping, and PrintSheet prepares the Dc and draws the
 * border before the elements. The mapping must be in m_state before PrintSheet runs, which itself
 * copies the header's margins and the colour mode there. Scope objects put back the current
 * document and a fitted page's margins on the way out, also when an exception leaves.
 */
#include "view/print/sheet_printer.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "data/config/config_tables.h"
#include "data/sheet/element_list.h"
#include "data/sheet/reference_frame.h"
#include "platform/gdi/gdi_constants.h"
#include "view/paint/document_elements.h"
#include "view/paint/frame_layout.h"
#include "view/print/print_canvas.h"
#include "view/print/print_renderer.h"

namespace kv {

namespace {

// The frame labels are formatted into a buffer of this size on paper.
constexpr size_t kPrintLabelBytes = 32;

// A fitted page prints with the top and left margins at 0; they are put
// back however the page ends.
class ZeroedMargins {
 public:
  // Has to exist before PrintSheet copies the header's margins into m_state; zeroed later, they
  // would still shift the page.
  explicit ZeroedMargins(SheetHeader& header)
      : header_(header), top_(header.topMargin()), left_(header.leftMargin()) {
    header_.setMargins(0, header_.bottomMargin(), 0, header_.rightMargin());
  }
  // Bottom and right are read again here, so a change made to them while the page printed
  // survives; top and left go back to their saved values.
  ~ZeroedMargins() { header_.setMargins(top_, header_.bottomMargin(), left_, header_.rightMargin()); }
  ZeroedMargins(const ZeroedMargins&) = delete;
  ZeroedMargins& operator=(const ZeroedMargins&) = delete;

 private:
  SheetHeader& header_;
  int32_t top_;
  int32_t left_;
};

// The page's document for as long as one of the page's members runs.
class PageDocument {
 public:
  // Scopes nest: OnPrint, PrintSheet and PrintBorder each set the slot and put back what they
  // found, so the document stays set until the outermost one returns.
  PageDocument(CSchDoc*& slot, CSchDoc& document) : slot_(slot), previous_(slot) { slot_ = &document; }
  ~PageDocument() { slot_ = previous_; }
  PageDocument(const PageDocument&) = delete;
  PageDocument& operator=(const PageDocument&) = delete;

 private:
  CSchDoc*& slot_;
  CSchDoc* previous_;
};

}  // namespace

void SheetPrinter::OnPrint(CSchDoc& document, Dc& dc, const Rect& drawRect) {
  const int32_t previousMapMode = dc.SetMapMode(kMmLoMetric);
  PageDocument page(document_, document);
  if (g_printSettings.fitToPage != 0) {
    const ReferenceFrame& frame = document.Frame();
    const std::optional<PageMapping> fitted = FitToPage(drawRect, frame.width, frame.height);
    if (fitted) {
      m_state.mapping = *fitted;
      ZeroedMargins margins(document.Header());
      PrintSheet(document, dc);
    }
  } else {
    // The margins are not zeroed on this path, so the header's own top and left margins apply.
    m_state.mapping = AtGivenScale(g_printSettings.scale, g_printSettings.offsetX, g_printSettings.offsetY);
    PrintSheet(document, dc);
  }
  dc.SetMapMode(previousMapMode);
}

void SheetPrinter::PrintSheet(CSchDoc& document, Dc& dc) {
  PageDocument page(document_, document);
  m_state.leftMargin = document.Header().leftMargin();
  m_state.topMargin = document.Header().topMargin();
  m_state.colorMode = g_printColorMode;
  dc.SetBkMode(kBkTransparent);
  const int32_t previousRop = dc.SetROP2(kRop2CopyPen);
  dc.SelectStockObject(kStockNullBrush);
  PrintBorder(document, dc);
  {
    // The lock lasts for this block only; a list that cannot be locked leaves a page with just the
    // border.
    LockedElements locked(document.Elements());
    if (locked) PrintElements(dc, m_state, symbol_, DocumentSheet(document, locked.bytes(), oleItems_));
  }
  dc.SetROP2(previousRop);
}

// Relies on the mapping and margins already in m_state; only the pen colour is set here.
void SheetPrinter::PrintBorder(CSchDoc& document, Dc& dc) {
  PageDocument page(document_, document);
  PrintCanvas canvas(dc, m_state);
  // The border is black in grey mode too.
  m_state.crPen = g_printColorMode == kPrintNoChange ? g_colorSlots[kColorBorder] : 0;
  const ReferenceFrame& frame = document.Frame();
  canvas.PrintRect(0, 0, frame.width, frame.height, kRectOutline, 0);
  SheetHeader& header = document.Header();
  const uint8_t sides = header.frameSides() & kFrameAllSides;
  if (sides == 0) return;
  // One copy is passed by reference from side to side, so what one side leaves in it reaches the
  // next. With no side set the header's font stays untouched.
  LogFont font = header.labelFont();
  // lfHeight may be negative, hence the absolute value: -10 gives 450 / 3 * 2.2 = 330 sheet units.
  const double labelHeight = std::trunc(std::fabs(static_cast<double>(font.lfHeight) * 45) / 3.0 * 2.2);
  const int32_t a = static_cast<int32_t>(labelHeight);
  // Subtracting in 64 bits and saturating keeps an extreme frame size from wrapping around.
  canvas.PrintRect(kFrameBand, kFrameBand, SaturateInt32(int64_t{frame.width} - kFrameBand),
                   SaturateInt32(int64_t{frame.height} - kFrameBand), kRectOutline, 0);
  for (const uint8_t side : {kFrameTop, kFrameBottom, kFrameLeft, kFrameRight}) {
    if (sides & side) PrintFrameSide(document, dc, side, a, font);
  }
  // What the printing left in the font stays with the header.
  header.setLabelFont(font);
}

void SheetPrinter::PrintFrameSide(CSchDoc& document, Dc& dc, uint8_t side, int32_t a, LogFont& font) {
  PrintCanvas canvas(dc, m_state);
  std::array<char, kPrintLabelBytes> label{};
  WalkFrameSide(
      document.Header(), document.Frame(), side, a, label,
      [&](int32_t x, int32_t y, std::string_view text) {
        canvas.PrintText(x, y, text, font, kFrameLabelAlignment, nullptr);
      },
      [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) { canvas.PrintLine(x1, y1, x2, y2, 0); });
}

void SheetPrinter::SheetToDevice(int32_t& x, int32_t& y) const {
  const Point p = m_state.ToDevice(x, y);
  x = p.x;
  y = p.y;
}

// The corners are mapped one by one and not sorted, so they keep the caller's order even where the
// mapping negates y.
void SheetPrinter::SheetRectToDevice(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const {
  SheetToDevice(x1, y1);
  SheetToDevice(x2, y2);
}

}  // namespace kv
