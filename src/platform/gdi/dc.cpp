#include "platform/gdi/dc.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/core/strings.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/shape_reach.h"

namespace kv {

namespace {

// Handles: stock objects carry the top bit and their id; created objects
// their slot + 1 in the low 20 bits and the slot's generation above, so a
// handle of a deleted object never finds the slot's next tenant.
constexpr uint32_t kStockTag = 0x80000000u;
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr uint32_t kGenerationMask = 0x7FF;
constexpr int32_t kStockCount = 14;

constexpr int32_t kDefaultCellPixels = 16;

int32_t AsArg(uint32_t bits) { return static_cast<int32_t>(bits); }

LogFont SystemFont() {
  LogFont font;
  InitLogFont(font, "System", kDefaultCellPixels);
  font.lfWeight = 700;
  return font;
}

struct StockObject {
  GdiObjectKind kind = GdiObjectKind::kNone;
  PenDesc pen;
  BrushDesc brush;
};

StockObject StockBrush(int32_t style, ColorRef color) { return {GdiObjectKind::kBrush, {}, {style, 0, color}}; }
StockObject StockPen(int32_t style, ColorRef color) { return {GdiObjectKind::kPen, {style, 0, color}, {}}; }

const StockObject& Stock(int32_t id) {
  static const StockObject kTable[kStockCount] = {
      StockBrush(kBrushSolid, 0xFFFFFF), StockBrush(kBrushSolid, 0xC0C0C0), StockBrush(kBrushSolid, 0x808080),
      StockBrush(kBrushSolid, 0x404040), StockBrush(kBrushSolid, 0x000000), StockBrush(kBrushNull, 0),
      StockPen(kPenSolid, 0xFFFFFF),     StockPen(kPenSolid, 0x000000),     StockPen(kPenNull, 0),
      {},                                {},                                {},
      {},                                {GdiObjectKind::kFont, {}, {}},
  };
  static const StockObject kNone;
  return id >= 0 && id < kStockCount ? kTable[id] : kNone;
}

GdiObject StockHandle(int32_t id) { return {kStockTag | static_cast<uint32_t>(id)}; }

bool IsStock(GdiObject handle) { return (handle.value & kStockTag) != 0; }

int32_t StockId(GdiObject handle) { return static_cast<int32_t>(handle.value & ~kStockTag); }

int32_t ClampSum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Sets `field` to `value` when it is valid; the previous value, or 0 when refused.
int32_t SetIfValid(int32_t& field, int32_t value, bool valid) { return valid ? std::exchange(field, value) : 0; }

// A non-zero length never maps to nothing.
int32_t KeepNonZero(int32_t logical, int32_t device) {
  if (logical != 0 && device == 0) return logical < 0 ? -1 : 1;
  return device;
}

}  // namespace

bool DevicePen::IsNull() const { return style == kPenNull; }

Dc::Dc(const DeviceCaps& caps) : caps_(caps) {
  state_.pen = StockHandle(kStockBlackPen);
  state_.brush = StockHandle(kStockWhiteBrush);
  state_.font = StockHandle(kStockSystemFont);
  visible_ = ClipRegion(Rect{0, 0, caps_.widthPixels, caps_.heightPixels});
  UpdateClip();
}

Dc::~Dc() = default;

void Dc::Note(DcOp, std::initializer_list<int32_t>, std::string_view) {}
void Dc::NotePoints(DcOp, std::span<const Point>) {}
void Dc::NoteValues(DcOp, std::span<const int32_t>) {}
bool Dc::MayCreate(GdiObjectKind) { return true; }

// ---- Objects ----

const Dc::Object* Dc::Find(GdiObject handle) const {
  if (!handle || IsStock(handle)) return nullptr;
  const uint32_t slot = (handle.value & kSlotMask) - 1;
  if (slot >= objects_.size()) return nullptr;
  const Object& object = objects_[slot];
  if (object.kind == GdiObjectKind::kNone || object.generation != (handle.value >> kSlotBits)) return nullptr;
  return &object;
}

Dc::Object* Dc::Find(GdiObject handle) { return const_cast<Object*>(std::as_const(*this).Find(handle)); }

GdiObject Dc::Create(bool valid, GdiObjectKind kind, const PenDesc* pen, const BrushDesc* brush, const LogFont* font) {
  if (!valid || !MayCreate(kind)) return {};
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    if (objects_.size() >= kSlotMask) return {};
    slot = static_cast<uint32_t>(objects_.size());
    objects_.emplace_back();
  }
  Object& object = objects_[slot];
  object.kind = kind;
  object.deletePending = false;
  if (pen) object.pen = *pen;
  if (brush) object.brush = *brush;
  if (font) object.font = *font;
  return {static_cast<uint32_t>(object.generation) << kSlotBits | (slot + 1)};
}

GdiObject Dc::CreatePen(int32_t style, int32_t width, ColorRef color) {
  const PenDesc desc{style, width, color};
  const GdiObject pen = Create(style >= kPenSolid && style <= kPenInsideFrame, GdiObjectKind::kPen, &desc, nullptr,
                               nullptr);
  Note(DcOp::kCreatePen, {style, width, AsArg(color), AsArg(pen.value)});
  return pen;
}

GdiObject Dc::CreateSolidBrush(ColorRef color) {
  const BrushDesc desc{kBrushSolid, 0, color};
  const GdiObject brush = Create(true, GdiObjectKind::kBrush, nullptr, &desc, nullptr);
  Note(DcOp::kCreateSolidBrush, {AsArg(color), AsArg(brush.value)});
  return brush;
}

GdiObject Dc::CreateHatchBrush(int32_t hatch, ColorRef color) {
  const BrushDesc desc{kBrushHatched, hatch, color};
  const GdiObject brush = Create(hatch >= kHatchHorizontal && hatch <= kHatchDiagCross, GdiObjectKind::kBrush, nullptr,
                                 &desc, nullptr);
  Note(DcOp::kCreateHatchBrush, {hatch, AsArg(color), AsArg(brush.value)});
  return brush;
}

GdiObject Dc::CreateFontIndirect(const LogFont& font) {
  const GdiObject handle = Create(true, GdiObjectKind::kFont, nullptr, nullptr, &font);
  Note(DcOp::kCreateFontIndirect, {font.lfHeight, font.lfWidth, font.lfEscapement, AsArg(handle.value)},
       std::string_view(font.lfFaceName, BoundedLength(std::span<const char>(font.lfFaceName))));
  return handle;
}

GdiObject Dc::GetStockObject(int32_t stock) {
  const GdiObject handle = Stock(stock).kind == GdiObjectKind::kNone ? GdiObject{} : StockHandle(stock);
  Note(DcOp::kGetStockObject, {stock, AsArg(handle.value)});
  return handle;
}

GdiObject Dc::SelectObject(GdiObject object) {
  GdiObjectKind kind = GdiObjectKind::kNone;
  if (IsStock(object)) {
    kind = Stock(StockId(object)).kind;
  } else if (const Object* found = Find(object); found && !found->deletePending) {
    kind = found->kind;
  }
  GdiObject previous;
  GdiObject* slot = kind == GdiObjectKind::kPen     ? &state_.pen
                    : kind == GdiObjectKind::kBrush ? &state_.brush
                    : kind == GdiObjectKind::kFont  ? &state_.font
                                                    : nullptr;
  if (slot) {
    previous = *slot;
    *slot = object;
    if (!pendingSlots_.empty()) SweepPendingDeletes();
  }
  Note(DcOp::kSelectObject, {AsArg(object.value), AsArg(previous.value)});
  return previous;
}

bool Dc::DeleteObject(GdiObject object) {
  bool deleted = false;
  if (IsStock(object)) {
    deleted = Stock(StockId(object)).kind != GdiObjectKind::kNone;
  } else if (Object* found = Find(object); found && !found->deletePending) {
    const uint32_t slot = (object.value & kSlotMask) - 1;
    if (InUse(object)) {
      found->deletePending = true;
      pendingSlots_.push_back(slot);
    } else {
      Free(slot);
    }
    deleted = true;
  }
  Note(DcOp::kDeleteObject, {AsArg(object.value)});
  return deleted;
}

bool Dc::InUse(GdiObject handle) const {
  auto holds = [handle](const State& s) { return s.pen == handle || s.brush == handle || s.font == handle; };
  return holds(state_) || std::any_of(saved_.begin(), saved_.end(), holds);
}

void Dc::Free(uint32_t slot) {
  Object& object = objects_[slot];
  object.kind = GdiObjectKind::kNone;
  object.deletePending = false;
  object.generation = static_cast<uint16_t>((object.generation + 1) & kGenerationMask);
  freeSlots_.push_back(slot);
}

void Dc::SweepPendingDeletes() {
  std::erase_if(pendingSlots_, [this](uint32_t slot) {
    const GdiObject handle{static_cast<uint32_t>(objects_[slot].generation) << kSlotBits | (slot + 1)};
    if (InUse(handle)) return false;
    Free(slot);
    return true;
  });
}

const PenDesc& Dc::PenOf(GdiObject pen) const {
  static const PenDesc kNoPen;
  if (IsStock(pen)) {
    const StockObject& stock = Stock(StockId(pen));
    return stock.kind == GdiObjectKind::kPen ? stock.pen : kNoPen;
  }
  const Object* found = Find(pen);
  return found && found->kind == GdiObjectKind::kPen ? found->pen : kNoPen;
}

const BrushDesc& Dc::BrushOf(GdiObject brush) const {
  static const BrushDesc kNoBrush;
  if (IsStock(brush)) {
    const StockObject& stock = Stock(StockId(brush));
    return stock.kind == GdiObjectKind::kBrush ? stock.brush : kNoBrush;
  }
  const Object* found = Find(brush);
  return found && found->kind == GdiObjectKind::kBrush ? found->brush : kNoBrush;
}

const LogFont& Dc::FontOf(GdiObject font) const {
  static const LogFont kSystemFont = SystemFont();
  const Object* found = Find(font);
  return found && found->kind == GdiObjectKind::kFont ? found->font : kSystemFont;
}

DevicePen Dc::SelectedDevicePen() const {
  const PenDesc& pen = PenOf(state_.pen);
  DevicePen device;
  device.color = ColorBits(pen.color);
  if (pen.style == kPenNull) {
    device.style = kPenNull;
    device.width = 0;
    return device;
  }
  device.width = std::max(1, std::abs(state_.mapping.WidthToDevice(pen.width)));
  const bool dashed = pen.style >= kPenDash && pen.style <= kPenDashDotDot;
  device.style = dashed && device.width <= 1 ? pen.style : kPenSolid;
  return device;
}

DeviceFont Dc::SelectedDeviceFont() const {
  DeviceFont device;
  device.font = FontOf(state_.font);
  device.font.lfHeight = KeepNonZero(device.font.lfHeight, state_.mapping.HeightToDevice(device.font.lfHeight));
  device.font.lfWidth = KeepNonZero(device.font.lfWidth, state_.mapping.WidthToDevice(device.font.lfWidth));
  device.escapement = state_.mapping.EscapementToDevice(device.font.lfEscapement);
  return device;
}

// ---- Attributes ----

uint32_t Dc::SetTextAlign(uint32_t flags) {
  Note(DcOp::kSetTextAlign, {AsArg(flags)});
  return std::exchange(state_.textAlign, flags);
}

ColorRef Dc::SetTextColor(ColorRef color) {
  Note(DcOp::kSetTextColor, {AsArg(color)});
  return std::exchange(state_.textColor, color);
}

ColorRef Dc::SetBkColor(ColorRef color) {
  Note(DcOp::kSetBkColor, {AsArg(color)});
  return std::exchange(state_.bkColor, color);
}

uint32_t Dc::SetMapperFlags(uint32_t flags) {
  Note(DcOp::kSetMapperFlags, {AsArg(flags)});
  return std::exchange(state_.mapperFlags, flags);
}

int32_t Dc::SetBkMode(int32_t mode) {
  Note(DcOp::kSetBkMode, {mode});
  return SetIfValid(state_.bkMode, mode, mode == kBkTransparent || mode == kBkOpaque);
}

int32_t Dc::SetROP2(int32_t rop) {
  Note(DcOp::kSetROP2, {rop});
  return SetIfValid(state_.rop2, rop, rop >= kRop2Black && rop <= kRop2White);
}

int32_t Dc::SetPolyFillMode(int32_t mode) {
  Note(DcOp::kSetPolyFillMode, {mode});
  return SetIfValid(state_.polyFillMode, mode, mode == kFillAlternate || mode == kFillWinding);
}

int32_t Dc::SetGraphicsMode(int32_t mode) {
  Note(DcOp::kSetGraphicsMode, {mode});
  return SetIfValid(state_.graphicsMode, mode, mode == kGmCompatible || mode == kGmAdvanced);
}

// ---- Mapping ----

int32_t Dc::SetMapMode(int32_t mode) {
  const int32_t previous = state_.mapping.mode();
  const bool set = state_.mapping.SetMode(mode, caps_);
  Note(DcOp::kSetMapMode, {mode});
  return set ? previous : 0;
}

Point Dc::SetWindowOrg(int32_t x, int32_t y) {
  const Point previous = state_.mapping.windowOrg();
  state_.mapping.SetWindowOrg({x, y});
  Note(DcOp::kSetWindowOrg, {x, y});
  return previous;
}

Point Dc::SetViewportOrg(int32_t x, int32_t y) {
  const Point previous = state_.mapping.viewportOrg();
  state_.mapping.SetViewportOrg({x, y});
  Note(DcOp::kSetViewportOrg, {x, y});
  return previous;
}

Size Dc::SetWindowExt(int32_t cx, int32_t cy) {
  const Size previous = state_.mapping.windowExt();
  state_.mapping.SetWindowExt({cx, cy});
  Note(DcOp::kSetWindowExt, {cx, cy});
  return previous;
}

Size Dc::SetViewportExt(int32_t cx, int32_t cy) {
  const Size previous = state_.mapping.viewportExt();
  state_.mapping.SetViewportExt({cx, cy});
  Note(DcOp::kSetViewportExt, {cx, cy});
  return previous;
}

// ---- Saved states ----

int32_t Dc::SaveDC() {
  saved_.push_back(state_);
  const auto depth = static_cast<int32_t>(saved_.size());
  Note(DcOp::kSaveDC, {depth});
  return depth;
}

bool Dc::RestoreDC(int32_t level) {
  const auto depth = static_cast<int64_t>(saved_.size());
  const int64_t index = level > 0 ? level - 1 : depth + level;
  const bool valid = level != 0 && index >= 0 && index < depth;
  if (valid) {
    state_ = saved_[static_cast<size_t>(index)];
    saved_.resize(static_cast<size_t>(index));
    UpdateClip();
    if (!pendingSlots_.empty()) SweepPendingDeletes();
  }
  Note(DcOp::kRestoreDC, {level});
  return valid;
}

// ---- Clipping ----

void Dc::UpdateClip() {
  clip_ = visible_;
  if (state_.hasSelectedClip) clip_.Intersect(state_.selectedClip);
  ++clipRevision_;
}

void Dc::SetVisibleRegion(const ClipRegion& deviceRegion) {
  visible_ = deviceRegion;
  visible_.Intersect(Rect{0, 0, caps_.widthPixels, caps_.heightPixels});
  UpdateClip();
}

int32_t Dc::IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const Rect box = ToDeviceRect(left, top, right, bottom);
  if (state_.hasSelectedClip) {
    state_.selectedClip.Intersect(box);
  } else {
    state_.selectedClip = ClipRegion(box);
    state_.hasSelectedClip = true;
  }
  UpdateClip();
  Note(DcOp::kIntersectClipRect, {left, top, right, bottom});
  return clip_.Kind();
}

int32_t Dc::SelectClipRgn(const ClipRegion* deviceRegion) {
  state_.hasSelectedClip = deviceRegion != nullptr;
  state_.selectedClip = deviceRegion ? *deviceRegion : ClipRegion();
  UpdateClip();
  std::vector<Point> corners;
  for (const Rect& r : state_.selectedClip.rects()) {
    corners.push_back({r.left, r.top});
    corners.push_back({r.right, r.bottom});
  }
  NotePoints(DcOp::kSelectClipRgn, corners);
  return clip_.Kind();
}

int32_t Dc::GetClipBox(Rect& box) {
  const int32_t kind = clip_.Kind();
  box = {};
  if (kind != kNullRegion) {
    const Rect bounds = clip_.Bounds();
    const Point a = DPtoLP({bounds.left, bounds.top});
    const Point b = DPtoLP({bounds.right, bounds.bottom});
    box = Rect{a.x, a.y, b.x, b.y}.Normalized();
  }
  Note(DcOp::kGetClipBox, {box.left, box.top, box.right, box.bottom});
  return kind;
}

bool Dc::RectVisible(const Rect& rect) {
  const Rect box = ToDeviceRect(rect.left, rect.top, rect.right, rect.bottom);
  const bool visible = !box.IsEmpty() && clip_.Intersects(box);
  Note(DcOp::kRectVisible, {rect.left, rect.top, rect.right, rect.bottom, visible ? 1 : 0});
  return visible;
}

// ---- Drawing ----

Rect Dc::ToDeviceRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  const Point a = LPtoDP({left, top});
  const Point b = LPtoDP({right, bottom});
  return Rect{a.x, a.y, b.x, b.y}.Normalized();
}

std::span<const Point> Dc::ToDevicePoints(std::span<const Point> points) {
  devicePoints_.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) devicePoints_[i] = LPtoDP(points[i]);
  return devicePoints_;
}

Point Dc::MoveTo(int32_t x, int32_t y) {
  const Point previous = state_.position;
  state_.position = {x, y};
  Note(DcOp::kMoveTo, {x, y});
  return previous;
}

bool Dc::LineTo(int32_t x, int32_t y) {
  const Point line[2] = {LPtoDP(state_.position), LPtoDP({x, y})};
  state_.position = {x, y};
  Note(DcOp::kLineTo, {x, y});
  DevicePolyline(line, false);
  return true;
}

bool Dc::Polyline(std::span<const Point> points) {
  NotePoints(DcOp::kPolyline, points);
  if (points.size() < 2) return false;
  DevicePolyline(ToDevicePoints(points), false);
  return true;
}

bool Dc::Polygon(std::span<const Point> points) {
  NotePoints(DcOp::kPolygon, points);
  if (points.size() < 2) return false;
  DevicePolygon(ToDevicePoints(points));
  return true;
}

bool Dc::PolyPolygon(std::span<const Point> points, std::span<const int32_t> counts) {
  std::vector<int32_t> values;
  values.reserve(1 + counts.size() + 2 * points.size());
  values.push_back(static_cast<int32_t>(counts.size()));
  values.insert(values.end(), counts.begin(), counts.end());
  for (const Point& p : points) {
    values.push_back(p.x);
    values.push_back(p.y);
  }
  NoteValues(DcOp::kPolyPolygon, values);
  uint64_t used = 0;
  for (const int32_t count : counts) {
    if (count < 2) return false;
    used += static_cast<uint64_t>(count);
  }
  if (counts.empty() || used > points.size()) return false;
  DevicePolyPolygon(ToDevicePoints(points.first(static_cast<size_t>(used))), counts);
  return true;
}

bool Dc::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Note(DcOp::kRectangle, {left, top, right, bottom});
  const Rect box = ToDeviceRect(left, top, right, bottom);
  if (!box.IsEmpty()) DeviceRectangle(box);
  return true;
}

bool Dc::RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height) {
  Note(DcOp::kRoundRect, {left, top, right, bottom, width, height});
  const Rect box = ToDeviceRect(left, top, right, bottom);
  const Size corner{std::abs(state_.mapping.WidthToDevice(width)), std::abs(state_.mapping.HeightToDevice(height))};
  if (box.IsEmpty()) return true;
  const ShapeReach reach = RoundRectReach(box, corner, clip_.Bounds(), SelectedDevicePen().width);
  if (reach == ShapeReach::kCrossing) DeviceRoundRect(box, corner);
  if (reach == ShapeReach::kAroundClip) FillAroundClip();
  return true;
}

bool Dc::Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Note(DcOp::kEllipse, {left, top, right, bottom});
  const Rect box = ToDeviceRect(left, top, right, bottom);
  if (box.IsEmpty()) return true;
  const ShapeReach reach = EllipseReach(box, clip_.Bounds(), SelectedDevicePen().width);
  if (reach == ShapeReach::kCrossing) DeviceEllipse(box);
  if (reach == ShapeReach::kAroundClip) FillAroundClip();
  return true;
}

bool Dc::Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
             int32_t xEnd, int32_t yEnd) {
  Note(DcOp::kArc, {left, top, right, bottom, xStart, yStart, xEnd, yEnd});
  const Rect box = ToDeviceRect(left, top, right, bottom);
  // An arc is an outline: only one crossing the clip can show.
  if (!box.IsEmpty() && EllipseReach(box, clip_.Bounds(), SelectedDevicePen().width) == ShapeReach::kCrossing) {
    DeviceArc(box, LPtoDP({xStart, yStart}), LPtoDP({xEnd, yEnd}));
  }
  return true;
}

void Dc::FillAroundClip() {
  if (SelectedBrushDesc().style == kBrushNull) return;
  // A rectangle so far around the clip that its outline cannot show there.
  const Rect bounds = clip_.Bounds();
  const int32_t reach = SelectedDevicePen().width + 2;
  const int32_t left = ClampSum(bounds.left, -int64_t{reach}), top = ClampSum(bounds.top, -int64_t{reach});
  const int32_t right = ClampSum(bounds.right, reach), bottom = ClampSum(bounds.bottom, reach);
  const Point corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  DevicePolygon(corners);
}

bool Dc::TextOut(int32_t x, int32_t y, std::string_view text) {
  Note(DcOp::kTextOut, {x, y}, text);
  const bool updateCp = (state_.textAlign & kTaUpdateCp) != 0;
  const Point reference = updateCp ? state_.position : Point{x, y};
  DeviceText(LPtoDP(reference), text);
  if (updateCp) {
    const int32_t width = MeasureText(text).cx;
    const uint32_t horizontal = state_.textAlign & kTaHorizontalMask;
    if (horizontal == kTaRight) {
      state_.position.x = ClampSum(state_.position.x, -static_cast<int64_t>(width));
    } else if (horizontal != kTaCenter) {
      state_.position.x = ClampSum(state_.position.x, width);
    }
  }
  return true;
}

bool Dc::SetPixelV(int32_t x, int32_t y, ColorRef color) {
  Note(DcOp::kSetPixelV, {x, y, AsArg(color)});
  DeviceSetPixel(LPtoDP({x, y}), ColorBits(color));
  return true;
}

bool Dc::PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop) {
  Note(DcOp::kPatBlt, {x, y, width, height, AsArg(rop)});
  if (rop != kPatCopy && rop != kPatInvert && rop != kDstInvert && rop != kBlackness && rop != kWhiteness) {
    return false;
  }
  const Rect box = ToDeviceRect(x, y, ClampSum(x, width), ClampSum(y, height));
  if (!box.IsEmpty()) DevicePatBlt(box, rop);
  return true;
}

bool Dc::StretchDib(int32_t x, int32_t y, int32_t width, int32_t height, const DibPixels& bitmap, uint32_t rop) {
  Note(DcOp::kStretchDib, {x, y, width, height, bitmap.width, bitmap.height, AsArg(rop)});
  if ((rop != kSrcCopy && rop != kSrcPaint && rop != kSrcAnd && rop != kSrcInvert) || !bitmap.IsValid()) {
    return false;
  }
  const Point first = LPtoDP({x, y});
  const Point last = LPtoDP({ClampSum(x, width), ClampSum(y, height)});
  const Rect box = Rect{first.x, first.y, last.x, last.y}.Normalized();
  if (!box.IsEmpty()) DeviceStretchDib(box, bitmap, last.x < first.x, last.y < first.y, rop);
  return true;
}

Size Dc::GetTextExtentPoint32(std::string_view text) {
  const Size extent = MeasureText(text);
  Note(DcOp::kGetTextExtentPoint32, {extent.cx, extent.cy}, text);
  return extent;
}

TextMetrics Dc::GetTextMetrics() {
  const TextMetrics metrics = MeasureFont();
  Note(DcOp::kGetTextMetrics, {metrics.tmHeight, metrics.tmAscent, metrics.tmDescent});
  return metrics;
}

}  // namespace kv
