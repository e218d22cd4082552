#pragma once
// The device context every drawer draws through, with GDI's semantics.
//
// The Dc keeps everything GDI keeps in a device context: the objects it
// created (pens, brushes, fonts) and which of them are selected, the
// attributes (text alignment and colour, background mode and colour, ROP2,
// polygon fill mode), the mapping from logical to device coordinates, the
// current position, the clipping region and a stack of saved states. A
// backend (the QPainter one, the recording one) derives from it and only
// draws shapes already mapped to device pixels.
//
// Coordinates passed in are logical unless a call says device; the mapping
// rounds to the nearest device pixel (mapping.h). Colours are 0x00BBGGRR; a
// flag byte on top is ignored when drawing.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/log_font.h"
#include "platform/gdi/clip_region.h"
#include "platform/gdi/color.h"
#include "platform/gdi/dc_op.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/dib_pixels.h"
#include "platform/gdi/gdi_geometry.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/mapping.h"
#include "platform/gdi/text_metrics.h"

namespace kv {

// The selected pen as the device sees it: width in pixels, colour without
// its flag byte. Styles are normalised: inside-frame and the dashed styles
// wider than one pixel draw solid.
struct DevicePen {
  int32_t style = 0;
  int32_t width = 1;
  uint32_t color = 0;
  bool IsNull() const;
  bool IsCosmetic() const { return width <= 1; }  // one-pixel lines, dashed by style
  friend bool operator==(const DevicePen&, const DevicePen&) = default;
};

// The selected font as the device sees it: lfHeight and lfWidth in pixels
// (lfHeight > 0 the cell height, < 0 the em height), the escapement in
// tenths of a degree counter-clockwise on the device.
struct DeviceFont {
  LogFont font;
  int32_t escapement = 0;
};

class Dc {
 public:
  explicit Dc(const DeviceCaps& caps);
  virtual ~Dc();
  Dc(const Dc&) = delete;
  Dc& operator=(const Dc&) = delete;

  // ---- Objects. Created objects belong to this Dc; a drawer creates its
  // own, selects it, draws, selects back what was there and deletes it.

  // A pen of style kPenSolid..kPenInsideFrame; width in logical units, 0 (or
  // anything mapping to one pixel or less) a cosmetic one-pixel pen whose
  // dashed styles show the runs of DashRuns. Another style fails (no object).
  GdiObject CreatePen(int32_t style, int32_t width, ColorRef color);
  GdiObject CreateSolidBrush(ColorRef color);
  // kHatchHorizontal..kHatchDiagCross in `color`, the gaps filled with the
  // background colour in opaque mode and left alone in transparent mode.
  // Another hatch fails.
  GdiObject CreateHatchBrush(int32_t hatch, ColorRef color);
  // The font is realised when text is drawn or measured, at the mapping then
  // in force (lfHeight > 0 the cell height, < 0 the em height, 0 a default
  // cell of 16 pixels; lfWidth the average character width; lfEscapement
  // the direction of the baseline, in tenths of a degree counter-clockwise;
  // lfOrientation is not used, as in the compatible graphics mode).
  GdiObject CreateFontIndirect(const LogFont& font);
  // kStock*: never deleted. An unknown id gives no object.
  GdiObject GetStockObject(int32_t stock);
  // Selects a pen, brush or font and returns the one of the same kind that
  // was selected; no object (and no change) for an invalid or deleted one.
  GdiObject SelectObject(GdiObject object);
  GdiObject SelectStockObject(int32_t stock) { return SelectObject(GetStockObject(stock)); }
  // Deletes a created object. One still selected (or held by a saved state)
  // goes when it is no longer used. Stock objects stay; false for no object.
  bool DeleteObject(GdiObject object);

  // ---- Attributes. Each setter returns the previous value.

  uint32_t SetTextAlign(uint32_t flags);  // kTa*; initially left | top
  ColorRef SetTextColor(ColorRef color);   // initially black
  ColorRef SetBkColor(ColorRef color);     // initially white
  // kBkOpaque (initially) fills hatch gaps, dash gaps of one-pixel pens and
  // text cells with the background colour; kBkTransparent leaves them.
  // Another value is refused (returns 0, no change).
  int32_t SetBkMode(int32_t mode);
  // kRop2Black..kRop2White for pens and brushes (not text, not SetPixelV);
  // initially kRop2CopyPen. kRop2Not inverts what lies under the shape, so
  // drawing it twice restores the pixels. Another value is refused (0).
  int32_t SetROP2(int32_t rop);
  // kFillAlternate (initially; odd-even) or kFillWinding (non-zero). Another
  // value is refused (0).
  int32_t SetPolyFillMode(int32_t mode);
  uint32_t SetMapperFlags(uint32_t flags);  // kept, no effect
  int32_t SetGraphicsMode(int32_t mode);    // kGmCompatible or kGmAdvanced; kept, no effect

  uint32_t GetTextAlign() const { return state_.textAlign; }
  ColorRef GetTextColor() const { return state_.textColor; }
  ColorRef GetBkColor() const { return state_.bkColor; }
  int32_t GetBkMode() const { return state_.bkMode; }
  int32_t GetROP2() const { return state_.rop2; }
  int32_t GetPolyFillMode() const { return state_.polyFillMode; }
  uint32_t GetMapperFlags() const { return state_.mapperFlags; }
  int32_t GetGraphicsMode() const { return state_.graphicsMode; }

  // ---- Mapping (see mapping.h).

  // kMmText (initially), the fixed metric modes (y upwards; kMmLoMetric
  // 0.1 mm) or kMmAnisotropic. Returns the previous mode, 0 when refused.
  int32_t SetMapMode(int32_t mode);
  Point SetWindowOrg(int32_t x, int32_t y);
  Point SetViewportOrg(int32_t x, int32_t y);  // device units
  // Only in kMmAnisotropic; zero extents are refused. Return the previous extent.
  Size SetWindowExt(int32_t cx, int32_t cy);
  Size SetViewportExt(int32_t cx, int32_t cy);  // device units
  int32_t GetMapMode() const { return state_.mapping.mode(); }
  Point GetWindowOrg() const { return state_.mapping.windowOrg(); }
  Point GetViewportOrg() const { return state_.mapping.viewportOrg(); }
  Size GetWindowExt() const { return state_.mapping.windowExt(); }
  Size GetViewportExt() const { return state_.mapping.viewportExt(); }
  const Mapping& mapping() const { return state_.mapping; }
  Point LPtoDP(Point logical) const { return state_.mapping.ToDevice(logical); }
  Point DPtoLP(Point device) const { return state_.mapping.ToLogical(device); }

  // ---- Saved states: selected objects, attributes, mapping, current
  // position and clipping.

  // Returns the new depth (1 for the first save).
  int32_t SaveDC();
  // level > 0: back to the state saved at that depth; level < 0: that many
  // saves back (-1 the last). False, with nothing changed, for a level that
  // was never saved.
  bool RestoreDC(int32_t level);

  // ---- Clipping. The clip is the visible region (the whole device unless
  // the owner narrows it, for instance to the region a paint must redraw)
  // intersected with the clip the drawer selects.

  // The owner's region in device pixels (not saved by SaveDC).
  void SetVisibleRegion(const ClipRegion& deviceRegion);
  // Narrows the clip to a logical rectangle (right and bottom outside).
  // Returns the kind of the resulting region.
  int32_t IntersectClipRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Replaces the drawer's clip by a region in device pixels; none removes it.
  int32_t SelectClipRgn(const ClipRegion* deviceRegion);
  // The logical rectangle around the clip and its kind (kNullRegion with an
  // empty box when nothing can be drawn).
  int32_t GetClipBox(Rect& box);
  // Whether any pixel of the logical rectangle (right and bottom outside)
  // lies inside the clip.
  bool RectVisible(const Rect& rect);
  const ClipRegion& clip() const { return clip_; }

  // ---- Drawing with the selected pen (outlines) and brush (fills).

  // Sets the current position and returns the previous one.
  Point MoveTo(int32_t x, int32_t y);
  // A line from the current position to (x, y), which becomes the current
  // position; the end pixel is not drawn.
  bool LineTo(int32_t x, int32_t y);
  Point GetCurrentPosition() const { return state_.position; }
  // Lines through the points; the last point is not drawn. The pattern of a
  // dashed pen runs on from segment to segment. Needs two points.
  bool Polyline(std::span<const Point> points);
  // The closed outline through the points, filled with the brush by the
  // polygon fill mode. Needs two points.
  bool Polygon(std::span<const Point> points);
  // Closed polygons of counts[i] consecutive points each, filled together as
  // one area by the polygon fill mode (so one inside another makes a hole
  // in the alternate mode) and each outlined with the pen. Every count needs
  // two points and the counts may not ask for more points than given;
  // otherwise nothing is drawn and the call fails.
  bool PolyPolygon(std::span<const Point> points, std::span<const int32_t> counts);
  // Shapes in a bounding rectangle, normalised on the device, whose right
  // and bottom edges lie outside the shape. A rectangle drawn with the null
  // pen is filled one pixel narrower and lower. A curved shape costs the
  // device nothing where it cannot show, however big it is: one outside the
  // clip is not drawn, one all around it only fills it.
  bool Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Corners are quarters of an ellipse `width` x `height` (diameters).
  bool RoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t height);
  bool Ellipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // The part of the ellipse in the rectangle from the ray (centre -> start)
  // counter-clockwise, as seen on the device, to the ray (centre -> end); rays
  // in the same direction draw the whole ellipse. Outline only.
  bool Arc(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
           int32_t xEnd, int32_t yEnd);
  // cp1252 bytes at (x, y) placed by the text alignment, in the text colour
  // and the selected font, turned by its escapement with upright glyphs; the
  // cell filled with the background colour in opaque mode. With kTaUpdateCp
  // the current position is the reference point and moves by the width.
  bool TextOut(int32_t x, int32_t y, std::string_view text);
  // One pixel in `color`, whatever the ROP2; clipped.
  bool SetPixelV(int32_t x, int32_t y, ColorRef color);
  // A rectangle x, y, width, height (right and bottom outside) by kPatCopy
  // (the brush), kPatInvert, kDstInvert, kBlackness or kWhiteness; false for
  // another operation.
  bool PatBlt(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t rop);
  // The bitmap stretched (nearest pixel, no smoothing) onto the rectangle x,
  // y, width, height (right and bottom outside) by kSrcCopy, kSrcPaint,
  // kSrcAnd or kSrcInvert, whatever the ROP2 and the brush. Its first row
  // lies at y and its first column at x: a negative width or height, or a
  // mapping that runs the other way, mirrors it. False for another
  // operation or a bitmap with fewer pixels than its size.
  bool StretchDib(int32_t x, int32_t y, int32_t width, int32_t height, const DibPixels& bitmap, uint32_t rop);

  // ---- Text measures in logical units, with the selected font.

  // Width: the sum of the characters' advances, no kerning; height: the
  // font's cell height.
  Size GetTextExtentPoint32(std::string_view text);
  TextMetrics GetTextMetrics();

  // ---- The device.

  const DeviceCaps& GetDeviceCaps() const { return caps_; }
  bool IsPrinting() const { return caps_.printing; }

  // ---- What is selected (for backends and tests).

  GdiObject selectedPen() const { return state_.pen; }
  GdiObject selectedBrush() const { return state_.brush; }
  GdiObject selectedFont() const { return state_.font; }
  const PenDesc& PenOf(GdiObject pen) const;
  const BrushDesc& BrushOf(GdiObject brush) const;
  const LogFont& FontOf(GdiObject font) const;
  const PenDesc& SelectedPenDesc() const { return PenOf(state_.pen); }
  const BrushDesc& SelectedBrushDesc() const { return BrushOf(state_.brush); }
  const LogFont& SelectedFontDesc() const { return FontOf(state_.font); }
  DevicePen SelectedDevicePen() const;
  DeviceFont SelectedDeviceFont() const;

 protected:
  // Every call above except the getters, with its arguments in order
  // (points as x, y; colours and handles as their bits; a creation's or
  // selection's result last). Nothing by default.
  virtual void Note(DcOp op, std::initializer_list<int32_t> args, std::string_view text = {});
  virtual void NotePoints(DcOp op, std::span<const Point> points);
  // A call whose arguments are not known in number beforehand.
  virtual void NoteValues(DcOp op, std::span<const int32_t> values);
  // Whether an object of this kind may be made (a backend may refuse).
  virtual bool MayCreate(GdiObjectKind kind);

  // Drawing in device pixels; the shapes are clipped by clip().
  // A polyline: open ones leave out their last point, closed ones run back
  // to the first. The pattern of a dashed pen runs on over the segments.
  virtual void DevicePolyline(std::span<const Point> points, bool closed) = 0;
  virtual void DevicePolygon(std::span<const Point> points) = 0;
  // Polygons filled together by the fill mode and outlined one by one; the
  // counts are checked (each >= 2, their sum within the points).
  virtual void DevicePolyPolygon(std::span<const Point> points, std::span<const int32_t> counts) = 0;
  virtual void DeviceRectangle(const Rect& box) = 0;
  virtual void DeviceRoundRect(const Rect& box, Size corner) = 0;
  virtual void DeviceEllipse(const Rect& box) = 0;
  virtual void DeviceArc(const Rect& box, Point start, Point end) = 0;
  // `reference` is the device point the text alignment refers to.
  virtual void DeviceText(Point reference, std::string_view text) = 0;
  virtual void DeviceSetPixel(Point p, uint32_t color) = 0;
  virtual void DevicePatBlt(const Rect& box, uint32_t rop) = 0;
  // The bitmap stretched onto the normalised box, mirrored left to right
  // and top to bottom as asked; `rop` is one of the four StretchDib takes.
  virtual void DeviceStretchDib(const Rect& box, const DibPixels& bitmap, bool mirrorX, bool mirrorY,
                                uint32_t rop) = 0;
  // Measures of the selected font in logical units.
  virtual Size MeasureText(std::string_view text) = 0;
  virtual TextMetrics MeasureFont() = 0;

  // Bumped whenever clip() changes.
  uint32_t clipRevision() const { return clipRevision_; }

 private:
  struct Object {
    GdiObjectKind kind = GdiObjectKind::kNone;
    uint16_t generation = 0;
    bool deletePending = false;
    PenDesc pen;
    BrushDesc brush;
    LogFont font{};
  };

  struct State {
    GdiObject pen, brush, font;
    uint32_t textAlign = 0;
    ColorRef textColor = 0;
    ColorRef bkColor = 0x00FFFFFF;
    int32_t bkMode = 2;
    int32_t rop2 = 13;
    int32_t polyFillMode = 1;
    uint32_t mapperFlags = 0;
    int32_t graphicsMode = 1;
    Mapping mapping;
    Point position;
    bool hasSelectedClip = false;
    ClipRegion selectedClip;  // device pixels
  };

  const Object* Find(GdiObject handle) const;
  Object* Find(GdiObject handle);
  // A new object of the kind in a free slot, with the description given
  // (the others are never read: every reader asks for the kind first).
  GdiObject Create(bool valid, GdiObjectKind kind, const PenDesc* pen, const BrushDesc* brush, const LogFont* font);
  bool InUse(GdiObject handle) const;
  void Free(uint32_t slot);
  void SweepPendingDeletes();
  void UpdateClip();
  Rect ToDeviceRect(int32_t left, int32_t top, int32_t right, int32_t bottom) const;
  // What an ellipse or rounded rectangle lying all around the clip shows
  // there: its fill (shape_reach.h).
  void FillAroundClip();
  std::span<const Point> ToDevicePoints(std::span<const Point> points);

  DeviceCaps caps_;
  State state_;
  std::vector<State> saved_;
  std::vector<Object> objects_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> pendingSlots_;  // deleted while still selected
  ClipRegion visible_;
  ClipRegion clip_;
  uint32_t clipRevision_ = 0;
  std::vector<Point> devicePoints_;
};

}  // namespace kv
