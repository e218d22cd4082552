// The lines, shapes and paths of a playback.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "platform/metafile/curve_flattening.h"
#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/playback.h"
#include "platform/metafile/playback_units.h"

namespace kv {

namespace {

// A flag that is combined with one of the three types below: 3 is a line that also closes its
// figure. PolyDraw masks it off before comparing types.
constexpr uint8_t kPtCloseFigure = 1;
constexpr uint8_t kPtLineTo = 2;
constexpr uint8_t kPtBezierTo = 4;
constexpr uint8_t kPtMoveTo = 6;

// One infinite or NaN coordinate rejects the whole list; an empty list passes.
bool Finite(const std::vector<PointD>& points) {
  return std::all_of(points.begin(), points.end(),
                     [](const PointD& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// The box around the points (empty for none).
Rect BoundsOf(std::span<const Point> points) {
  if (points.empty()) return {};
  // Right and bottom are the largest coordinates themselves, not one past them: (2, 5) and (9, 5)
  // give a box from 2 to 9 with no height.
  Rect box{points[0].x, points[0].y, points[0].x, points[0].y};
  for (const Point& p : points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
  }
  return box;
}

// Callers first make sure that the points lie inside the guard box or clip them to it.
std::vector<Point> ToPixels(const std::vector<PointD>& points) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const PointD& p : points) out.push_back(DevicePoint(p));
  return out;
}

}  // namespace

// A NaN coordinate fails the comparison and so counts as not fitting.
bool Playback::FitsDevice(const std::vector<PointD>& points) const {
  return std::all_of(points.begin(), points.end(), [](const PointD& p) {
    return std::abs(p.x) <= kMaxDeviceCoordinate && std::abs(p.y) <= kMaxDeviceCoordinate;
  });
}

bool Playback::InsideGuard(const std::vector<PointD>& points) const {
  const BoxD guard = GuardBox();
  return std::all_of(points.begin(), points.end(), [&guard](const PointD& p) { return guard.Contains(p); });
}

// On success the box keeps the order of a and b, so under a mirroring transform left may exceed
// right. On false the box is unset and the callers build a figure from points instead.
bool Playback::AxisAlignedBox(PointD a, PointD b, bool clampToGuard, Rect* box) const {
  if (!total_.KeepsAxes()) return false;
  std::vector<PointD> corners = {ToDevice(a), ToDevice(b)};
  if (!Finite(corners)) return false;
  // Moving an edge is harmless only for straight sides, so Rectangle asks for it. For curved
  // shapes it would change the curve, and a box beyond the guard is refused.
  if (clampToGuard) {
    // Edges moved onto the guard box lie outside the clip, wide pens and all.
    const BoxD guard = GuardBox();
    for (PointD& c : corners) c = {std::clamp(c.x, guard.left, guard.right), std::clamp(c.y, guard.top, guard.bottom)};
  } else if (!InsideGuard(corners)) {
    return false;
  }
  *box = {DevicePixel(corners[0].x), DevicePixel(corners[0].y), DevicePixel(corners[1].x), DevicePixel(corners[1].y)};
  return true;
}

// ---- Figures ----

void Playback::AddFigures(std::vector<Figure> figures, bool fill) {
  // Outside a path the figures are drawn at once, always with the pen. Inside one they are only
  // stored and fill is ignored, because the call that ends up drawing the path chooses between
  // stroke and fill.
  if (!InPath()) {
    DrawFigures(figures, true, fill);
    return;
  }
  for (Figure& figure : figures) {
    // A figure that would pass the limit is left out whole, while a smaller one after it may still
    // fit.
    if (figure.points.empty() || pathPoints_ + figure.points.size() > kMaxPathPoints) continue;
    pathPoints_ += figure.points.size();
    path_.push_back(std::move(figure));
  }
  // Later lines must start a figure of their own and not extend the last one stored here.
  newFigure_ = true;
}

// Opens a figure at the current position if none can be continued. The reference points into path_
// and is good only until the next figure is added.
Playback::Figure& Playback::CurrentFigure() {
  if (newFigure_ || path_.empty() || path_.back().closed) {
    path_.push_back({{ToDevice(state_.position)}, false});
    ++pathPoints_;
    newFigure_ = false;
  }
  return path_.back();
}

// Joins the points to the current position. That position is read here, so callers must update it
// after this call, not before.
void Playback::ContinueFigure(std::vector<PointD> devicePoints) {
  if (InPath()) {
    Figure& figure = CurrentFigure();
    // CurrentFigure adds its start point without checking the limit, so the count can pass it. The
    // min then makes the room 0, where a plain subtraction would wrap to a huge value.
    // CurrentFigure has to run first, since its point uses up room too.
    const size_t room = kMaxPathPoints - std::min(kMaxPathPoints, pathPoints_);
    const size_t taken = std::min(room, devicePoints.size());
    figure.points.insert(figure.points.end(), devicePoints.begin(), devicePoints.begin() + static_cast<std::ptrdiff_t>(taken));
    pathPoints_ += taken;
    return;
  }
  Figure figure{{ToDevice(state_.position)}, false};
  figure.points.insert(figure.points.end(), devicePoints.begin(), devicePoints.end());
  DrawFigures({figure}, true, false);
}

// Drops figures that cannot be drawn, then picks one route: filling also draws the outline when
// stroke is set, so the two routes never both run.
void Playback::DrawFigures(const std::vector<Figure>& figures, bool stroke, bool fill) {
  std::vector<Figure> usable;
  for (const Figure& figure : figures) {
    if (figure.points.size() >= 2 && Finite(figure.points)) usable.push_back(figure);
  }
  if (usable.empty()) return;
  if (fill) {
    FillFigures(usable, stroke);
  } else if (stroke) {
    StrokeFigures(usable);
  }
}

void Playback::StrokeFigures(const std::vector<Figure>& figures) {
  if (state_.pen.style == kPenNull || !Prepare(true, false, false)) return;
  const BoxD guard = GuardBox();
  for (const Figure& figure : figures) {
    std::vector<PointD> line = figure.points;
    // Polyline does not close its line, so the first point is repeated at the end.
    if (figure.closed) line.push_back(line.front());
    // Every point the shape had counts, also those cut away.
    double work = PointWork() * static_cast<double>(line.size());
    if (InsideGuard(line)) {
      const std::vector<Point> pixels = ToPixels(line);
      if (Afford(BoundsOf(pixels), work + LinePixels(pixels, false))) dc_.Polyline(pixels);
      continue;
    }
    // Clipping can cut one line into several runs. They are charged together before the first is
    // drawn, so a figure appears with all its runs or not at all.
    const std::vector<std::vector<PointD>> runs = ClipPolylineToBox(line, guard);
    std::vector<std::vector<Point>> pixelRuns;
    std::vector<Point> all;
    for (const std::vector<PointD>& run : runs) {
      pixelRuns.push_back(ToPixels(run));
      all.insert(all.end(), pixelRuns.back().begin(), pixelRuns.back().end());
      work += LinePixels(pixelRuns.back(), false);
    }
    if (!Afford(BoundsOf(all), work)) return;
    for (const std::vector<Point>& run : pixelRuns) dc_.Polyline(run);
  }
}

// All figures go to the device in a single call, so that a ring inside another can leave a hole;
// filled one by one, the inner ring would just be painted over the outer.
void Playback::FillFigures(const std::vector<Figure>& figures, bool withPen) {
  if (!Prepare(withPen, true, false)) return;
  // The polygon calls outline with whatever pen is selected, so a fill without outline needs a
  // null pen.
  if (!withPen) RealizePen(MetaPen{kPenNull, 0, true, 0});
  const BoxD guard = GuardBox();
  std::vector<Point> points;
  std::vector<int32_t> counts;
  double work = 0;
  for (const Figure& figure : figures) {
    work += PointWork() * static_cast<double>(figure.points.size());
    const std::vector<Point> ring =
        ToPixels(InsideGuard(figure.points) ? figure.points : ClipPolygonToBox(figure.points, guard));
    // Clipping may leave nothing of a figure, and PolyPolygon does not accept a ring of fewer than
    // two points.
    if (ring.size() < 2) continue;
    // Unlike the closed lines in StrokeFigures, the ring does not repeat its first point, hence
    // the different flag.
    if (withPen) work += LinePixels(ring, true);
    points.insert(points.end(), ring.begin(), ring.end());
    counts.push_back(static_cast<int32_t>(ring.size()));
  }
  // Afford stands first so that the work is charged even when every ring was clipped away.
  if (!Afford(BoundsOf(points), work) || counts.empty()) return;
  if (counts.size() == 1) {
    dc_.Polygon(points);
  } else {
    dc_.PolyPolygon(points, counts);
  }
}

// Takes the points in threes, two control points and an end, with each end starting the next
// curve. One or two left over are ignored: 8 points give two curves. PolyBezier puts the start
// into the output itself.
void Playback::FlattenBeziersFrom(PointD start, std::span<const PointD> points, std::vector<PointD>& out) const {
  PointD from = ToDevice(start);
  for (size_t i = 0; i + 2 < points.size() && out.size() < kMaxShapePoints; i += 3) {
    const PointD c1 = ToDevice(points[i]), c2 = ToDevice(points[i + 1]), to = ToDevice(points[i + 2]);
    FlattenBezier(from, c1, c2, to, out, kMaxShapePoints);
    from = to;
  }
}

Playback::Figure Playback::EllipseFigure(PointD a, PointD b) const {
  Figure figure{{}, true};
  // The absolute values let a and b be any two opposite corners. The ellipse is described in
  // logical units and the transform is applied while flattening, so turned and sheared ellipses
  // work as well.
  const EllipseArc whole{{(a.x + b.x) / 2, (a.y + b.y) / 2}, std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2, 0,
                         2 * std::numbers::pi};
  FlattenArc(whole, total_, figure.points, kMaxShapePoints);
  if (figure.points.size() > 1) figure.points.pop_back();  // the closing point repeats the first
  return figure;
}

Playback::Figure Playback::RoundRectFigure(PointD a, PointD b, PointD corner) const {
  const double left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  const double top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
  // The corner gives the full width and height of the rounding ellipse, hence the half. It is held
  // to the size of the box: a corner 30 wide on a box 20 wide gives a radius of 10, and the two
  // arcs meet in the middle.
  const double rx = std::min(std::abs(corner.x), right - left) / 2;
  const double ry = std::min(std::abs(corner.y), bottom - top) / 2;
  constexpr double kQuarter = std::numbers::pi / 2;
  // The arcs run round the box from the top right by way of the top left, each ending where a
  // straight side begins. The sides therefore appear by joining the points, and the closing edge
  // is the last of them. Changing the order would cross the outline.
  const EllipseArc corners[4] = {
      {{right - rx, top + ry}, rx, ry, 0, kQuarter},
      {{left + rx, top + ry}, rx, ry, kQuarter, kQuarter},
      {{left + rx, bottom - ry}, rx, ry, 2 * kQuarter, kQuarter},
      {{right - rx, bottom - ry}, rx, ry, 3 * kQuarter, kQuarter},
  };
  Figure figure{{}, true};
  for (const EllipseArc& arc : corners) FlattenArc(arc, total_, figure.points, kMaxShapePoints);
  return figure;
}

// ---- Lines ----

void Playback::MoveTo(PointD p) {
  // Only the position is recorded. The figure begins with the next line drawn, so moves in a row
  // leave no one-point figures in the path.
  state_.position = p;
  newFigure_ = true;
}

void Playback::LineTo(PointD p) {
  ContinueFigure({ToDevice(p)});
  state_.position = p;
}

void Playback::Polyline(std::span<const PointD> points) {
  if (points.size() < 2) return;
  AddFigures({{ToDevice(points), false}}, false);
}

void Playback::PolylineTo(std::span<const PointD> points) {
  if (points.empty()) return;
  ContinueFigure(ToDevice(points));
  // Set after ContinueFigure, which still needs the old position as the start of the line.
  state_.position = points.back();
}

std::vector<Playback::Figure> Playback::SplitFigures(std::span<const PointD> points, std::span<const uint32_t> counts,
                                                    bool closed) const {
  std::vector<Figure> figures;
  size_t first = 0;
  for (const uint32_t count : counts) {
    // Written as a subtraction so that a huge count cannot overflow; first never exceeds the
    // number of points. A count that asks for too many ends the split, and the figures before it
    // are kept.
    if (count > points.size() - first) break;
    // A count of 1 makes no figure, but its point is still passed over: counts 3, 1, 2 over six
    // points give figures from points 0 to 2 and 4 to 5.
    if (count >= 2) figures.push_back({ToDevice(points.subspan(first, count)), closed});
    first += count;
  }
  return figures;
}

void Playback::PolyPolyline(std::span<const PointD> points, std::span<const uint32_t> counts) {
  AddFigures(SplitFigures(points, counts, false), false);
}

void Playback::Polygon(std::span<const PointD> points) {
  if (points.size() < 2) return;
  AddFigures({{ToDevice(points), true}}, true);
}

void Playback::PolyPolygon(std::span<const PointD> points, std::span<const uint32_t> counts) {
  AddFigures(SplitFigures(points, counts, true), true);
}

void Playback::PolyBezier(std::span<const PointD> points) {
  // One curve needs its start and three more points.
  if (points.size() < 4) return;
  Figure figure{{ToDevice(points.front())}, false};
  FlattenBeziersFrom(points.front(), points.subspan(1), figure.points);
  AddFigures({std::move(figure)}, false);
}

void Playback::PolyBezierTo(std::span<const PointD> points) {
  if (points.size() < 3) return;
  std::vector<PointD> flattened;
  FlattenBeziersFrom(state_.position, points, flattened);
  ContinueFigure(std::move(flattened));
  // The end of the last whole curve: with 8 points this is points[5], and the two left over do not
  // move the position.
  state_.position = points[points.size() / 3 * 3 - 1];
}

void Playback::PolyDraw(std::span<const PointD> points, std::span<const uint8_t> types) {
  // Outside a path the figures are gathered as in one and then stroked.
  const bool immediate = !InPath();
  std::vector<Figure> outerPath;
  size_t outerPoints = 0;
  if (immediate) {
    // Sets aside a finished path that is still waiting to be drawn, so that gathering these
    // figures does not destroy it. Marking the path as open makes the line calls below store their
    // figures instead of drawing them.
    outerPath.swap(path_);
    std::swap(outerPoints, pathPoints_);
    pathOpen_ = true;
    newFigure_ = true;
  }
  const size_t n = std::min(points.size(), types.size());
  for (size_t i = 0; i < n; ++i) {
    const uint8_t type = types[i] & static_cast<uint8_t>(~kPtCloseFigure);
    bool close = (types[i] & kPtCloseFigure) != 0;
    if (type == kPtMoveTo) {
      MoveTo(points[i]);
      close = false;
    } else if (type == kPtLineTo) {
      LineTo(points[i]);
    } else if (type == kPtBezierTo && i + 2 < n && (types[i + 1] & ~kPtCloseFigure) == kPtBezierTo &&
               (types[i + 2] & ~kPtCloseFigure) == kPtBezierTo) {
      PolyBezierTo(points.subspan(i, 3));
      close = (types[i + 2] & kPtCloseFigure) != 0;
      i += 2;
    } else {
      break;  // a malformed run ends the record
    }
    if (close) CloseFigure();
  }
  if (immediate) {
    pathOpen_ = false;
    std::vector<Figure> drawn;
    // The outer path and its count go back in place before drawing. Figures gathered ahead of a
    // malformed entry are still stroked.
    drawn.swap(path_);
    path_.swap(outerPath);
    pathPoints_ = outerPoints;
    newFigure_ = true;
    DrawFigures(drawn, true, false);
  }
}

// ---- Shapes ----

void Playback::Rectangle(PointD a, PointD b) {
  Rect box;
  if (!InPath() && AxisAlignedBox(a, b, true, &box)) {
    if (Prepare(true, true, false) && Afford(box)) dc_.Rectangle(box.left, box.top, box.right, box.bottom);
    return;
  }
  // Inside a path, or when the transform turns or shears, the rectangle becomes a polygon of its
  // four transformed corners.
  const PointD corners[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
  AddFigures({{ToDevice(corners), true}}, true);
}

void Playback::RoundRect(PointD a, PointD b, PointD corner) {
  Rect box;
  if (!InPath() && AxisAlignedBox(a, b, false, &box)) {
    // The corner is a size and not a place, so it is transformed without the offset; mirroring can
    // make it negative, hence the absolute values below.
    const PointD size = total_.ApplyVector(corner);
    if (Prepare(true, true, false) && Afford(box)) {
      dc_.RoundRect(box.left, box.top, box.right, box.bottom, std::abs(DevicePixel(size.x)),
                    std::abs(DevicePixel(size.y)));
    }
    return;
  }
  AddFigures({RoundRectFigure(a, b, corner)}, true);
}

void Playback::Ellipse(PointD a, PointD b) {
  Rect box;
  if (!InPath() && AxisAlignedBox(a, b, false, &box)) {
    if (Prepare(true, true, false) && Afford(box)) dc_.Ellipse(box.left, box.top, box.right, box.bottom);
    return;
  }
  AddFigures({EllipseFigure(a, b)}, true);
}

void Playback::Arc(PointD a, PointD b, PointD start, PointD end, ArcShape shape) {
  const EllipseArc arc = EllipseArc::FromRays(a.x, a.y, b.x, b.y, start, end, ArcCounterClockwiseInLogical());
  Rect box;
  // Only a plain arc can use the device's own call: the closed shapes need filling, and an arc-to
  // has to join the current position.
  if (shape == ArcShape::kArc && !InPath() && AxisAlignedBox(a, b, false, &box)) {
    // Only the rays' directions count: far points are brought near the centre.
    const PointD centre = ToDevice(arc.centre);
    // Reaching past the longer side keeps a shortened ray outside the ellipse. For a box of 100 by
    // 40 the reach is 102, and a point 600 right and 800 down from the centre moves to 61.2 and
    // 81.6, in the same direction.
    const double reach = static_cast<double>(std::max(std::abs(box.Width()), std::abs(box.Height()))) + 2;
    auto near = [&](PointD p) {
      const PointD d = ToDevice(p);
      const double length = std::hypot(d.x - centre.x, d.y - centre.y);
      if (!std::isfinite(length)) return centre;
      return length <= reach ? d : PointD{centre.x + (d.x - centre.x) * reach / length, centre.y + (d.y - centre.y) * reach / length};
    };
    const std::vector<PointD> rays = {near(start), near(end)};
    if (Finite(rays) && Prepare(true, false, false) && Afford(box)) {
      const bool forward = DeviceArcCounterClockwise();
      // When the device direction is the opposite one, the ends are swapped: the same curve is
      // then traced from its end to its start.
      const Point s = DevicePoint(rays[forward ? 0 : 1]), e = DevicePoint(rays[forward ? 1 : 0]);
      dc_.Arc(box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
    }
    return;
  }
  Figure figure{{}, shape != ArcShape::kArc && shape != ArcShape::kArcTo};
  // Starting at the centre makes the first edge and the closing edge the two straight sides of the
  // pie.
  if (shape == ArcShape::kPie) figure.points.push_back(ToDevice(arc.centre));
  FlattenArc(arc, total_, figure.points, kMaxShapePoints);
  switch (shape) {
    case ArcShape::kArcTo:
      // Joining the arc to the current position also draws the straight line that leads to its
      // start.
      ContinueFigure(std::move(figure.points));
      state_.position = arc.EndPoint();
      return;
    case ArcShape::kArc: AddFigures({std::move(figure)}, false); return;
    default: AddFigures({std::move(figure)}, true); return;
  }
}

void Playback::AngleArc(PointD centre, double radius, double startDegrees, double sweepDegrees) {
  if (!std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || !std::isfinite(radius)) return;
  constexpr double kRadians = std::numbers::pi / 180;
  // Further turns would only retrace the circle. The start angle is reduced as well: 750 degrees
  // becomes 30, the same direction.
  const double sweep = std::clamp(sweepDegrees, -360.0, 360.0);
  const EllipseArc arc{centre, radius, radius, std::fmod(startDegrees, 360.0) * kRadians, sweep * kRadians};
  std::vector<PointD> points;
  FlattenArc(arc, total_, points, kMaxShapePoints);
  ContinueFigure(std::move(points));
  state_.position = arc.EndPoint();
}

void Playback::SetPixel(PointD p, ColorRef color) {
  if (InPath() || !Prepare(false, false, false)) return;
  const PointD device = ToDevice(p);
  if (!FitsDevice({device})) return;
  const Point pixel = DevicePoint(device);
  if (Afford({pixel.x, pixel.y, pixel.x, pixel.y})) dc_.SetPixelV(pixel.x, pixel.y, color);
}

void Playback::PatBlt(PointD origin, PointD size, uint32_t rop) {
  if (InPath() || !Prepare(false, true, false)) return;
  Rect area = DeviceBox(origin, {origin.x + size.x, origin.y + size.y});
  // Only the part within the clip's bounds is charged and painted.
  area = area.Intersected(effectiveClip_.Bounds());
  if (area.IsEmpty() || !Afford(area)) return;
  dc_.PatBlt(area.left, area.top, static_cast<int32_t>(area.Width()), static_cast<int32_t>(area.Height()), rop);
}

void Playback::FillRegion(std::span<const Rect> frameRects, std::optional<uint32_t> brushIndex) {
  // The work is charged by the number of rectangles before the region is built from them.
  if (InPath() || !Spend(ClipWork(frameRects.size()))) return;
  const MetaBrush selected = state_.brush;
  if (brushIndex) {
    if (*brushIndex >= objects_.size() || objects_[*brushIndex].kind != MetaObjectKind::kBrush) return;
    // The given brush stands in for the selected one just for this call, so that Prepare realizes
    // it. The check above returns before the change, and the end of the method puts the selected
    // brush back whether or not anything was painted.
    state_.brush = objects_[*brushIndex].brush;
  }
  ClipRegion region = FrameRegion(frameRects);
  region.Intersect(effectiveClip_.Bounds());
  if (Prepare(false, true, false)) {
    for (const Rect& r : region.rects()) {
      if (Afford(r)) dc_.PatBlt(r.left, r.top, static_cast<int32_t>(r.Width()), static_cast<int32_t>(r.Height()), kPatCopy);
    }
  }
  state_.brush = selected;
}

// ---- Paths ----

void Playback::BeginPath() {
  // Any earlier path is discarded, even one finished but not yet drawn. The current position
  // stays, and the first line starts from it.
  path_.clear();
  pathPoints_ = 0;
  pathOpen_ = true;
  pathDone_ = false;
  newFigure_ = true;
}

void Playback::EndPath() {
  // Without an open path nothing changes, so a finished path stays ready for drawing.
  if (!pathOpen_) return;
  pathOpen_ = false;
  pathDone_ = true;
}

void Playback::AbortPath() {
  path_.clear();
  pathPoints_ = 0;
  pathOpen_ = pathDone_ = false;
}

void Playback::CloseFigure() {
  // A set newFigure_ means that the last stored figure has already ended, for example by a move,
  // so it must not be closed now.
  if (!pathOpen_ || path_.empty() || path_.back().closed || newFigure_) return;
  path_.back().closed = true;
  newFigure_ = true;
}

void Playback::FillPath() {
  if (!pathDone_) return;
  // Filling does not look at the closed flag: open figures are filled as if their ends were
  // joined.
  DrawFigures(path_, false, true);
  // Drawing uses up the path, so a second call without a new path does nothing.
  AbortPath();
}

void Playback::StrokePath() {
  if (!pathDone_) return;
  // Here the closed flag counts: only closed figures get the edge from their last point back to
  // the first.
  DrawFigures(path_, true, false);
  AbortPath();
}

void Playback::StrokeAndFillPath() {
  if (!pathDone_) return;
  // The outline is drawn by the polygon calls, so open figures get a closing edge too, unlike in
  // StrokePath.
  DrawFigures(path_, true, true);
  AbortPath();
}

}  // namespace kv
