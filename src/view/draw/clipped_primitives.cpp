/*
 * Draws lines, polygons, rectangles, ellipses, arcs and text only when they can touch the device
 * window. Most shapes pass through the same tests: a minimum size, a bound on the sum of their
 * coordinates, the window itself and then the clip of the Dc. The functions that take a Rect&
 * clamp the caller's rectangle and draw the clamped one. The Pts forms of the ellipse and round
 * rectangle test a copy and draw the coordinates as given.
 */
#include "view/draw/clipped_primitives.h"

#include <algorithm>
#include <cstdlib>

namespace kv {

namespace {

// Widened first, because the absolute value of INT32_MIN does not fit in 32 bits.
int64_t Magnitude(int32_t v) { return std::abs(static_cast<int64_t>(v)); }

// |l| + |t| + |r| + |b| within the bound (in 64 bits: four int32 may sum past int32).
bool PassesSumTest(const Rect& r, const ClipWindow& window) {
  return Magnitude(r.left) + Magnitude(r.top) + Magnitude(r.right) + Magnitude(r.bottom) <= window.bound();
}

// At least 3 pixels wide and high, by the absolute size.
bool WideEnoughAbsolute(const Rect& r) {
  return std::abs(r.Width()) >= 3 && std::abs(r.Height()) >= 3;
}

// At least 3 pixels wide and high, by the signed size.
bool WideEnoughSigned(const Rect& r) { return r.Width() >= 3 && r.Height() >= 3; }

// The tests after the size test: sum, window (clamping `r`), the Dc's clip.
bool ClampAndCheck(Dc& dc, Rect& r, const ClipWindow& window) {
  // The order matters: the sum is taken of the coordinates as given, and RectVisible sees them
  // after clamping.
  return PassesSumTest(r, window) && ClipRectToScreen(r, window) && dc.RectVisible(r);
}

}  // namespace

// Returns 0 and leaves `r` untouched when both edges lie beyond the same side, in whichever order
// they come. An edge exactly on 0 or the extent counts as inside.
int ClipRectToScreen(Rect& r, const ClipWindow& window) {
  const int32_t w = window.extent;
  if ((r.top < 0 && r.bottom < 0) || (r.left < 0 && r.right < 0) || (r.left > w && r.right > w) ||
      (r.top > w && r.bottom > w)) {
    return 0;
  }
  // The lower limit is -w and not 0, so an edge left of or above the window stays out of sight.
  // With w = 1600, left -5000 and right 2000 become -1600 and 1600.
  r.left = std::clamp(r.left, -w, w);
  r.top = std::clamp(r.top, -w, w);
  r.right = std::clamp(r.right, -w, w);
  r.bottom = std::clamp(r.bottom, -w, w);
  return 1;
}

// Expects left <= right and top <= bottom, as each side is tested against one edge. Without a Dc
// the smallest window is used and no clip is consulted.
int IsRectOnScreen(Dc* dc, const Rect& r) {
  const int32_t w = dc ? ClipWindow::Of(*dc).extent : kMinClipWindow;
  if (r.top > w || r.left > w || r.bottom < 0 || r.right < 0) return 0;
  if (!dc) return 1;
  return dc->RectVisible(r) ? 1 : 0;
}

void ClipLine(Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t w = ClipWindow::Of(dc).extent;
  // Rejects a line only if both ends are beyond the same side. One that passes a corner outside
  // the window still goes to the Dc, with its coordinates unclamped.
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 > w && x2 > w) || (y1 > w && y2 > w)) return;
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

// Clamps the caller's points in place, even when nothing is drawn.
void ClipPolygon(Dc& dc, std::span<Point> points) {
  const ClipWindow window = ClipWindow::Of(dc);
  const int32_t w = window.extent;
  const int32_t bound = window.bound();
  bool noXInside = true;
  bool noYInside = true;
  for (Point& p : points) {
    if (p.x > 0 && p.x < w) noXInside = false;
    if (p.y > 0 && p.y < w) noYInside = false;
    p.x = std::clamp(p.x, -bound, bound);
    p.y = std::clamp(p.y, -bound, bound);
  }
  // Drawing needs an x strictly inside the window and a y strictly inside it, though not of the
  // same point. An empty span leaves both flags true and ends here.
  if (noXInside || noYInside) return;
  dc.Polygon(points);
}

void ClipRectangle(Dc& dc, Rect& r) {
  if (!WideEnoughAbsolute(r)) return;
  if (!ClampAndCheck(dc, r, ClipWindow::Of(dc))) return;
  dc.Rectangle(r.left, r.top, r.right, r.bottom);
}

void ClipRectPts(Dc& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Normalized into a local, so the clamping does not reach the caller.
  Rect r = Rect{x1, y1, x2, y2}.Normalized();
  ClipRectangle(dc, r);
}

void ClipRoundRect(Dc& dc, Rect& r, int32_t width, int32_t height) {
  // Corners under 3 pixels are drawn square. That path accepts swapped edges, which the signed
  // size test below refuses.
  if (width < 3 || height < 3) {
    ClipRectangle(dc, r);
    return;
  }
  const ClipWindow window = ClipWindow::Of(dc);
  if (!PassesSumTest(r, window) || !WideEnoughSigned(r)) return;
  if (!ClipRectToScreen(r, window) || !dc.RectVisible(r)) return;
  dc.RoundRect(r.left, r.top, r.right, r.bottom, width, height);
}

void ClipRoundRectPts(Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                      int32_t height) {
  if (width < 3 || height < 3) {
    ClipRectPts(dc, left, top, right, bottom);
    return;
  }
  const ClipWindow window = ClipWindow::Of(dc);
  const Rect given{left, top, right, bottom};
  if (!PassesSumTest(given, window)) return;
  Rect copy = given.Normalized();
  if (!WideEnoughSigned(copy) || !ClipRectToScreen(copy, window) || !dc.RectVisible(copy)) return;
  // The clamped copy serves only the tests. Drawing the given corners keeps the shape undistorted,
  // and the sum test has already bounded them.
  dc.RoundRect(left, top, right, bottom, width, height);
}

void ClipEllipse(Dc& dc, Rect& r) {
  if (!WideEnoughSigned(r)) return;
  if (!ClampAndCheck(dc, r, ClipWindow::Of(dc))) return;
  dc.Ellipse(r.left, r.top, r.right, r.bottom);
}

void ClipEllipsePts(Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const ClipWindow window = ClipWindow::Of(dc);
  const Rect given{left, top, right, bottom};
  if (!PassesSumTest(given, window)) return;
  Rect copy = given.Normalized();
  if (!WideEnoughSigned(copy) || !ClipRectToScreen(copy, window) || !dc.RectVisible(copy)) return;
  dc.Ellipse(left, top, right, bottom);
}

void ClipArc(Dc& dc, Rect& r, int32_t xStart, int32_t yStart, int32_t xEnd, int32_t yEnd) {
  if (!WideEnoughAbsolute(r)) return;
  if (!ClampAndCheck(dc, r, ClipWindow::Of(dc))) return;
  // The start and end points are passed on without a test or clamp; only the rectangle is clamped.
  dc.Arc(r.left, r.top, r.right, r.bottom, xStart, yStart, xEnd, yEnd);
}

bool BeyondClipWindow(const Dc& dc, Point p) {
  const int32_t w = ClipWindow::Of(dc).extent;
  return p.x > w || p.y > w;
}

void ClipTextOut(Dc& dc, int32_t x, int32_t y, std::string_view text) {
  if (BeyondClipWindow(dc, {x, y})) return;
  // An extent is never negative: only a corner left of or above the window
  // needs the text measured.
  if (x < 0 || y < 0) {
    const Size extent = dc.GetTextExtentPoint32(text);
    // At x = -40, a text 30 wide ends at -10 and is skipped, while one 50 wide reaches 10 and is
    // drawn.
    if (static_cast<int64_t>(x) + extent.cx < 0 || static_cast<int64_t>(y) + extent.cy < 0) return;
  }
  dc.TextOut(x, y, text);
}

}  // namespace kv
