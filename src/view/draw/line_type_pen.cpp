#include "view/draw/line_type_pen.h"

#include "data/limits.h"
#include "platform/gdi/gdi_constants.h"
#include "view/draw/saturate.h"

namespace kv {

const LineType& LineTypeAt(uint8_t index) {
  return g_lineTypes[index < kLineTypeCount ? index : 0];
}

int32_t ScreenPenWidth(const LineType& type, int32_t zoom) {
  if (type.penStyle != kPenSolid) return 0;
  const int32_t width = type.width / (zoom < 1 ? 1 : zoom);
  return width <= 1 ? 1 : width;
}

GdiObject CreateLineTypePen(Dc& dc, uint8_t lineType, int32_t zoom, ColorRef color) {
  const LineType& type = LineTypeAt(lineType);
  return dc.CreatePen(type.penStyle, ScreenPenWidth(type, zoom), color);
}

int32_t PrintPenWidth(const LineType& type, double scale) {
  if (type.penStyle != kPenSolid) return 0;
  const int32_t width = TruncateInt32(type.width / scale);
  return width <= 1 ? 1 : width;
}

GdiObject CreatePrintLineTypePen(Dc& dc, uint8_t lineType, double scale, ColorRef color) {
  const LineType& type = LineTypeAt(lineType);
  return dc.CreatePen(type.penStyle, PrintPenWidth(type, scale), color);
}

}  // namespace kv
