#pragma once
// The shapes of a placed symbol as a renderer draws them: points and lengths
// are offsets from the symbol's origin on the sheet (already mirrored,
// turned and scaled), colours the placed symbol's current ones. The screen's
// are ScreenSymbolCanvas (screen_symbol_canvas.h); the printer's
// (print_symbol_canvas.h) gives its own mapping and reuses the walk of
// SymbolDrawer (symbol_drawer.h) with its SymbolPolicy.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "data/records/element_records.h"
#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"

namespace kv {

// The placed symbol's line buffer: a text of several lines is drawn up to
// this many bytes, terminator included.
constexpr size_t kSymbolLineBufferBytes = 768;

// Flags of a symbol text: turned with the symbol; scaled with it and its
// alignment adjusted to the mirrors.
constexpr int32_t kSymbolTextTurns = 1;
constexpr int32_t kSymbolTextScales = 2;

// Where the renderers of a symbol differ besides their canvas.
struct SymbolPolicy {
  // Graphics records marked deleted (0x8000) are not drawn.
  bool skipDeletedGraphics = true;
  // Sheet ID graphics are measured at every drawing (else when stale).
  bool measureSheetIdAlways = true;
  // Each pin is marked with a cross.
  bool pinMarks = true;
  // A shown slot whose text is empty is measured when stale all the same.
  bool measureEmptySlots = false;
  // Graphics, pins and slot texts all in this colour (set before each).
  std::optional<ColorRef> forcedColor;
  // False: nothing is written into the instance or the library; a text
  // that needs measuring is measured for this drawing alone (the workers of
  // a banded paint, DrawPolicy::storeInRecords).
  bool storeInRecords = true;
};

// The screen's choices.
constexpr SymbolPolicy ScreenSymbolPolicy() { return SymbolPolicy{}; }

// Shape styles inside a symbol.
constexpr uint8_t kSymbolRectOutline = 4;
constexpr uint8_t kSymbolRectFilled = 24;
constexpr uint8_t kSymbolRectRoundFilled = 23;
constexpr uint8_t kSymbolRectRoundOutline = 27;
constexpr uint8_t kSymbolPolygonHatched = 45;

// What the mirrors add to the alignment code of a text that scales with the
// symbol: codes mirrored left to right, and upside down.
constexpr int32_t kMirroredXCodes = 3;
constexpr int32_t kMirroredYCodes = 6;

// Polygon styles drawn without a fill inside a symbol.
constexpr bool IsHollowSymbolPolygon(uint8_t style) {
  return style == 4 || style == 9 || style == 21 || style == 27 || style == 45;
}

class SymbolCanvas {
 public:
  virtual ~SymbolCanvas() = default;

  // The device context texts are measured on.
  virtual Dc& dc() = 0;
  virtual void DrawLine(ElementPoint a, ElementPoint b, uint8_t lineType) = 0;
  // Two opposite corners, upright.
  virtual void DrawRect(ElementPoint a, ElementPoint b, uint8_t style, uint8_t lineType) = 0;
  virtual void DrawCircle(ElementPoint centre, int32_t radius, uint8_t style, uint8_t lineType) = 0;
  virtual void DrawArc(ElementPoint centre, int32_t radius, ElementPoint start, ElementPoint end,
                       uint8_t lineType) = 0;
  // At most 256 corners; the hatch segments (style 45) in the fill colour.
  virtual void DrawPolygon(std::span<const ElementPoint> corners, uint8_t lineType, uint8_t style,
                           std::span<const ElementSegment> hatches, uint8_t hatchLineType) = 0;
  // `font` is the text's own record: height, escapement and orientation are
  // put back, the width keeps what the drawing gave it.
  virtual void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t flags, int32_t code,
                        const TextBox* box) = 0;
};

}  // namespace kv
