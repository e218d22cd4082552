#pragma once
// The arithmetic of zoom and scroll, on int32 values with integer division
// truncating toward zero. D is the sheet's drawable width or height, C the
// client width or height in pixels, z the zoom (document units per pixel; a
// zoom below 1 counts as 1), o an origin coordinate.
//
// One unit of a scroll bar is 10 x z document units: a bar runs from 0 to
// (D / 10) / z, its position is (o / 10) / z, and the origin read back from
// it is position x z x 10, a multiple of 10 x z.

#include <cstdint>

namespace kv {

constexpr int32_t kScrollUnitDocumentUnits = 10;  // per zoom step
constexpr int32_t kMinStepZoom = 1;               // zoom in stops here
constexpr int32_t kMaxStepZoom = 100;             // zoom out stops here
// The fit and the zoom to a rectangle take this for a client side of 0 pixels.
constexpr int32_t kZoomForEmptyClientSide = 100;
constexpr int32_t kScrollStepGranule = 200;       // document units
constexpr int32_t kMinGridDotSpacing = 5;         // pixels between grid dots

constexpr int32_t ZoomDivisor(int32_t zoom) { return zoom < 1 ? 1 : zoom; }

// (D / 10) / z.
int32_t ScrollRangeEnd(int32_t drawable, int32_t zoom);
// (o / 10) / z.
int32_t ScrollPosition(int32_t origin, int32_t zoom);
// position x z x 10, held within int32.
int32_t OriginOfScrollPosition(int32_t position, int32_t zoom);

// 200; above zoom 20, (z x 10 + 200) / 200 x 200.
int32_t LineStep(int32_t zoom);
// (C x z) / 2, then / 200 x 200; 1 when that gives 0.
int32_t PageStep(int32_t client, int32_t zoom);
// The furthest origin a forward line or page step reaches: D - C x z + 200.
int32_t ForwardLimit(int32_t drawable, int32_t client, int32_t zoom);
// pos + step, stopped at the limit; never below pos (near the end the limit
// may lie behind the origin: the step then stays where it is).
int32_t StepForward(int32_t pos, int32_t step, int32_t limit);
// pos - step, at least 0.
int32_t StepBack(int32_t pos, int32_t step);

// The origin coordinate that keeps the client centre in place when the zoom
// changes: (C / 2) x old + o - (C / 2) x new, 0 when negative.
int32_t OriginAboutCentre(int32_t origin, int32_t client, int32_t oldZoom, int32_t newZoom);

// The fit: from the estimate max(D / C) (100 for a side of 0 pixels, 1 when
// that is below 1) the smallest zoom at which both drawable sides are
// strictly smaller than the client sides. With a side of 0 pixels no zoom
// does: the estimate stands. A drawable side of 0 or less fits at once.
int32_t FitZoom(int32_t width, int32_t height, int32_t clientWidth, int32_t clientHeight);

// The zoom to a rectangle of the given sides: the larger of side / C (100
// for a side of 0 pixels); 1 when that is 0.
int32_t ZoomForSpan(int64_t spanX, int64_t spanY, int32_t clientWidth, int32_t clientHeight);

// The grid is drawn while its dots lie at least 5 pixels apart: step / z >= 5.
bool GridDotsApart(int32_t gridStep, int32_t zoom);

}  // namespace kv
