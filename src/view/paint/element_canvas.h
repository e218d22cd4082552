#pragma once
// The drawers a renderer of the element list provides: each shape in
// document units, in the colours the walk set for the element. The screen's
// are ScreenCanvas (screen_canvas.h); the printer's PrintCanvas
// (print_canvas.h) provides its own mapping and primitives and reuses the
// walk, the kind dispatch and the composed elements (cables, dimensions,
// wire numbers, texts) of element_painter.h.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/records/element_records.h"
#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"

namespace kv {

class ElementCanvas {
 public:
  virtual ~ElementCanvas() = default;

  // The device context texts are measured on.
  virtual Dc& dc() = 0;
  // The current colours for the element about to be drawn.
  virtual void SetColors(ColorRef pen, ColorRef fill) = 0;
  // The walk is about to draw the record at this offset of the list, its
  // colours set: for a canvas that keeps something per record.
  virtual void BeginRecord(size_t /*offset*/) {}

  virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t lineType) = 0;
  virtual void DrawJunction(int32_t x, int32_t y, int32_t radius) = 0;
  // Two opposite corners in either order.
  virtual void DrawRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t style, uint8_t lineType) = 0;
  virtual void DrawCircle(int32_t x, int32_t y, int32_t radius, uint8_t style, uint8_t lineType) = 0;
  virtual void DrawArc(int32_t x, int32_t y, int32_t radius, ElementPoint start, ElementPoint end,
                       uint8_t lineType) = 0;
  virtual void DrawPolygon(const PolygonElement& polygon) = 0;
  virtual void DrawWall(const WallElement& wall) = 0;
  // `font` is the text's own record, changed by the drawing where the
  // renderer says so; the caller stores it back.
  virtual void DrawText(int32_t x, int32_t y, std::string_view text, LogFont& font, int32_t code,
                        const TextBox* box) = 0;
  virtual void DrawOleObject(const OleObjectElement& object) = 0;
  virtual void DrawMetafile(const MetafileElement& picture) = 0;
  // A symbol element: its whole record and its layer byte.
  virtual void DrawSymbol(std::span<uint8_t> record, uint8_t layer) = 0;
};

}  // namespace kv
