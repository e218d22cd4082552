#pragma once
// Canvases that draw nothing and keep, per record, where the screen's
// drawing of it can reach (drawn_box.h): the element walk and the symbol
// drawer run over them exactly as they run over the screen's canvases, so
// every shape, text and symbol part a paint would draw is accounted for,
// and the texts are measured into their records as a paint measures them.
//
// The boxes are generous where the device may differ from the document:
// pens add half their width, shapes and points a few pixels, and a text
// counts as twice as wide as it measures at its document size plus a cell on
// either side of its anchor, two cells above and below, turned by its
// escapement, with a pixel for each character (glyphs rounded to pixels,
// fonts realised at small sizes, widths stretched to the character-width
// mode).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/sheet/text_codes.h"
#include "view/index/drawn_box.h"
#include "view/paint/element_canvas.h"
#include "view/symbols/symbol.h"
#include "view/symbols/symbol_canvas.h"

namespace kv {

// A text counts this many times as wide as it measures.
constexpr int64_t kTextWidthReach = 2;
// Pixels a text may pass its box by, besides one for each character.
constexpr int32_t kTextSlackPixels = 4;
// Pixels a shape may pass its points (and its pen's half width) by.
constexpr int32_t kShapeSlackPixels = 2;

// The width and cell height of texts at their document size (cell height 45
// x lfHeight), in the font as GetTextBox makes it, measured on a Dc and kept
// per font and text.
class TextExtents {
 public:
  explicit TextExtents(Dc& dc) : dc_(dc) {}

  struct Extent {
    int64_t width = 0;
    int64_t cell = 0;
  };
  Extent Of(const LogFont& font, std::string_view line);

 private:
  Extent Measure(const LogFont& font, std::string_view line);

  Dc& dc_;
  std::unordered_map<std::string, Extent> known_;
};

// Adds the reach of a text whose lines stand at (x, y), then each `step`
// further, each `scale` times its document size, turned by `escapement`
// (tenths of a degree); at most `maxBytes` of it are drawn.
void AddTextReach(DrawnBox& box, TextExtents& extents, int64_t x, int64_t y, std::string_view text, const LogFont& font,
                  double scale, int32_t escapement, Point step, size_t maxBytes);

// The half width that a pen of the line type adds around its points.
int64_t PenReach(uint8_t lineType);

// The element walk's canvas: a box per record it draws, in the order drawn.
class ElementBoundsCanvas final : public ElementCanvas {
 public:
  struct Drawn {
    size_t offset = 0;
    DrawnBox box;
  };

  // `dc` is the paint's: texts are measured on it. `symbol` is attached to
  // each symbol record in turn; `codes` expands its Sheet ID graphics.
  ElementBoundsCanvas(Dc& dc, CSymbol& symbol, const SheetCodeSource& codes)
      : dc_(dc), symbol_(symbol), codes_(codes), extents_(dc) {}

  const std::vector<Drawn>& drawn() const { return drawn_; }

  Dc& dc() override { return dc_; }
  void SetColors(ColorRef, ColorRef) override {}
  void BeginRecord(size_t offset) override { drawn_.push_back({offset, {}}); }
  void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) override;
  void DrawJunction(int32_t x, int32_t y, int32_t radius) override;
  void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) override;
  void DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) override;
  void DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
               uint8_t lineType) override;
  void DrawPolygon(const PolygonElement& polygon) override;
  void DrawWall(const WallElement& wall) override;
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                const TextBox* box) override;
  // Whatever the item and the configuration: the rectangle it is drawn into.
  void DrawOleObject(const OleObjectElement& object) override;
  void DrawMetafile(const MetafileElement& picture) override;
  void DrawSymbol(std::span<uint8_t> record, uint8_t layer) override;

 private:
  DrawnBox& Current();

  Dc& dc_;
  CSymbol& symbol_;
  const SheetCodeSource& codes_;
  TextExtents extents_;
  std::vector<Drawn> drawn_;
  DrawnBox unattributed_;  // anything drawn before the first record (never, by the walk)
};

// The symbol drawer's canvas: the parts of the attached symbol, at its
// position, into one box.
class SymbolBoundsCanvas final : public SymbolCanvas {
 public:
  SymbolBoundsCanvas(Dc& dc, const CSymbol& symbol, TextExtents& extents, DrawnBox& box)
      : dc_(dc), symbol_(symbol), extents_(extents), box_(box) {}

  Dc& dc() override { return dc_; }
  void DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) override;
  void DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) override;
  void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) override;
  void DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end, uint8_t lineType) override;
  void DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                   std::span<const ElementSegment> hatches, uint8_t hatchLineType) override;
  void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                const TextBox* box) override;

 private:
  void AddOffsets(ElementPoint a, ElementPoint b, int64_t reach);

  Dc& dc_;
  const CSymbol& symbol_;
  TextExtents& extents_;
  DrawnBox& box_;
};

}  // namespace kv
