/*
 * Keeps a metafile's graphics state apart from the Dc and brings the Dc in line when something is
 * to be drawn. Records change state_; a change of mapping then has to rebuild total_ through
 * UpdateTransform, and a change of clip goes through SetMetaClip, which rebuilds effectiveClip_
 * and marks it dirty. Prepare hands the clip, the modes and the requested pen, brush and font to
 * the Dc, skipping what it already has. Costly steps are paid for through Spend before they run,
 * and one refused payment empties the budget for the rest of the playback.
 */
#include "platform/metafile/playback.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/playback_units.h"

namespace kv {

namespace {

// Logical units per millimetre of the fixed metric mapping modes.
double UnitsPerMm(int32_t mode) {
  switch (mode) {
    case kMmLoMetric: return 10;
    case kMmHiMetric: return 100;
    // An inch is 25.4 mm, so 100 units per inch come to about 3.94 per millimetre.
    case kMmLoEnglish: return 100 / 25.4;
    case kMmHiEnglish: return 1000 / 25.4;
    case kMmTwips: return 1440 / 25.4;
    // Zero means no fixed scale: SetMapMode tests for a positive result and sorts out the
    // remaining modes itself.
    default: return 0;
  }
}

// How far beyond the clip shapes reach the device uncut: lines starting
// within it keep their dash pattern exactly.
constexpr double kGuardMargin = 1024;

// Window extents are divisors in UpdateTransform, so a zero must not get in. Negative extents
// pass, as they mirror an axis.
bool UsableExtent(PointD e) { return e.x != 0 && e.y != 0 && std::isfinite(e.x) && std::isfinite(e.y); }

// Stock objects as the metafile sees them.
constexpr uint32_t kStockWhiteBrushId = 0, kStockLtGrayBrushId = 1, kStockGrayBrushId = 2, kStockDkGrayBrushId = 3,
                   kStockBlackBrushId = 4, kStockNullBrushId = 5, kStockWhitePenId = 6, kStockBlackPenId = 7,
                   kStockNullPenId = 8, kStockFirstFontId = 10, kStockLastFontId = 17, kStockDcBrushId = 18,
                   kStockDcPenId = 19;

// Two regions that have no pixel in common, as one.
ClipRegion Joined(const ClipRegion& a, const ClipRegion& b) {
  // The lists are simply appended, so the caller takes out the overlap first, as SelectClipRegion
  // does with SubtractPaid.
  std::vector<Rect> rects(a.rects().begin(), a.rects().end());
  rects.insert(rects.end(), b.rects().begin(), b.rects().end());
  return ClipRegion::FromRects(rects);
}

}  // namespace

// The base clip reaches the Dc with the first Prepare, because clipDirty_ starts out true.
Playback::Playback(Dc& dc, const PlaybackFrame& frame, const ClipRegion& base)
    : dc_(dc), frame_(frame), base_(base), effectiveClip_(base) {
  // Comes before the map mode and origins change, so that the destructor's RestoreDC undoes those
  // changes too.
  savedDepth_ = dc_.SaveDC();
  dc_.SetMapMode(kMmText);
  dc_.SetWindowOrg(0, 0);
  dc_.SetViewportOrg(0, 0);
  const Rect bounds = base_.Bounds();
  // A clip of 800 by 600 gives 480000 * 256 = 122880000 units of work; one of 100 by 100 is raised
  // to the floor of 262144 pixels and gets 67108864.
  workLeft_ = kPaintedClipAreas * std::max(kBudgetAreaFloor, static_cast<double>(bounds.Width()) * bounds.Height());
  if (frame_.windowFrame) {
    // With the window equal to the frame, the page mapping starts as the identity until a record
    // moves or resizes the window.
    state_.page.windowOrg = frame_.frameOrg;
    state_.page.windowExt = frame_.frameExt;
  }
  UpdateTransform();
}

Playback::~Playback() {
  // Restoring first takes the playback's own objects out of the Dc, so none of them is still
  // selected when it is deleted.
  dc_.RestoreDC(savedDepth_);
  for (GdiObject* made : {&penObject_, &brushObject_, &fontObject_}) {
    if (*made) dc_.DeleteObject(*made);
  }
}

// ---- Object table ----

void Playback::SetObjectTableSize(uint32_t entries) {
  // Objects stored so far are dropped. The table itself grows only in StoreObject, so a large
  // declared size does not allocate that many entries in objects_.
  objectTableSize_ = std::min(entries, kMaxMetafileObjects);
  objects_.clear();
  freeSlots_.Reset(objectTableSize_);
}

bool Playback::StoreObject(uint32_t index, const MetaObject& object) {
  // The work is charged even when the index is refused, so records with bad indices use up the
  // budget as well. The index check also bounds the resize below.
  if (!Spend(kWorkPerObject) || index >= objectTableSize_) return false;
  if (index >= objects_.size()) objects_.resize(index + 1);
  objects_[index] = object;
  freeSlots_.Take(index);
  return true;
}

std::optional<uint32_t> Playback::FirstFreeObject() const { return freeSlots_.LowestFree(); }

void Playback::SelectObject(uint32_t index) {
  if ((index & kStockObjectFlag) != 0) {
    // The flag is stripped to get the id: 0x80000005 selects stock object 5, the null brush.
    SelectStockObject(index & ~kStockObjectFlag);
    return;
  }
  // The table may be shorter than its declared size; an index nothing was stored at leaves the
  // selection alone.
  if (index >= objects_.size()) return;
  const MetaObject& object = objects_[index];
  switch (object.kind) {
    case MetaObjectKind::kPen: state_.pen = object.pen; break;
    case MetaObjectKind::kBrush: state_.brush = object.brush; break;
    case MetaObjectKind::kFont:
      state_.font = object.font;
      // Without this RealizeFont would go on using the stock font and ignore the one just
      // selected.
      state_.stockFont = false;
      break;
    default: break;
  }
}

void Playback::SelectStockObject(uint32_t id) {
  auto brush = [this](int32_t style, ColorRef color) { state_.brush = {style, 0, color}; };
  // Width 0 and cosmetic: stock pens stay one pixel wide under whatever mapping is in force.
  auto pen = [this](int32_t style, ColorRef color) { state_.pen = {style, 0, true, color}; };
  switch (id) {
    case kStockWhiteBrushId: brush(kBrushSolid, 0xFFFFFF); break;
    case kStockLtGrayBrushId: brush(kBrushSolid, 0xC0C0C0); break;
    case kStockGrayBrushId: brush(kBrushSolid, 0x808080); break;
    case kStockDkGrayBrushId: brush(kBrushSolid, 0x404040); break;
    case kStockBlackBrushId: brush(kBrushSolid, 0x000000); break;
    case kStockNullBrushId: brush(kBrushNull, 0); break;
    case kStockDcBrushId: brush(kBrushSolid, 0xFFFFFF); break;
    case kStockWhitePenId: pen(kPenSolid, 0xFFFFFF); break;
    case kStockBlackPenId:
    case kStockDcPenId: pen(kPenSolid, 0x000000); break;
    case kStockNullPenId: pen(kPenNull, 0); break;
    default:
      // Only a flag is kept, not the id asked for: RealizeFont selects the system stock font for
      // this whole range.
      if (id >= kStockFirstFontId && id <= kStockLastFontId) state_.stockFont = true;
      break;
  }
}

void Playback::DeleteObject(uint32_t index) {
  // What is selected stays in use: the state holds its own copy.
  if (index >= objects_.size()) return;
  // The entry is cleared in place, because erasing it would shift the indices of the objects
  // behind it.
  objects_[index] = MetaObject{};
  freeSlots_.Release(index);
}

// ---- Attributes ----

void Playback::SetBkMode(int32_t mode) {
  // An unknown value leaves the mode as it was, here and in the next two setters.
  if (mode == kBkTransparent || mode == kBkOpaque) state_.bkMode = mode;
}

void Playback::SetRop2(int32_t rop) {
  if (rop >= kRop2Black && rop <= kRop2White) state_.rop2 = rop;
}

void Playback::SetPolyFillMode(int32_t mode) {
  if (mode == kFillAlternate || mode == kFillWinding) state_.polyFillMode = mode;
}

// ---- Mapping ----

void Playback::UpdateTransform() {
  const PageMapping& page = state_.page;
  Affine pageMap;
  if (frame_.windowFrame) {
    const double sx = frame_.frameExt.x / page.windowExt.x;
    const double sy = frame_.frameExt.y / page.windowExt.y;
    // With a frame from 0 to 1000 and a window at 100 of extent 500, sx is 2 and the offset -200,
    // so logical 100 lands on 0 and 600 on 1000.
    pageMap = Affine::Scale(sx, sy, frame_.frameOrg.x - page.windowOrg.x * sx, frame_.frameOrg.y - page.windowOrg.y * sy);
  } else {
    const double sx = page.viewportExt.x / page.windowExt.x;
    const double sy = page.viewportExt.y / page.windowExt.y;
    // The offset makes the window origin land on the viewport origin: origins 10 and 20 at scale
    // 0.5 give 20 - 5 = 15, and 10 maps to 5 + 15 = 20.
    pageMap = Affine::Scale(sx, sy, page.viewportOrg.x - page.windowOrg.x * sx, page.viewportOrg.y - page.windowOrg.y * sy);
  }
  // Read from the inside out: the world transform acts first, then the page, then the frame.
  // Extreme values can still make the product non-finite, which Prepare checks before drawing.
  total_ = frame_.frameToDevice.After(pageMap.After(state_.world));
}

void Playback::FixIsotropicExtents() {
  PageMapping& page = state_.page;
  if (page.mode != kMmIsotropic) return;
  const double sx = std::abs(page.viewportExt.x / page.windowExt.x);
  const double sy = std::abs(page.viewportExt.y / page.windowExt.y);
  // The smaller scale wins, so the viewport only shrinks: a 100 by 100 window on a 400 by 200
  // viewport has scales 4 and 2, and the viewport becomes 200 by 200. copysign keeps a mirrored
  // axis mirrored.
  const double s = std::min(sx, sy);
  page.viewportExt.x = std::copysign(std::abs(page.windowExt.x) * s, page.viewportExt.x);
  page.viewportExt.y = std::copysign(std::abs(page.windowExt.y) * s, page.viewportExt.y);
}

void Playback::SetMapMode(int32_t mode) {
  if (frame_.windowFrame) return;  // a Windows metafile's window always maps onto its frame
  PageMapping& page = state_.page;
  if (mode == kMmText) {
    page.windowExt = page.viewportExt = {1, 1};
  } else if (const double units = UnitsPerMm(mode); units > 0) {
    page.windowExt = {units, units};
    // Window and viewport extents both stand for one millimetre, and the minus sign makes logical
    // y run upward. At 96 pixels per inch, 100 units of kMmLoMetric are 10 mm, about 37.8 pixels.
    page.viewportExt = {frame_.pixelsPerMmX, -frame_.pixelsPerMmY};
  } else if (mode != kMmIsotropic && mode != kMmAnisotropic) {
    return;
  }
  // Set before the call below, which does nothing unless the mode is already isotropic. The
  // isotropic and anisotropic modes start from the extents the previous mode left.
  page.mode = mode;
  FixIsotropicExtents();
  UpdateTransform();
}

void Playback::SetWindowOrg(PointD origin) {
  state_.page.windowOrg = origin;
  UpdateTransform();
}

void Playback::SetViewportOrg(PointD origin) {
  if (frame_.windowFrame) return;
  state_.page.viewportOrg = origin;
  UpdateTransform();
}

void Playback::OffsetWindowOrg(PointD by) {
  SetWindowOrg({state_.page.windowOrg.x + by.x, state_.page.windowOrg.y + by.y});
}

void Playback::SetWindowExt(PointD extent) {
  const int32_t mode = state_.page.mode;
  if (!UsableExtent(extent)) return;
  // Fixed modes own their extents. A window frame is exempt because SetMapMode ignores it, so its
  // mode never becomes one of these two.
  if (!frame_.windowFrame && mode != kMmIsotropic && mode != kMmAnisotropic) return;
  state_.page.windowExt = extent;
  FixIsotropicExtents();
  UpdateTransform();
}

void Playback::SetViewportExt(PointD extent) {
  const int32_t mode = state_.page.mode;
  if (frame_.windowFrame || !UsableExtent(extent) || (mode != kMmIsotropic && mode != kMmAnisotropic)) return;
  state_.page.viewportExt = extent;
  FixIsotropicExtents();
  UpdateTransform();
}

void Playback::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  // A zero numerator yields a zero extent, which SetWindowExt refuses, leaving the old one in
  // force.
  SetWindowExt({state_.page.windowExt.x * xNum / xDenom, state_.page.windowExt.y * yNum / yDenom});
}

void Playback::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom) {
  if (xDenom == 0 || yDenom == 0) return;
  SetViewportExt({state_.page.viewportExt.x * xNum / xDenom, state_.page.viewportExt.y * yNum / yDenom});
}

void Playback::SetWorldTransform(const Affine& transform) {
  if (!transform.IsFinite()) return;
  state_.world = transform;
  UpdateTransform();
}

void Playback::ModifyWorldTransform(const Affine& transform, uint32_t mode) {
  if (!transform.IsFinite()) return;
  switch (mode) {
    case kMwtIdentity: state_.world = Affine{}; break;
    // Left: the new transform acts on points before the old world; right: after it. With a world
    // that doubles and a new shift by 10, x = 1 becomes 22 by left and 12 by right.
    case kMwtLeftMultiply: state_.world = state_.world.After(transform); break;
    case kMwtRightMultiply: state_.world = transform.After(state_.world); break;
    case kMwtSet: state_.world = transform; break;
    default: return;
  }
  UpdateTransform();
}

bool Playback::ArcCounterClockwiseInLogical() const {
  // The advanced graphics mode traces arcs in logical space and lets the
  // mapping turn them; the compatible mode keeps their direction on the device.
  if (dc_.GetGraphicsMode() == kGmAdvanced) return state_.arcCounterClockwise;
  // A negative determinant means the mapping mirrors, so the direction is reversed beforehand to
  // come out as asked on the device.
  return state_.arcCounterClockwise != (total_.Determinant() < 0);
}

bool Playback::DeviceArcCounterClockwise() const {
  // In the compatible mode the two reversals cancel and the requested direction remains; in the
  // advanced mode a mirroring mapping turns it round.
  return ArcCounterClockwiseInLogical() != (total_.Determinant() < 0);
}

std::vector<PointD> Playback::ToDevice(std::span<const PointD> logical) const {
  std::vector<PointD> out;
  out.reserve(logical.size());
  for (const PointD& p : logical) out.push_back(total_.Apply(p));
  return out;
}

// ---- Saved states ----

void Playback::SaveDC() {
  // A save beyond the depth limit or the budget is dropped silently, so a later relative restore
  // counts from the last state that was kept.
  if (saved_.size() < kMaxMetafileSaveDepth && Spend(ClipWork(state_.metaClip))) saved_.push_back(state_);
}

void Playback::RestoreDC(int32_t level) {
  const auto depth = static_cast<int64_t>(saved_.size());
  // With three states saved, -1 gives index 2, 1 gives index 0, and -4 gives -1, which is refused.
  const int64_t index = level > 0 ? int64_t{level} - 1 : depth + level;
  if (level == 0 || index < 0 || index >= depth) return;
  if (!Spend(ClipWork(saved_[static_cast<size_t>(index)].metaClip))) return;
  state_ = saved_[static_cast<size_t>(index)];
  // The restored state and those saved after it go, so a state can be restored only once.
  saved_.resize(static_cast<size_t>(index));
  UpdateTransform();
  // total_ and effectiveClip_ are derived and not part of State, so both are rebuilt after it is
  // replaced.
  SetMetaClip(state_.metaClip);
}

// ---- Clipping ----

double Playback::ClipWork(size_t rects) { return kWorkPerClipRect * static_cast<double>(rects + 1); }
double Playback::ClipWork(const ClipRegion& clip) { return ClipWork(clip.rects().size()); }
// No clip counts as zero rectangles and still costs 16, since one is added; three rectangles cost
// 16 * 4 = 64.
double Playback::ClipWork(const std::optional<ClipRegion>& clip) { return clip ? ClipWork(*clip) : ClipWork(0); }


void Playback::SetMetaClip(std::optional<ClipRegion> clip) {
  if (clip && clip->rects().size() > kMaxClipRects) return;  // too fragmented: the clip stays as it was
  // The intersection below pairs the clip's rectangles with the base's, so the price is a product:
  // 99 rectangles against a base of one cost 16 * 100 * 2 = 3200.
  if (!Spend(ClipWork(clip) * static_cast<double>(base_.rects().size() + 1))) return;
  state_.metaClip = std::move(clip);
  // Starts again from the base, because intersecting the previous result could never widen the
  // clip.
  effectiveClip_ = base_;
  if (state_.metaClip) effectiveClip_.Intersect(*state_.metaClip);
  // The Dc gets the region in the next Prepare, so a run of clip records sends it just the last
  // one.
  clipDirty_ = true;
}

Rect Playback::DeviceBox(PointD a, PointD b) const {
  // The world transform may rotate, so two corners are not enough. A turned rectangle yields its
  // upright bounding box.
  const PointD corners[4] = {ToDevice(a), ToDevice({b.x, a.y}), ToDevice(b), ToDevice({a.x, b.y})};
  double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
  for (const PointD& c : corners) {
    left = std::min(left, c.x), right = std::max(right, c.x);
    top = std::min(top, c.y), bottom = std::max(bottom, c.y);
  }
  return {DevicePixel(left), DevicePixel(top), DevicePixel(right), DevicePixel(bottom)};
}

ClipRegion Playback::FrameRegion(std::span<const Rect> frameRects) const {
  std::vector<Rect> rects;
  for (const Rect& r : frameRects) {
    // Region rectangles are already in frame units, so the world and page mappings are left out.
    const PointD a = frame_.frameToDevice.Apply({static_cast<double>(r.left), static_cast<double>(r.top)});
    const PointD b = frame_.frameToDevice.Apply({static_cast<double>(r.right), static_cast<double>(r.bottom)});
    rects.push_back({DevicePixel(a.x), DevicePixel(a.y), DevicePixel(b.x), DevicePixel(b.y)});
  }
  return ClipRegion::FromRects(rects);
}

// The base's bounds can stand in for the base itself, because SetMetaClip intersects with base_
// anyway.
ClipRegion Playback::CurrentClip() const { return state_.metaClip ? *state_.metaClip : ClipRegion(base_.Bounds()); }

void Playback::IntersectClipRect(PointD a, PointD b) {
  ClipRegion clip = CurrentClip();
  if (!Spend(ClipWork(clip))) return;
  // The rectangle becomes device pixels here, so later mapping changes do not move the clip.
  clip.Intersect(DeviceBox(a, b));
  SetMetaClip(std::move(clip));
}

void Playback::ExcludeClipRect(PointD a, PointD b) {
  ClipRegion clip = CurrentClip();
  if (!Spend(ClipWork(clip))) return;
  // Cutting a hole can split one rectangle into several, so the region may grow with each
  // exclusion.
  clip.Subtract(DeviceBox(a, b));
  SetMetaClip(std::move(clip));
}

// Rectangle by rectangle, each step paid for; pieces beyond kMaxClipRects
// give up as a result of that many would.
bool Playback::SubtractPaid(ClipRegion& from, const ClipRegion& cut) {
  for (const Rect& r : cut.rects()) {
    // Priced anew in each round, since the cuts before may have split the region further.
    if (!Spend(ClipWork(from))) return false;
    from.Subtract(r);
    if (from.rects().size() > kMaxClipRects) return false;
  }
  return true;
}

bool Playback::IntersectPaid(ClipRegion& region, const ClipRegion& other) {
  std::vector<Rect> common;
  for (const Rect& mine : region.rects()) {
    if (!Spend(ClipWork(other))) return false;
    // Each rectangle needs a fresh copy; cutting one copy repeatedly would leave only what all of
    // them share.
    ClipRegion part = other;
    part.Intersect(mine);
    common.insert(common.end(), part.rects().begin(), part.rects().end());
    if (common.size() > kMaxClipRects) return false;
  }
  region = ClipRegion::FromRects(common);
  return true;
}

void Playback::SelectClipRegion(std::span<const Rect> frameRects, uint32_t mode) {
  if (!Spend(ClipWork(frameRects.size()))) return;
  const ClipRegion region = FrameRegion(frameRects);
  ClipRegion current = CurrentClip();
  switch (mode) {
    // An empty region clips everything away, unlike ResetClip, which leaves the base in force.
    case kRgnCopy: SetMetaClip(region); return;
    case kRgnAnd:
      if (!IntersectPaid(current, region)) return;
      break;
    case kRgnOr: {
      ClipRegion added = region;
      // Only the part outside the current clip is added: with 0 to 10 in force and 5 to 15
      // selected, 10 to 15 is joined on.
      if (!SubtractPaid(added, current)) return;
      current = Joined(current, added);
      break;
    }
    case kRgnDiff:
      if (!SubtractPaid(current, region)) return;
      break;
    case kRgnXor: {
      ClipRegion outside = region;
      // The order matters: outside must be cut by the current clip before that is cut itself. For
      // 0 to 10 and 5 to 15 this leaves 10 to 15 and 0 to 5.
      if (!SubtractPaid(outside, current) || !SubtractPaid(current, region)) return;
      current = Joined(current, outside);
      break;
    }
    default: return;
  }
  SetMetaClip(std::move(current));
}

void Playback::ResetClip() { SetMetaClip(std::nullopt); }

void Playback::OffsetClipRegion(PointD by) {
  if (!state_.metaClip || !Spend(ClipWork(state_.metaClip))) return;
  // An offset is a distance, so it is mapped as a vector, without the translation.
  const PointD d = total_.ApplyVector(by);
  ClipRegion moved = *state_.metaClip;
  moved.Offset(DevicePixel(d.x), DevicePixel(d.y));
  SetMetaClip(std::move(moved));
}

// ---- Bringing the Dc in line ----

BoxD Playback::GuardBox() const {
  const Rect bounds = effectiveClip_.Bounds();
  // The pen's width is added because a thick line lying outside the clip can still reach into it.
  const double margin = DevicePenWidth(state_.pen) + kGuardMargin;
  return {bounds.left - margin, bounds.top - margin, bounds.right + margin, bounds.bottom + margin};
}

int32_t Playback::DevicePenWidth(const MetaPen& pen) const {
  if (pen.style == kPenNull || pen.cosmetic) return 0;
  const double width = pen.width * total_.ScaleX();
  // A width of 3 at scale 0.4 is 1.2 and becomes a one-pixel pen; at scale 0.6 it is 1.8 and
  // rounds to 2.
  if (!(width >= 1.5)) return 0;  // one pixel (also when not a number)
  // The limits apply before the cast, since a double too large for int32_t must not be converted.
  return static_cast<int32_t>(std::min({std::round(width), double{kMaxPenPixels}, std::round(frame_.maxPenPixels)}));
}

bool Playback::Afford(const Rect& bounds, double work) {
  const Rect inside = bounds.Normalized().Intersected(effectiveClip_.Bounds());
  // A shape missing the clip still counts one pixel. With 99 by 49 inside a one-rectangle clip and
  // no extra work, the total is 5000 + 1024 + 32 = 6056.
  const double area = inside.IsEmpty() ? 1.0 : static_cast<double>(inside.Width() + 1) * (inside.Height() + 1);
  return Spend(area + work + kWorkPerCall + ClipWork(effectiveClip_));
}

double Playback::LinePixels(std::span<const Point> points, bool closed) const {
  // A segment sets no more pixels than the clip is long, each as wide as the pen.
  const Rect& bounds = effectiveClip_.Bounds();
  const double reach = static_cast<double>(std::max(bounds.Width(), bounds.Height()));
  const double width = std::max(1, DevicePenWidth(state_.pen));
  double pixels = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i + 1 == points.size() && !closed) break;
    const Point a = points[i], b = points[(i + 1) % points.size()];
    // The longer axis gives the pixel count of a thin line; 64-bit differences cannot overflow for
    // far-apart points.
    const double length = static_cast<double>(std::max(std::llabs(int64_t{b.x} - a.x), std::llabs(int64_t{b.y} - a.y)));
    // A segment 5000 long in an 800 by 600 clip counts as 800; with a pen 3 wide that is 2400, and
    // 9600 after the line factor.
    pixels += std::min(length, reach) * width;
  }
  return kWorkPerLinePixel * pixels;
}

double Playback::PointWork() const {
  // A line's segments are traced rectangle by rectangle of a clip of several.
  return kWorkPerPoint + (effectiveClip_.rects().size() > 1 ? ClipWork(effectiveClip_) : 0);
}

bool Playback::Spend(double work) {
  if (work > workLeft_) {
    // Emptying the budget makes Exhausted true and keeps later, cheaper requests from slipping
    // through after a costly one was refused.
    workLeft_ = 0;
    return false;
  }
  workLeft_ -= work;
  return true;
}

bool Playback::Reselect(GdiObject object, bool made, GdiObject& slot) {
  if (!object) return false;
  dc_.SelectObject(object);
  // Deleted only after the new object is selected, so the Dc is never left with a deleted one. The
  // slot holds nothing but objects the playback made; a stock object leaves it empty.
  if (slot) dc_.DeleteObject(slot);
  slot = made ? object : GdiObject{};
  return true;
}

void Playback::RealizePen(const MetaPen& pen) {
  // Null pens share one key whatever their colour and width, so switching between them does not
  // touch the Dc.
  const PenKey key = pen.style == kPenNull ? PenKey{kPenNull, 0, 0}
                                            : PenKey{pen.style, DevicePenWidth(pen), ColorBits(pen.color)};
  if (realizedPen_ == key) return;
  int32_t stock = -1;
  if (key == PenKey{kPenNull, 0, 0}) stock = kStockNullPen;
  if (key == PenKey{kPenSolid, 0, 0}) stock = kStockBlackPen;
  if (key == PenKey{kPenSolid, 0, 0xFFFFFF}) stock = kStockWhitePen;
  const GdiObject object = stock >= 0 ? dc_.GetStockObject(stock) : dc_.CreatePen(key.style, key.width, key.color);
  // After a failed creation the Dc keeps its old pen and the key is forgotten, so the next call
  // tries again.
  realizedPen_ = Reselect(object, stock < 0, penObject_) ? std::optional(key) : std::nullopt;
}

void Playback::RealizeBrush(const MetaBrush& brush) {
  // Fields that do not affect the drawing are zeroed, so brushes that look the same compare equal.
  const BrushDesc key{brush.style, brush.style == kBrushHatched ? brush.hatch : 0,
                      brush.style == kBrushNull ? 0 : ColorBits(brush.color)};
  if (realizedBrush_ == key) return;
  int32_t stock = -1;
  if (key.style == kBrushNull) stock = kStockNullBrush;
  if (key == BrushDesc{kBrushSolid, 0, 0xFFFFFF}) stock = kStockWhiteBrush;
  if (key == BrushDesc{kBrushSolid, 0, 0}) stock = kStockBlackBrush;
  GdiObject object;
  if (stock >= 0) {
    object = dc_.GetStockObject(stock);
  } else {
    object = key.style == kBrushHatched ? dc_.CreateHatchBrush(key.hatch, key.color) : dc_.CreateSolidBrush(key.color);
  }
  realizedBrush_ = Reselect(object, stock < 0, brushObject_) ? std::optional(key) : std::nullopt;
}

bool Playback::RealizeFont() {
  const bool stock = state_.stockFont;
  const LogFont device = stock ? LogFont{} : DeviceFontOf(state_.font, total_);
  // Compared as device fonts, so a changed mapping that alters the result makes a new font even
  // when the logical one is the same.
  if (realizedFont_ && realizedFont_->first == stock &&
      std::memcmp(&realizedFont_->second, &device, sizeof device) == 0) {
    return true;
  }
  // One change costs 524288, so the smallest starting budget of 67108864 covers at most 128 of
  // them.
  if (!Spend(kWorkPerFont)) return false;
  const GdiObject object = stock ? dc_.GetStockObject(kStockSystemFont) : dc_.CreateFontIndirect(device);
  if (Reselect(object, !stock, fontObject_)) {
    realizedFont_.emplace(stock, device);
  } else {
    realizedFont_.reset();
  }
  return true;
}

int32_t Playback::RealizedFontHeight() const {
  constexpr int32_t kStockCell = 16;
  // Falls back to the stock cell also when creating the font failed or its height is 0.
  if (!realizedFont_ || realizedFont_->first || realizedFont_->second.lfHeight == 0) return kStockCell;
  return realizedFont_->second.lfHeight;
}

bool Playback::Prepare(bool pen, bool brush, bool font) {
  // False tells the caller not to draw.
  if (!total_.IsFinite() || effectiveClip_.IsEmpty()) return false;
  if (clipDirty_) {
    // When this cannot be paid, clipDirty_ stays set and the Dc keeps its old clip.
    if (!Spend(ClipWork(effectiveClip_))) return false;
    dc_.SelectClipRgn(&effectiveClip_);
    clipDirty_ = false;
  }
  if (dc_.GetBkMode() != state_.bkMode) dc_.SetBkMode(state_.bkMode);
  if (dc_.GetBkColor() != state_.bkColor) dc_.SetBkColor(state_.bkColor);
  if (dc_.GetROP2() != state_.rop2) dc_.SetROP2(state_.rop2);
  if (dc_.GetPolyFillMode() != state_.polyFillMode) dc_.SetPolyFillMode(state_.polyFillMode);
  // The remembered keys hold only while nothing else selects pens, brushes or fonts into the Dc
  // during the playback.
  if (pen) RealizePen(state_.pen);
  if (brush) RealizeBrush(state_.brush);
  if (font) {
    // Other bits of the record's flags are masked off, as they would make the comparison with the
    // Dc's value fail.
    const uint32_t align = state_.textAlign & (kTaUpdateCp | kTaHorizontalMask | kTaVerticalMask);
    if (dc_.GetTextAlign() != align) dc_.SetTextAlign(align);
    if (dc_.GetTextColor() != state_.textColor) dc_.SetTextColor(state_.textColor);
    if (!RealizeFont()) return false;
  }
  return true;
}

}  // namespace kv
