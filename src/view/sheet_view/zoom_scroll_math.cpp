/*
 * Converts between document units, client pixels and scroll bar units, and works out scroll steps
 * and new zooms without keeping any state. LineStep and PageStep give the step, and ForwardLimit
 * the limit, that StepForward takes. Products are formed in 64 bits and then held to int32, so a
 * large value does not wrap.
 */
#include "view/sheet_view/zoom_scroll_math.h"

#include <algorithm>
#include <cstdlib>

#include "view/draw/saturate.h"

namespace kv {

int32_t ScrollRangeEnd(int32_t drawable, int32_t zoom) {
  return drawable / kScrollUnitDocumentUnits / ZoomDivisor(zoom);
}

int32_t ScrollPosition(int32_t origin, int32_t zoom) { return origin / kScrollUnitDocumentUnits / ZoomDivisor(zoom); }

// The divisions in ScrollPosition lose the remainder: origin 1234 at zoom 5 has position 24, which
// reads back as 1200.
int32_t OriginOfScrollPosition(int32_t position, int32_t zoom) {
  return SaturateInt32(int64_t{position} * ZoomDivisor(zoom) * kScrollUnitDocumentUnits);
}

int32_t LineStep(int32_t zoom) {
  const int64_t z = ZoomDivisor(zoom);
  // True up to zoom 20; at 21 the step becomes (210 + 200) / 200 x 200 = 400.
  if (20 / z != 0) return kScrollStepGranule;
  return SaturateInt32((z * 10 + kScrollStepGranule) / kScrollStepGranule * kScrollStepGranule);
}

int32_t PageStep(int32_t client, int32_t zoom) {
  const int64_t half = int64_t{client} * ZoomDivisor(zoom) / 2;
  const int64_t step = half / kScrollStepGranule * kScrollStepGranule;
  // A small client, such as 30 pixels at zoom 10 (half is 150), would otherwise get a step of 0
  // and never move.
  return step == 0 ? 1 : SaturateInt32(step);
}

int32_t ForwardLimit(int32_t drawable, int32_t client, int32_t zoom) {
  return SaturateInt32(int64_t{drawable} - int64_t{client} * ZoomDivisor(zoom) + kScrollStepGranule);
}

int32_t StepForward(int32_t pos, int32_t step, int32_t limit) {
  const int32_t next = SaturateInt32(std::min<int64_t>(int64_t{pos} + step, limit));
  return std::max(pos, next);
}

int32_t StepBack(int32_t pos, int32_t step) { return SaturateInt32(std::max<int64_t>(int64_t{pos} - step, 0)); }

int32_t OriginAboutCentre(int32_t origin, int32_t client, int32_t oldZoom, int32_t newZoom) {
  const int64_t half = client / 2;
  const int64_t centre = half * oldZoom + origin;
  return SaturateInt32(std::max<int64_t>(centre - half * newZoom, 0));
}

int32_t FitZoom(int32_t width, int32_t height, int32_t clientWidth, int32_t clientHeight) {
  const int64_t zx = clientWidth > 0 ? width / clientWidth : kZoomForEmptyClientSide;
  const int64_t zy = clientHeight > 0 ? height / clientHeight : kZoomForEmptyClientSide;
  int64_t z = std::max<int64_t>(std::max(zx, zy), 1);
  // Must come before the loop, which would not end for a client side of 0 and a drawable side of 0
  // or more. With real sides, 1000 units on 100 pixels start at 10, still fill all 100 pixels, and
  // settle at 11.
  if (clientWidth <= 0 || clientHeight <= 0) return SaturateInt32(z);
  // From the estimate, a few rounds at most.
  while (width / z >= clientWidth || height / z >= clientHeight) ++z;
  return SaturateInt32(z);
}

int32_t ZoomForSpan(int64_t spanX, int64_t spanY, int32_t clientWidth, int32_t clientHeight) {
  const int64_t zx = clientWidth != 0 ? std::llabs(spanX) / clientWidth : kZoomForEmptyClientSide;
  const int64_t zy = clientHeight != 0 ? std::llabs(spanY) / clientHeight : kZoomForEmptyClientSide;
  const int64_t z = std::max(zx, zy);
  return z <= 0 ? 1 : SaturateInt32(z);
}

bool GridDotsApart(int32_t gridStep, int32_t zoom) { return gridStep / ZoomDivisor(zoom) >= kMinGridDotSpacing; }

}  // namespace kv
