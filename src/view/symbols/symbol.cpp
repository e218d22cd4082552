#include "view/symbols/symbol.h"

#include <cmath>

#include "data/config/config_tables.h"
#include "view/draw/saturate.h"

namespace kv {

namespace {

// Two's-complement negation: the most negative value stays as it is.
int32_t Negate(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }

}  // namespace

CSymbol::CSymbol()
    : penColor_(g_kindPenColors[kElementSymbol]), fillColor_(g_kindFillColors[kElementSymbol]) {
  definition_ = SymbolDefinition(ownDefinition_);
  link_.Attach(ownInstance_);
}

void CSymbol::SetViewTransform(int32_t originX, int32_t originY, int32_t zoom, int32_t /*unitFactor*/) {
  viewOriginX_ = originX;
  viewOriginY_ = originY;
  viewZoom_ = zoom;
}

void CSymbol::SetPrintTransform(double originX, double originY, double scale) {
  printOriginX_ = originX;
  printOriginY_ = originY;
  printScale_ = scale;
}

void CSymbol::SetColors(uint32_t pen, uint32_t fill) {
  penColor_ = pen;
  fillColor_ = fill;
}

void CSymbol::Attach(std::span<uint8_t> record) {
  SymbolInstance instance(record);
  SetPlacement(instance.X(), instance.Y(), instance.Angle(), instance.Scale(), instance.MirrorX(),
               instance.MirrorY());
  link_.Attach(record);
}

void CSymbol::SetPlacement(int32_t x, int32_t y, int32_t angle, int32_t scale, int32_t mirrorX, int32_t mirrorY) {
  // A negative angle is raised by whole turns until it is no longer negative;
  // a positive one is kept as it is.
  if (angle < 0) {
    angle %= 360;
    if (angle < 0) angle += 360;
  }
  positionX_ = x;
  positionY_ = y;
  mirrorX_ = mirrorX;
  mirrorY_ = mirrorY;
  if (angle % 90 == 0) {
    quadrant_ = (angle % 360) / 90;  // the sine and cosine of a free angle stay stored
  } else {
    quadrant_ = kFreeAngleQuadrant;
    double radians = angle / 180.0 * kSymbolAnglePi;
    cosine_ = std::cos(radians);
    sine_ = std::sin(radians);
  }
  if (scale == 1000) {
    scaled_ = 0;
    scaleFactor_ = 1.0;
  } else {
    scaled_ = 1;
    scaleFactor_ = scale / 1000.0;
  }
}

ElementPoint CSymbol::TransformPoint(int32_t x, int32_t y) const {
  if (mirrorX_ != 0) x = Negate(x);
  if (mirrorY_ != 0) y = Negate(y);
  ElementPoint turned;
  switch (quadrant_) {
    case 0: turned = {x, y}; break;
    case 1: turned = {Negate(y), x}; break;
    case 2: turned = {Negate(x), Negate(y)}; break;
    case 3: turned = {y, Negate(x)}; break;
    default: {
      // In extended precision: the editor's results depend on it.
      const long double lx = x, ly = y, c = cosine_, s = sine_;
      turned = {TruncateInt32(lx * c - ly * s), TruncateInt32(ly * c + lx * s)};
      break;
    }
  }
  if (scaled_ != 0) turned = {TruncateInt32(turned.x * scaleFactor_), TruncateInt32(turned.y * scaleFactor_)};
  return turned;
}

int32_t CSymbol::ScaleLength(int32_t length) const {
  return scaled_ != 0 ? TruncateInt32(length * scaleFactor_) : length;
}

}  // namespace kv
