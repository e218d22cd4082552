#pragma once
// The clipped drawing primitives of the screen drawers (the element painter,
// the screen texts, the symbol drawer). They take device pixels, drop shapes
// that cannot be seen with a few integer tests before any drawing call, and
// hand the rest to the Dc with coordinates held within bounds. The window
// and bounds come from the Dc's size (clip_window.h). Nothing is reported; a
// dropped shape is simply not drawn.
//
// Rectangle-based shapes are drawn only when |l| + |t| + |r| + |b| is at
// most the bound (32,000 for the 1,600 window); their coordinates are
// clamped to -window..window on the way. Those taking a Rect& clamp it in
// place and draw the clamped box; those taking coordinates clamp a copy for
// their tests and draw the coordinates given.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gdi/dc.h"
#include "view/draw/clip_window.h"

namespace kv {

// Keep (1) or drop (0): drops a rectangle wholly above, left of, right of or
// below the window; a kept one is clamped to -window..window in place.
int ClipRectToScreen(Rect& rect, const ClipWindow& window);

// 0 when the normalised rectangle starts beyond the window's right or bottom
// or ends before its left or top; otherwise the Dc's RectVisible, or 1
// without a Dc. Nothing is clamped.
int IsRectOnScreen(Dc* dc, const Rect& rect);

// MoveTo + LineTo with the coordinates unchanged, unless both ends lie beyond
// the same side of the window.
void ClipLine(Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Drawn only when some corner lies strictly inside the window's x range and
// some corner strictly inside its y range (tested before clamping); the
// corners are clamped to -bound..bound in the caller's array.
void ClipPolygon(Dc& dc, std::span<Point> points);

// Rectangle: dropped when less than 3 pixels wide or high (absolute), by the
// sum test, off the window or outside the Dc's clip.
void ClipRectangle(Dc& dc, Rect& rect);
// The normalised rectangle of two corners, through ClipRectangle.
void ClipRectPts(Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// RoundRect with corner ellipse width x height; a corner below 3 pixels draws
// a plain rectangle by the ClipRectangle rules.
void ClipRoundRect(Dc& dc, Rect& rect, int32_t width, int32_t height);
void ClipRoundRectPts(Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                      int32_t height);

void ClipEllipse(Dc& dc, Rect& rect);
void ClipEllipsePts(Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom);

// Arc in the clamped rectangle; the start and end points are passed unchanged.
void ClipArc(Dc& dc, Rect& rect, int32_t xStart, int32_t yStart, int32_t xEnd, int32_t yEnd);

// Whether a text at device point p lies beyond the window's right or bottom,
// so that ClipTextOut drops it without measuring it.
bool BeyondClipWindow(const Dc& dc, Point p);

// TextOut, unless (x, y) lies beyond the window's right or bottom or the
// text's extent from (x, y) ends before its left or top: (x, y) is taken as
// the text's top-left corner whatever the text alignment.
void ClipTextOut(Dc& dc, int32_t x, int32_t y, std::string_view text);

}  // namespace kv
