// The device-context state every backend shares, seen through the
// recording Dc: objects and selection, attributes, saved states, mapping
// of the drawing calls, clipping.

#include "platform/gdi/dc.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"

namespace {

using kv::GdiObject;
using kv::Point;
using kv::Rect;
using kv::RecordingDc;

// Drives the recording Dc through the state it keeps: object handles and selection, attributes,
// saved states, mapping and clipping. Creation gives a handle and selection returns the one it
// replaces, which callers put back before they delete their own. Drawing calls are given in
// logical units, and the recorded calls, blits and device pens and fonts show what was kept or
// converted. Most failures show as false, 0 or an empty handle and leave the state as it was, so
// many tests read the state again after a refused call.
TEST(DcObjects, StartWithTheStockObjects) {
  RecordingDc dc;
  EXPECT_EQ(dc.selectedPen(), dc.GetStockObject(kv::kStockBlackPen));
  EXPECT_EQ(dc.selectedBrush(), dc.GetStockObject(kv::kStockWhiteBrush));
  EXPECT_EQ(dc.selectedFont(), dc.GetStockObject(kv::kStockSystemFont));
  EXPECT_EQ(dc.SelectedBrushDesc().color, 0xFFFFFFu);
  EXPECT_FALSE(dc.GetStockObject(9));
  EXPECT_EQ(dc.GetTextAlign(), kv::kTaLeft | kv::kTaTop);
  EXPECT_EQ(dc.GetBkMode(), kv::kBkOpaque);
  EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFu);
  EXPECT_EQ(dc.GetROP2(), kv::kRop2CopyPen);
  EXPECT_EQ(dc.GetPolyFillMode(), kv::kFillAlternate);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmText);
}

TEST(DcObjects, SelectReturnsThePreviousObjectOfItsKind) {
  RecordingDc dc;
  const GdiObject blackPen = dc.selectedPen();
  const GdiObject pen = dc.CreatePen(kv::kPenDash, 0, 0x0000FF);
  const GdiObject brush = dc.CreateHatchBrush(kv::kHatchBDiagonal, 0x00FF00);
  ASSERT_TRUE(pen);
  ASSERT_TRUE(brush);
  // Pen and brush are tracked apart: selecting the pen returns the old pen, and selecting the
  // brush next returns the stock brush, not the pen.
  EXPECT_EQ(dc.SelectObject(pen), blackPen);
  EXPECT_EQ(dc.SelectObject(brush), dc.GetStockObject(kv::kStockWhiteBrush));
  EXPECT_EQ(dc.SelectedPenDesc(), (kv::PenDesc{kv::kPenDash, 0, 0x0000FF}));
  EXPECT_EQ(dc.SelectedBrushDesc(), (kv::BrushDesc{kv::kBrushHatched, kv::kHatchBDiagonal, 0x00FF00}));
  EXPECT_EQ(dc.SelectStockObject(kv::kStockNullBrush), brush);
  EXPECT_EQ(dc.SelectObject(blackPen), pen);
}

TEST(DcObjects, InvalidStylesFailAndSelectingNothingChangesNothing) {
  RecordingDc dc;
  EXPECT_FALSE(dc.CreatePen(7, 0, 0));
  EXPECT_FALSE(dc.CreatePen(-1, 0, 0));
  // Hatch styles run from 0 to 5, so 6 is the first one refused.
  EXPECT_FALSE(dc.CreateHatchBrush(6, 0));
  const GdiObject before = dc.selectedPen();
  EXPECT_FALSE(dc.SelectObject(GdiObject{}));
  // A value that was never handed out as a handle is refused just like the empty handle, and the
  // pen stays.
  EXPECT_FALSE(dc.SelectObject(GdiObject{12345}));
  EXPECT_EQ(dc.selectedPen(), before);
}

TEST(DcObjects, ADeletedSelectedObjectLastsUntilDeselected) {
  RecordingDc dc;
  const GdiObject pen = dc.CreatePen(kv::kPenSolid, 3, 0x123456);
  const GdiObject old = dc.SelectObject(pen);
  // Deletion of a selected pen succeeds but is put off: the handle counts as deleted at once,
  // while the pen's data stays until another pen is selected.
  EXPECT_TRUE(dc.DeleteObject(pen));
  EXPECT_EQ(dc.SelectedPenDesc().width, 3);  // still draws with it
  EXPECT_FALSE(dc.DeleteObject(pen));         // already deleted
  // Replacing the pen drops its last use, and from here on the handle finds nothing.
  dc.SelectObject(old);
  EXPECT_FALSE(dc.SelectObject(pen));  // gone now
  EXPECT_EQ(dc.selectedPen(), old);
}

TEST(DcObjects, AHandleOfADeletedObjectNeverFindsItsSuccessor) {
  RecordingDc dc;
  const GdiObject first = dc.CreateSolidBrush(1);
  EXPECT_TRUE(dc.DeleteObject(first));
  const GdiObject second = dc.CreateSolidBrush(2);
  // The handles must differ even if the second brush takes the place of the first. Otherwise the
  // stale handle would select a brush its holder never made.
  EXPECT_NE(first, second);
  EXPECT_FALSE(dc.SelectObject(first));
  EXPECT_TRUE(dc.SelectObject(second));
  // Deleting a stock object reports success but does nothing, so code may delete whatever handle
  // it holds.
  EXPECT_TRUE(dc.DeleteObject(dc.GetStockObject(kv::kStockBlackPen)));  // stock objects stay
  EXPECT_TRUE(dc.SelectStockObject(kv::kStockBlackPen));
}

TEST(DcObjects, ObjectsMadePerElementDoNotPileUp) {
  RecordingDc dc;
  GdiObject last;
  for (int i = 0; i < 10000; ++i) {
    const GdiObject pen = dc.CreatePen(kv::kPenSolid, 1, static_cast<kv::ColorRef>(i));
    const GdiObject old = dc.SelectObject(pen);
    dc.LineTo(i, i);
    // Each round deselects the pen before deleting it, so its slot is free again when the next pen
    // is created.
    dc.SelectObject(old);
    dc.DeleteObject(pen);
    last = pen;
  }
  // The low 20 bits of a handle number the slot. After 10000 pens it is still slot 1, so no round
  // left its pen behind.
  EXPECT_EQ(last.value & 0xFFFFF, 1u);  // the one slot, reused
}

TEST(DcAttributes, SettersReturnThePreviousValueAndRefuseUnknownOnes) {
  RecordingDc dc;
  EXPECT_EQ(dc.SetBkMode(kv::kBkTransparent), kv::kBkOpaque);
  // 0 is the failure value here. The mode set on the line before must still be in force, which the
  // next check confirms.
  EXPECT_EQ(dc.SetBkMode(7), 0);
  EXPECT_EQ(dc.GetBkMode(), kv::kBkTransparent);
  EXPECT_EQ(dc.SetROP2(kv::kRop2Not), kv::kRop2CopyPen);
  EXPECT_EQ(dc.SetROP2(17), 0);
  EXPECT_EQ(dc.GetROP2(), kv::kRop2Not);
  EXPECT_EQ(dc.SetPolyFillMode(kv::kFillWinding), kv::kFillAlternate);
  EXPECT_EQ(dc.SetPolyFillMode(0), 0);
  EXPECT_EQ(dc.SetTextAlign(0x18), 0u);
  EXPECT_EQ(dc.SetTextColor(0x02808080), 0u);
  // The top byte of the colour is kept and read back. It is dropped later, when a pen is converted
  // for the device.
  EXPECT_EQ(dc.GetTextColor(), 0x02808080u);
  EXPECT_EQ(dc.SetMapMode(kv::kMmLoMetric), kv::kMmText);
  // Isotropic mapping is refused although its constant exists, and the metric mode stays.
  EXPECT_EQ(dc.SetMapMode(kv::kMmIsotropic), 0);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmLoMetric);
}

TEST(DcStates, RestoreBringsBackSelectionAttributesMappingAndClip) {
  RecordingDc dc;
  const GdiObject pen = dc.CreatePen(kv::kPenDot, 0, 0xFF);
  dc.SelectObject(pen);
  dc.SetTextAlign(kv::kTaBaseline);
  // SaveDC returns the number of states now saved, and RestoreDC takes that number to go back to
  // this point.
  EXPECT_EQ(dc.SaveDC(), 1);
  dc.SelectStockObject(kv::kStockNullPen);
  dc.SetTextAlign(kv::kTaBottom);
  dc.SetMapMode(kv::kMmAnisotropic);
  dc.SetWindowExt(10, 10);
  dc.IntersectClipRect(0, 0, 5, 5);
  EXPECT_EQ(dc.SaveDC(), 2);
  dc.SetBkColor(0x123);
  // A negative number counts back from the newest state: -1 undoes the background colour but keeps
  // the mapping mode, which was set before the second save.
  EXPECT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetBkColor(), 0xFFFFFFu);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmAnisotropic);
  // A positive number names a saved level. Going back to level 1 uses it up, so nothing is left
  // for the calls at the end.
  EXPECT_TRUE(dc.RestoreDC(1));
  EXPECT_EQ(dc.selectedPen(), pen);
  EXPECT_EQ(dc.GetTextAlign(), kv::kTaBaseline);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmText);
  // The narrower clip is gone and the full default surface of 1600 x 1200 is back.
  EXPECT_EQ(dc.clip().Bounds(), (Rect{0, 0, 1600, 1200}));
  EXPECT_FALSE(dc.RestoreDC(1));  // nothing saved any more
  EXPECT_FALSE(dc.RestoreDC(-1));
  EXPECT_FALSE(dc.RestoreDC(0));
}

TEST(DcStates, AnObjectHeldByASavedStateSurvivesItsDeletion) {
  RecordingDc dc;
  const GdiObject pen = dc.CreatePen(kv::kPenSolid, 2, 0);
  dc.SelectObject(pen);
  // The saved state counts as a use of the pen, so the deletion below must wait for it even though
  // another pen is selected by then.
  dc.SaveDC();
  dc.SelectStockObject(kv::kStockBlackPen);
  dc.DeleteObject(pen);
  dc.RestoreDC(-1);
  EXPECT_EQ(dc.selectedPen(), pen);
  EXPECT_EQ(dc.SelectedPenDesc().width, 2);
  // After the restore the selection is the last use. Replacing it completes the deletion, and the
  // handle stops working.
  dc.SelectStockObject(kv::kStockBlackPen);
  EXPECT_FALSE(dc.SelectObject(pen));
}

TEST(DcClip, RectVisibleTestsAgainstTheClipRegion) {
  RecordingDc dc(kv::DeviceCaps{800, 600, 96, 96, false});
  // Pixel (799, 599) is the last one on an 800 x 600 surface, so a rectangle that starts there
  // just touches it.
  EXPECT_TRUE(dc.RectVisible({799, 599, 900, 900}));
  EXPECT_FALSE(dc.RectVisible({800, 0, 900, 10}));
  EXPECT_FALSE(dc.RectVisible({10, 10, 10, 20}));  // no pixel inside
  const Rect parts[] = {{0, 0, 100, 100}, {200, 0, 300, 100}};
  dc.SetVisibleRegion(kv::ClipRegion::FromRects(parts));
  // This rectangle fills the gap between the two parts exactly. Right edges lie outside, so it
  // shares no pixel with either, while the next one reaches x = 200.
  EXPECT_FALSE(dc.RectVisible({100, 0, 200, 50}));
  EXPECT_TRUE(dc.RectVisible({150, 20, 201, 30}));
  // Only the second part reaches this rectangle, which leaves (250, 50, 300, 100), a single
  // rectangle and so a simple region.
  EXPECT_EQ(dc.IntersectClipRect(250, 50, 400, 400), kv::kSimpleRegion);
  EXPECT_FALSE(dc.RectVisible({0, 0, 100, 100}));
  Rect box;
  EXPECT_EQ(dc.GetClipBox(box), kv::kSimpleRegion);
  EXPECT_EQ(box, (Rect{250, 50, 300, 100}));
  // Passing null removes the clip but not the visible region set above, so the two parts are back
  // and the kind is complex.
  EXPECT_EQ(dc.SelectClipRgn(nullptr), kv::kComplexRegion);
  EXPECT_EQ(dc.IntersectClipRect(500, 500, 600, 600), kv::kNullRegion);
  EXPECT_EQ(dc.GetClipBox(box), kv::kNullRegion);
  EXPECT_EQ(box, Rect{});
}

TEST(DcClip, ClipRectanglesAreLogical) {
  RecordingDc dc;
  dc.SetMapMode(kv::kMmAnisotropic);
  // Ten logical units now make one pixel, so the clip from 100 to 200 across covers pixels 10 to
  // 20.
  dc.SetWindowExt(10, 10);
  dc.SetViewportExt(1, 1);
  dc.IntersectClipRect(100, 100, 200, 300);
  EXPECT_EQ(dc.clip().Bounds(), (Rect{10, 10, 20, 30}));
  EXPECT_TRUE(dc.RectVisible({185, 285, 205, 305}));  // (19, 29, 21, 31)
  // Left edge 200 maps to pixel 20, the clip's right edge, which is already outside.
  EXPECT_FALSE(dc.RectVisible({200, 0, 300, 300}));
  Rect box;
  dc.GetClipBox(box);
  // The box is converted back to logical units, here ten times the device values.
  EXPECT_EQ(box, (Rect{100, 100, 200, 300}));
}

TEST(DcPens, TheDeviceSeesWidthsInPixelsAndDashesOnlyOnThinPens) {
  RecordingDc dc(kv::DeviceCaps{4960, 7016, 600, 600, true});
  dc.SetMapMode(kv::kMmLoMetric);
  // Ten units are 1 mm, which at 600 dots per inch is 23.6 pixels, so 24. The device colour loses
  // the top byte 0x02.
  dc.SelectObject(dc.CreatePen(kv::kPenSolid, 10, 0x02000080));
  EXPECT_EQ(dc.SelectedDevicePen(), (kv::DevicePen{kv::kPenSolid, 24, 0x000080}));
  // Width 0 means the thinnest line, one pixel at any resolution. Such a pen keeps its dashes.
  dc.SelectObject(dc.CreatePen(kv::kPenDash, 0, 0));
  EXPECT_EQ(dc.SelectedDevicePen(), (kv::DevicePen{kv::kPenDash, 1, 0}));
  dc.SelectObject(dc.CreatePen(kv::kPenDash, 5, 0));  // 12 pixels: drawn solid
  EXPECT_EQ(dc.SelectedDevicePen(), (kv::DevicePen{kv::kPenSolid, 12, 0}));
  dc.SelectObject(dc.CreatePen(kv::kPenInsideFrame, 0, 0));
  EXPECT_EQ(dc.SelectedDevicePen().style, kv::kPenSolid);
  dc.SelectStockObject(kv::kStockNullPen);
  EXPECT_TRUE(dc.SelectedDevicePen().IsNull());
}

TEST(DcFonts, TheDeviceSeesHeightsInPixelsAndTurnsWithTheAxes) {
  RecordingDc dc(kv::DeviceCaps{4960, 7016, 600, 600, true});
  kv::LogFont font;
  // A negative height keeps its sign through the mapping: -40 * 600 / 254 = -94.5, nearer to -94.
  // The width 18 gives 42.5, just above the half, so 43.
  kv::InitLogFont(font, "Arial", -40);
  font.lfWidth = 18;
  font.lfEscapement = 900;
  dc.SetMapMode(kv::kMmLoMetric);
  dc.SelectObject(dc.CreateFontIndirect(font));
  kv::DeviceFont device = dc.SelectedDeviceFont();
  EXPECT_EQ(device.font.lfHeight, -94);
  EXPECT_EQ(device.font.lfWidth, 43);
  // The y axis points up in this mode, which reverses the sense of rotation: 3600 - 900 = 2700
  // tenths of a degree.
  EXPECT_EQ(device.escapement, 2700);
  RecordingDc screen;
  screen.SetMapMode(kv::kMmLoMetric);
  // Rounding would give 0, which GDI takes as a request for the default height, so the result is
  // held at 1.
  font.lfHeight = 1;  // 0.38 pixels: still a height
  screen.SelectObject(screen.CreateFontIndirect(font));
  EXPECT_EQ(screen.SelectedDeviceFont().font.lfHeight, 1);
}

TEST(DcDrawing, LineToMovesTheCurrentPosition) {
  RecordingDc dc;
  EXPECT_EQ(dc.MoveTo(10, 20), (Point{0, 0}));
  dc.LineTo(30, 40);
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{30, 40}));
  EXPECT_EQ(dc.MoveTo(1, 2), (Point{30, 40}));
}

TEST(DcDrawing, UpdateCpTextsMoveByTheirWidth) {
  RecordingDc dc;
  kv::LogFont font;
  kv::InitLogFont(font, "Arial", 10);  // 5 units a character
  dc.SelectObject(dc.CreateFontIndirect(font));
  dc.SetTextAlign(kv::kTaUpdateCp);
  dc.MoveTo(100, 7);
  // With the update flag the text starts at the current position and the 0, 0 given here is
  // ignored. Three characters of 5 units move it from 100 to 115.
  dc.TextOut(0, 0, "abc");
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{115, 7}));
  dc.SetTextAlign(kv::kTaUpdateCp | kv::kTaRight);
  // Right-aligned text ends at the current position, so the position moves back by the width: 115
  // - 10 = 105.
  dc.TextOut(0, 0, "ab");
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{105, 7}));
  dc.SetTextAlign(kv::kTaUpdateCp | kv::kTaCenter);
  // Centred text leaves the current position where it is.
  dc.TextOut(0, 0, "ab");
  EXPECT_EQ(dc.GetCurrentPosition(), (Point{105, 7}));
}

TEST(DcDrawing, PolygonsAndPolylinesNeedTwoPoints) {
  RecordingDc dc;
  const Point one[] = {{1, 1}};
  EXPECT_FALSE(dc.Polygon(one));
  EXPECT_FALSE(dc.Polyline(one));
  EXPECT_FALSE(dc.PatBlt(0, 0, 10, 10, 0x00CC0020));  // a source copy: not a pattern operation
  EXPECT_TRUE(dc.PatBlt(0, 0, 10, 10, kv::kPatCopy));
}

TEST(DcDrawing, PolyPolygonNeedsTwoPointsForEachPolygonAndNoMoreThanGiven) {
  RecordingDc dc;
  dc.SetMapMode(kv::kMmAnisotropic);
  // The window extent would halve the points on the device. The recorded call below still shows 20
  // and 40, so it holds logical coordinates.
  dc.SetWindowExt(2, 2);
  const Point points[] = {{0, 0}, {20, 0}, {0, 20}, {40, 40}, {60, 40}};
  const int32_t fits[] = {3, 2};
  const int32_t tooFew[] = {3, 1};
  const int32_t tooMany[] = {3, 3};
  EXPECT_TRUE(dc.PolyPolygon(points, fits));
  // The sum 4 fits into the five points, but the second polygon would have just one.
  EXPECT_FALSE(dc.PolyPolygon(points, tooFew));
  // The counts ask for 3 + 3 = 6 points where five are given, so the call must fail before it
  // reads past the end.
  EXPECT_FALSE(dc.PolyPolygon(points, tooMany));
  EXPECT_FALSE(dc.PolyPolygon(points, {}));
  // The numbers are the polygon count, the count for each polygon, then all points in order.
  EXPECT_EQ(kv::FormatDcCall(dc.CallsOf(kv::DcOp::kPolyPolygon).at(0)), "PolyPolygon(2,3,2,0,0,20,0,0,20,40,40,60,40)");
}

// A StretchDib call in one mapping mode, with the device box and the mirroring it should give.
struct BlitCase {
  int32_t mapMode;
  Rect rect;  // x, y, width, height
  // In device pixels and with its edges in order, even when the width or height above is negative.
  Rect box;
  bool mirrorX, mirrorY;
};

TEST(DcDrawing, StretchDibMirrorsWhenTheRectangleRunsTheOtherWay) {
  const uint32_t pixels[] = {1, 2, 3, 4};
  const kv::DibPixels bitmap{2, 2, pixels};
  // In the second row x runs from 30 by -20 to 10, so the box is 10 to 30 and mirrored. In the
  // last one 254 units are one inch, 96 pixels at this resolution, and y goes up to -96.
  const BlitCase cases[] = {
      {kv::kMmText, {10, 10, 20, 30}, {10, 10, 30, 40}, false, false},
      {kv::kMmText, {30, 10, -20, 30}, {10, 10, 30, 40}, true, false},
      {kv::kMmText, {10, 40, 20, -30}, {10, 10, 30, 40}, false, true},
      {kv::kMmLoMetric, {0, 0, 254, 254}, {0, -96, 96, 0}, false, true},  // y grows upward
  };
  for (const BlitCase& c : cases) {
    RecordingDc dc;
    dc.SetMapMode(c.mapMode);
    EXPECT_TRUE(dc.StretchDib(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, bitmap, kv::kSrcCopy));
    ASSERT_EQ(dc.blits().size(), 1u);
    EXPECT_EQ(dc.blits()[0].box, c.box);
    EXPECT_EQ(dc.blits()[0].mirrorX, c.mirrorX);
    EXPECT_EQ(dc.blits()[0].mirrorY, c.mirrorY);
    // The pixels reach the device in their source order. Mirroring is reported through the flags
    // alone, and the device has to apply it.
    EXPECT_EQ(dc.blits()[0].pixels, (std::vector<uint32_t>{1, 2, 3, 4}));
  }
  RecordingDc dc;
  EXPECT_FALSE(dc.StretchDib(0, 0, 10, 10, bitmap, kv::kPatCopy));  // not a bitmap operation
  // A bitmap of 3 x 2 needs six pixels, but the array has four.
  EXPECT_FALSE(dc.StretchDib(0, 0, 10, 10, kv::DibPixels{3, 2, pixels}, kv::kSrcCopy));  // fewer pixels than its size
  EXPECT_TRUE(dc.StretchDib(0, 0, 0, 10, bitmap, kv::kSrcAnd));  // empty: nothing reaches the device
  EXPECT_TRUE(dc.blits().empty());
  // The empty call counts as drawn and is recorded with its operation in hexadecimal, although no
  // blit came of it.
  EXPECT_EQ(dc.DescribeDrawing().back(), "StretchDib(0,0,0,10,2,2,0x8800c6)");
}

}  // namespace
