#pragma once
// The state of one metafile playback and the drawing it does on a Dc, shared
// by the enhanced (EMF) and the Windows (WMF) record players.
//
// A point of a record goes through the metafile's world transform, its page
// mapping (window and viewport) and the playback mapping that puts the
// picture's frame onto the target rectangle, straight to device pixels of
// the Dc. The Dc draws in MM_TEXT meanwhile: the playback sets its pens,
// brushes and fonts in device pixels when a shape needs them, so that a
// pen's width and a font's height follow the mapping in force when it draws.
// Clipping is the metafile's own region within the base region (the Dc's
// clip and the target). Curves are flattened here where the Dc has no
// matching call, and shapes reaching far outside the clip are cut first.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/log_font.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/affine.h"
#include "platform/metafile/box_clipping.h"
#include "platform/metafile/dib_decoder.h"
#include "platform/metafile/free_slots.h"

namespace kv {

struct MetaPen {
  int32_t style = kPenSolid;  // kPen*; dashed styles, null, inside frame
  double width = 0;           // logical units; 0 is one pixel
  bool cosmetic = true;       // always one pixel whatever the width
  ColorRef color = 0;
};

struct MetaBrush {
  int32_t style = kBrushSolid;  // kBrushSolid, kBrushNull or kBrushHatched
  int32_t hatch = 0;
  ColorRef color = 0xFFFFFF;
};

enum class MetaObjectKind : uint8_t { kNone, kPen, kBrush, kFont, kOther };

struct MetaObject {
  MetaObjectKind kind = MetaObjectKind::kNone;
  MetaPen pen;
  MetaBrush brush;
  LogFont font{};

  static MetaObject Of(const MetaPen& pen) {
    MetaObject o;
    o.kind = MetaObjectKind::kPen;
    o.pen = pen;
    return o;
  }
  static MetaObject Of(const MetaBrush& brush) {
    MetaObject o;
    o.kind = MetaObjectKind::kBrush;
    o.brush = brush;
    return o;
  }
  static MetaObject Of(const LogFont& font) {
    MetaObject o;
    o.kind = MetaObjectKind::kFont;
    o.font = font;
    return o;
  }
  // A palette or region: it takes a table entry and draws nothing.
  static MetaObject Other() {
    MetaObject o;
    o.kind = MetaObjectKind::kOther;
    return o;
  }
};

// GDI's stock objects as a metafile names them (0x80000000 | id in EMF).
constexpr uint32_t kStockObjectFlag = 0x80000000u;

enum class ArcShape : uint8_t { kArc, kArcTo, kChord, kPie };

// ExtTextOut options.
constexpr uint32_t kEtoOpaque = 0x0002;
constexpr uint32_t kEtoClipped = 0x0004;
constexpr uint32_t kEtoGlyphIndex = 0x0010;

// ExtSelectClipRgn modes.
constexpr uint32_t kRgnAnd = 1;
constexpr uint32_t kRgnOr = 2;
constexpr uint32_t kRgnXor = 3;
constexpr uint32_t kRgnDiff = 4;
constexpr uint32_t kRgnCopy = 5;

// ModifyWorldTransform modes.
constexpr uint32_t kMwtIdentity = 1;
constexpr uint32_t kMwtLeftMultiply = 2;
constexpr uint32_t kMwtRightMultiply = 3;
constexpr uint32_t kMwtSet = 4;

// The picture's frame and its reference device.
struct PlaybackFrame {
  // Frame space (EMF: reference-device pixels; WMF: the logical units of its
  // frame window) to target device pixels.
  Affine frameToDevice;
  // Reference-device pixels per millimetre, for the fixed metric mapping modes.
  double pixelsPerMmX = 96 / 25.4;
  double pixelsPerMmY = 96 / 25.4;
  // Pens are never drawn wider than the target (and kMaxPenPixels): a
  // wider one paints nothing more of the picture, only costs more.
  double maxPenPixels = 1;
  // WMF: the frame window; the page mapping then maps the current window onto it.
  bool windowFrame = false;
  PointD frameOrg;
  PointD frameExt{1, 1};
};

class Playback {
 public:
  // Saves the Dc's state, switches it to MM_TEXT and clips it to `base`
  // (device pixels) for the playback.
  Playback(Dc& dc, const PlaybackFrame& frame, const ClipRegion& base);
  // Puts the Dc back as it was and deletes every object made for it.
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  // Whether the picture's drawing budget is spent: nothing more is drawn.
  bool Exhausted() const { return workLeft_ <= 0; }
  // Takes work that is not drawing (a record's handling, a table entry, a
  // clip's rectangles) from the budget; false, and the budget spent, when
  // there is not enough left.
  bool Spend(double work);

  // ---- Object table (index 0 upward; EMF keeps 0 for itself). Storing an
  // object takes kWorkPerObject from the budget.
  void SetObjectTableSize(uint32_t entries);
  bool StoreObject(uint32_t index, const MetaObject& object);
  // The lowest free index (WMF places its objects there), or none when full.
  std::optional<uint32_t> FirstFreeObject() const;
  void SelectObject(uint32_t index);
  void SelectStockObject(uint32_t id);
  void DeleteObject(uint32_t index);

  // ---- Attributes.
  void SetTextAlign(uint32_t flags) { state_.textAlign = flags; }
  void SetTextColor(ColorRef color) { state_.textColor = color; }
  void SetBkColor(ColorRef color) { state_.bkColor = color; }
  void SetBkMode(int32_t mode);
  void SetRop2(int32_t rop);
  void SetPolyFillMode(int32_t mode);
  void SetArcDirection(bool counterClockwise) { state_.arcCounterClockwise = counterClockwise; }

  // ---- Mapping.
  void SetMapMode(int32_t mode);
  void SetWindowOrg(PointD origin);
  void SetWindowExt(PointD extent);
  void SetViewportOrg(PointD origin);
  void SetViewportExt(PointD extent);
  void OffsetWindowOrg(PointD by);
  void ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom);
  void ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom);
  void SetWorldTransform(const Affine& transform);
  void ModifyWorldTransform(const Affine& transform, uint32_t mode);

  // ---- Saved states: relative (< 0, that many back) or absolute (> 0).
  void SaveDC();
  void RestoreDC(int32_t level);

  // ---- Clipping. Rectangles are logical; regions are in frame units.
  void IntersectClipRect(PointD a, PointD b);
  void ExcludeClipRect(PointD a, PointD b);
  // Combines the clip with a region by kRgn* (an empty list: an empty region).
  void SelectClipRegion(std::span<const Rect> frameRects, uint32_t mode);
  // Back to no clip of the metafile's own (selecting no region).
  void ResetClip();
  void OffsetClipRegion(PointD by);

  // ---- Lines and shapes (logical points).
  void MoveTo(PointD p);
  void LineTo(PointD p);
  void Polyline(std::span<const PointD> points);
  void PolylineTo(std::span<const PointD> points);
  void PolyPolyline(std::span<const PointD> points, std::span<const uint32_t> counts);
  void Polygon(std::span<const PointD> points);
  void PolyPolygon(std::span<const PointD> points, std::span<const uint32_t> counts);
  void PolyBezier(std::span<const PointD> points);
  void PolyBezierTo(std::span<const PointD> points);
  // Point types: 1 close figure (flag), 2 line to, 4 Bézier to, 6 move to.
  void PolyDraw(std::span<const PointD> points, std::span<const uint8_t> types);
  void Rectangle(PointD a, PointD b);
  void RoundRect(PointD a, PointD b, PointD corner);
  void Ellipse(PointD a, PointD b);
  void Arc(PointD a, PointD b, PointD start, PointD end, ArcShape shape);
  void AngleArc(PointD centre, double radius, double startDegrees, double sweepDegrees);
  void SetPixel(PointD p, ColorRef color);
  // A rectangle x, y, width, height by one of the Dc's pattern operations.
  void PatBlt(PointD origin, PointD size, uint32_t rop);
  // Rectangles in frame units filled with a brush from the table (or the
  // selected one when `brushIndex` is none).
  void FillRegion(std::span<const Rect> frameRects, std::optional<uint32_t> brushIndex);

  // ---- Paths.
  void BeginPath();
  void EndPath();
  void AbortPath();
  void CloseFigure();
  void FillPath();
  void StrokePath();
  void StrokeAndFillPath();

  // ---- Text (cp1252 bytes) at a logical reference point; `rect` (logical)
  // for the opaque and clipped options.
  void TextOut(PointD reference, std::string_view text, uint32_t options, std::optional<std::pair<PointD, PointD>> rect);

  // ---- Bitmaps: the source area (top row first, pixels) stretched onto the
  // logical rectangle origin, size.
  void DrawBitmap(PointD origin, PointD size, const DibFormat& format, const MetafileBytes& bits, const Rect& source,
                  uint32_t rop);

 private:
  struct Figure {
    std::vector<PointD> points;  // device
    bool closed = false;
  };

  struct PageMapping {
    int32_t mode = kMmText;
    PointD windowOrg, viewportOrg;
    PointD windowExt{1, 1}, viewportExt{1, 1};
  };

  struct State {
    MetaPen pen;
    MetaBrush brush;
    LogFont font{};
    bool stockFont = true;
    uint32_t textAlign = 0;
    ColorRef textColor = 0;
    ColorRef bkColor = 0xFFFFFF;
    int32_t bkMode = kBkOpaque;
    int32_t rop2 = kRop2CopyPen;
    int32_t polyFillMode = kFillAlternate;
    bool arcCounterClockwise = true;
    PageMapping page;
    Affine world;
    PointD position;  // logical
    std::optional<ClipRegion> metaClip;  // device pixels
  };

  struct PenKey {
    int32_t style = 0;
    int32_t width = 0;
    ColorRef color = 0;
    friend bool operator==(const PenKey&, const PenKey&) = default;
  };

  // Mapping.
  void UpdateTransform();
  void FixIsotropicExtents();
  PointD ToDevice(PointD logical) const { return total_.Apply(logical); }
  std::vector<PointD> ToDevice(std::span<const PointD> logical) const;
  // Whether an arc that runs counter-clockwise as asked on the device is
  // traced counter-clockwise in logical space.
  bool ArcCounterClockwiseInLogical() const;
  bool DeviceArcCounterClockwise() const;

  // Clipping. Each operation takes its rectangles' work from the budget,
  // and does nothing when that is spent.
  static double ClipWork(size_t rects);
  static double ClipWork(const ClipRegion& clip);
  static double ClipWork(const std::optional<ClipRegion>& clip);
  void SetMetaClip(std::optional<ClipRegion> clip);
  // The metafile's clip, or the base's bounds when it has none of its own.
  ClipRegion CurrentClip() const;
  // Combine step by step; false (the region then unusable) when the budget
  // is spent or the pieces grow beyond kMaxClipRects.
  bool SubtractPaid(ClipRegion& from, const ClipRegion& cut);
  bool IntersectPaid(ClipRegion& region, const ClipRegion& other);
  Rect DeviceBox(PointD a, PointD b) const;
  ClipRegion FrameRegion(std::span<const Rect> frameRects) const;
  const ClipRegion& EffectiveClip() const { return effectiveClip_; }

  // Bringing the Dc in line before it draws.
  bool Prepare(bool pen, bool brush, bool font);
  void RealizePen(const MetaPen& pen);
  void RealizeBrush(const MetaBrush& brush);
  // False when the budget cannot pay for a new font.
  bool RealizeFont();
  // The cell height in pixels of the font the Dc has (16 for the stock one).
  int32_t RealizedFontHeight() const;
  // Selects what the Dc is to draw with and deletes the object made for
  // that slot before; `made` when the playback made this one. False, with
  // nothing changed, for no object (a failed creation).
  bool Reselect(GdiObject object, bool made, GdiObject& slot);
  int32_t DevicePenWidth(const MetaPen& pen) const;
  // Whether a shape covering `bounds` (device pixels) may still be drawn:
  // its part within the clip, `work`, the call to the device and its going
  // through the clip are taken from the picture's budget.
  bool Afford(const Rect& bounds, double work = 0);
  // What each point of a line or outline costs in the clip in force.
  double PointWork() const;
  // What setting the pixels costs that a line through the points (back to
  // the first when closed) can set inside the clip.
  double LinePixels(std::span<const Point> points, bool closed) const;
  BoxD GuardBox() const;

  // Shapes: figures go to the open path, or are drawn.
  bool InPath() const { return pathOpen_; }
  void AddFigures(std::vector<Figure> figures, bool fill);
  void DrawFigures(const std::vector<Figure>& figures, bool stroke, bool fill);
  void StrokeFigures(const std::vector<Figure>& figures);
  void FillFigures(const std::vector<Figure>& figures, bool withPen);
  // The figure the next "to" operation continues (path mode).
  Figure& CurrentFigure();
  // Adds device points after the current position: to the path, or drawn
  // as an open polyline from it.
  void ContinueFigure(std::vector<PointD> devicePoints);
  // Consecutive runs of counts[i] points as figures; runs of fewer than two
  // points are left out, and counts beyond the points end the list.
  std::vector<Figure> SplitFigures(std::span<const PointD> points, std::span<const uint32_t> counts, bool closed) const;
  void FlattenBeziersFrom(PointD start, std::span<const PointD> points, std::vector<PointD>& out) const;
  Figure EllipseFigure(PointD a, PointD b) const;
  Figure RoundRectFigure(PointD a, PointD b, PointD corner) const;
  // Within +-kMaxDeviceCoordinate (points further away are not drawn).
  bool FitsDevice(const std::vector<PointD>& points) const;
  // Within the guard box: the clip widened by the pen and a margin. Shapes
  // reaching beyond it are cut there, so that the device's work follows
  // the clip and not the shape.
  bool InsideGuard(const std::vector<PointD>& points) const;
  // The device box of a shape whose mapping keeps the axes: inside the guard
  // box, or else (`clampToGuard`, rectangles) with its edges moved onto it.
  bool AxisAlignedBox(PointD a, PointD b, bool clampToGuard, Rect* box) const;

  Dc& dc_;
  PlaybackFrame frame_;
  ClipRegion base_;
  int32_t savedDepth_ = 0;
  State state_;
  std::vector<State> saved_;
  std::vector<MetaObject> objects_;
  uint32_t objectTableSize_ = 0;
  FreeSlots freeSlots_;

  Affine total_;
  ClipRegion effectiveClip_;
  bool clipDirty_ = true;
  double workLeft_ = 0;  // the drawing work the picture may still ask (metafile_limits.h)

  // What the Dc has selected for the playback.
  std::optional<PenKey> realizedPen_;
  std::optional<BrushDesc> realizedBrush_;
  std::optional<std::pair<bool, LogFont>> realizedFont_;  // stock, or the device font made
  GdiObject penObject_, brushObject_, fontObject_;

  bool pathOpen_ = false;
  bool pathDone_ = false;
  bool newFigure_ = true;
  std::vector<Figure> path_;
  size_t pathPoints_ = 0;
};

}  // namespace kv
