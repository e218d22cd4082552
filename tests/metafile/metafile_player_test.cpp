// The metafile player on the recording Dc: how the frame lands on the
// target, what the Dc is left with, and the calls the records become.

#include "platform/metafile/metafile_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "metafile/played.h"
#include "support/emf_writer.h"
#include "support/wmf_writer.h"

namespace {

using kv::DcOp;
using kv::Point;
using kv::Rect;
using kv::RecordingDc;
using kvtest::ByteWriter;
using kvtest::DrawingOf;
using kvtest::EmfWriter;
using kvtest::Played;

// The writer's default picture lands on this target at a tenth, so a logical 500 is expected at 50
// in the tests that use it.
constexpr Rect kTarget = kvtest::kMetafileTarget;


TEST(MetafilePlayer, DataThatIsNoMetafileIsRefusedAndTheDcUntouched) {
  std::vector<uint8_t> cut = EmfWriter().rectangle(0, 0, 10, 10).bytes();
  // 60 bytes are fewer than the 88 of the header, so even the fixed fields are incomplete.
  cut.resize(60);
  std::vector<uint8_t> badSignature = EmfWriter().bytes();
  // Byte 40 begins the header's signature, the mark that tells an enhanced metafile from other
  // data.
  badSignature[40] = 'X';
  // The frame is given in hundredths of a millimetre and needs the reference device's size to
  // become pixels. A device without width gives no usable scale.
  std::vector<uint8_t> noDevice = EmfWriter(kvtest::EmfFrame{.devicePixels = {0, 1000}}).bytes();
  for (const std::vector<uint8_t>& data : {std::vector<uint8_t>{}, std::vector<uint8_t>(200, 0x41), cut, badSignature, noDevice}) {
    RecordingDc dc;
    EXPECT_EQ(kv::IdentifyMetafile(data), kv::MetafileKind::kNone);
    EXPECT_FALSE(kv::PlayEnhMetaFile(dc, data, kTarget));
    // Not even a change of mode may be logged: the data has to be judged before the Dc is prepared
    // for drawing.
    EXPECT_TRUE(dc.calls().empty());
  }
  EXPECT_EQ(kv::IdentifyMetafile(EmfWriter().bytes()), kv::MetafileKind::kEnhanced);
}

// A target and the call that the same half-height rectangle becomes on it.
struct TargetCase {
  Rect target;
  std::string rectangle;
};

TEST(MetafilePlayer, TheFrameIsMappedOntoTheTarget) {
  const std::vector<uint8_t> emf = EmfWriter().rectangle(0, 0, 1000, 500).bytes();
  // The rectangle spans the frame's width and half its height. On the second target, 200 by 100
  // pixels at (10, 20), it ends at x = 10 + 200 and y = 20 + 50. On the third, x runs down from
  // 110 to 10 while y still runs down the page from 20 to 120.
  const TargetCase cases[] = {
      {{0, 0, 100, 100}, "Rectangle(0,0,100,50)"},
      {{10, 20, 210, 120}, "Rectangle(10,20,210,70)"},
      {{110, 20, 10, 220}, "Rectangle(110,20,10,120)"},  // a target running right to left mirrors
  };
  for (const TargetCase& c : cases) EXPECT_EQ(DrawingOf(emf, c.target), std::vector<std::string>{c.rectangle});
}

TEST(MetafilePlayer, TheTargetIsLogicalInTheDcsMapping) {
  RecordingDc dc;
  // Ten logical units make one pixel and the origin is at 100, so the target from 100 to 1100
  // covers device pixels 0 to 100.
  dc.SetMapMode(kv::kMmAnisotropic);
  dc.SetWindowExt(10, 10);
  dc.SetViewportExt(1, 1);
  dc.SetWindowOrg(100, 0);
  // Clear empties the log but keeps the Dc's state, as the checks of the mapping below rely on.
  dc.Clear();
  ASSERT_TRUE(kv::PlayEnhMetaFile(dc, EmfWriter().rectangle(0, 0, 1000, 1000).bytes(), {100, 0, 1100, 1000}));
  // The logged numbers are pixels and not the caller's units, so the player must leave the
  // caller's mapping while it draws and bring it back afterwards.
  EXPECT_EQ(dc.DescribeDrawing(), std::vector<std::string>{"Rectangle(0,0,100,100)"});  // device pixels
  EXPECT_EQ(dc.GetMapMode(), kv::kMmAnisotropic);
  EXPECT_EQ(dc.GetWindowOrg(), (Point{100, 0}));
}

TEST(MetafilePlayer, TheDcIsLeftAsItWasWithNoObjectsOfThePicture) {
  RecordingDc dc;
  // Each piece of state gets a value that is not the default, so a player that merely reset the Dc
  // would fail as surely as one that left its own settings behind.
  const kv::GdiObject pen = dc.CreatePen(kv::kPenDot, 0, 0x123456);
  dc.SelectObject(pen);
  dc.SelectStockObject(kv::kStockNullBrush);
  dc.SetTextColor(0x00FF00);
  dc.SetROP2(kv::kRop2Not);
  dc.IntersectClipRect(0, 0, 50, 50);
  const kv::ClipRegion clip = dc.clip();
  // This also drops the creation of the caller's pen from the log; the count of objects below
  // would otherwise include it.
  dc.Clear();
  // The metafile replaces the pen, brush, font, ROP2 and clip. Its saveDc has no matching restore,
  // so the player must undo an open saved state by itself at the end.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .createPen(1, 0, 30, 0x0000FF)
                                       .createBrush(2, 0, 0x00FF00)
                                       .createFont(3, -100, "Arial")
                                       .selectObject(1)
                                       .selectObject(2)
                                       .selectObject(3)
                                       .setRop2(kv::kRop2CopyPen)
                                       .saveDc()
                                       .intersectClipRect(0, 0, 200, 200)
                                       .rectangle(0, 0, 300, 300)
                                       .extTextOutW(10, 10, u"Hi")
                                       .bytes();
  ASSERT_TRUE(kv::PlayEnhMetaFile(dc, emf, kTarget));
  EXPECT_EQ(dc.selectedPen(), pen);
  EXPECT_EQ(dc.selectedBrush(), dc.GetStockObject(kv::kStockNullBrush));
  EXPECT_EQ(dc.GetTextColor(), 0x00FF00u);
  EXPECT_EQ(dc.GetROP2(), kv::kRop2Not);
  EXPECT_EQ(dc.GetMapMode(), kv::kMmText);
  // The caller's clip comes back whole, though the picture narrowed it twice: to the target and by
  // its own intersection.
  EXPECT_EQ(dc.clip(), clip);
  // The drawing itself used the metafile's own objects, and the ROP2 it set.
  const kv::DcCall rectangle = dc.CallsOf(DcOp::kRectangle).at(0);
  // The pen's 30 logical units are 3 pixels.
  EXPECT_EQ(rectangle.state.penDesc, (kv::PenDesc{kv::kPenSolid, 3, 0x0000FF}));
  EXPECT_EQ(rectangle.state.brushDesc.color, 0x00FF00u);
  EXPECT_EQ(rectangle.state.rop2, kv::kRop2CopyPen);
  // Every object made for the picture is deleted again.
  std::vector<int32_t> made, deleted;
  for (const kv::DcCall& call : dc.calls()) {
    // A creation logs the new handle last, so args.back() finds it whatever the number of other
    // arguments. A deletion has the handle as its first argument.
    if (call.op == DcOp::kCreatePen || call.op == DcOp::kCreateSolidBrush || call.op == DcOp::kCreateFontIndirect) {
      made.push_back(call.args.back());
    }
    if (call.op == DcOp::kDeleteObject) deleted.push_back(call.args[0]);
  }
  // Objects may be deleted in another order than they were made; sorting leaves only the question
  // whether the same handles occur in both lists.
  std::sort(made.begin(), made.end());
  std::sort(deleted.begin(), deleted.end());
  // The count keeps the comparison from passing with two empty lists.
  EXPECT_EQ(made.size(), 3u);
  EXPECT_EQ(made, deleted);
}

TEST(MetafilePlayer, ThePictureIsClippedToTheTargetAndTheDcsClip) {
  RecordingDc dc;
  // The Dc's own clip ends at x = 60, inside the target, so both limits show in the result.
  dc.IntersectClipRect(0, 0, 60, 1000);
  dc.Clear();
  // The first rectangle is larger than the frame and is drawn under the initial clip; the ellipse
  // comes after the metafile has narrowed it.
  const std::vector<uint8_t> emf = EmfWriter().rectangle(-500, -500, 2000, 2000).intersectClipRect(0, 0, 1000, 300).ellipse(0, 0, 10, 10).bytes();
  ASSERT_TRUE(kv::PlayEnhMetaFile(dc, emf, {10, 10, 110, 110}));
  const std::vector<kv::DcCall> clips = dc.CallsOf(DcOp::kSelectClipRgn);
  ASSERT_EQ(clips.size(), 2u);
  // The target's edges belong to the picture: right and bottom are one past them.
  EXPECT_EQ(clips[0].args, (std::vector<int32_t>{10, 10, 60, 111}));
  // The metafile's clip rectangle excludes its right and bottom edges, so no pixel is added: y =
  // 10 + 300 / 10 = 40. Its x would reach 110, but the Dc's clip still holds it at 60.
  EXPECT_EQ(clips[1].args, (std::vector<int32_t>{10, 10, 60, 40}));
  // Without the restore, the clip would keep the picture's smaller bounds.
  EXPECT_EQ(dc.clip().Bounds(), (Rect{0, 0, 60, 1000}));
}

TEST(MetafilePlayer, PensBrushesAndFontsFollowTheMappingWhenTheyDraw) {
  // The same pen and brush are used under two mappings without being selected again. Choosing the
  // pen's device width at creation or selection would leave the second rectangle with an outline
  // that is too thin.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .createPen(1, kv::kPenSolid, 50, 0x0000FF)
                                       .createBrush(2, 2, 0x00FF00, kv::kHatchCross)
                                       .selectObject(1)
                                       .selectObject(2)
                                       .rectangle(0, 0, 100, 100)
                                       .setMapMode(kv::kMmAnisotropic)
                                       .setWindowExt(1, 1)
                                       .setViewportExt(2, 2)
                                       .rectangle(0, 0, 100, 100)
                                       .bytes();
  const auto dc = Played(emf);
  const std::vector<kv::DcCall> pens = dc->CallsOf(DcOp::kCreatePen);
  ASSERT_EQ(pens.size(), 2u);
  EXPECT_EQ(pens[0].args[1], 5);   // 50 logical units at a tenth
  EXPECT_EQ(pens[1].args[1], 10);  // and at a fifth once the viewport doubles
  // A hatch does not depend on the scale, so the brush made for the first rectangle serves the
  // second as well.
  EXPECT_EQ(dc->CallsOf(DcOp::kCreateHatchBrush).size(), 1u);
  EXPECT_EQ(dc->DescribeDrawing(), (std::vector<std::string>{"Rectangle(0,0,10,10)", "Rectangle(0,0,20,20)"}));
}

TEST(MetafilePlayer, StockObjectsAndTheObjectTableSelectAndDelete) {
  // With 3 handles the table has entries 0 to 2, and entry 0 belongs to the metafile itself. The
  // pens for 7 and 0 are therefore not made, and selecting 7 leaves the dashed pen in place.
  const std::vector<uint8_t> emf = EmfWriter(kvtest::EmfFrame{.handles = 3})
                                       .createPen(1, kv::kPenDash, 0, 0x0000FF)
                                       .createPen(7, kv::kPenSolid, 0, 0x00FF00)  // beyond the table
                                       .createPen(0, kv::kPenSolid, 0, 0x00FF00)  // the metafile's own entry
                                       .selectObject(1)
                                       .lineTo(100, 0)
                                       .selectObject(7)
                                       .lineTo(200, 0)
                                       .deleteObject(1)
                                       .lineTo(300, 0)  // a deleted pen still selected draws on
                                       .selectStock(kv::kStockNullPen)
                                       .lineTo(400, 0)
                                       .selectStock(kv::kStockWhitePen)
                                       .lineTo(500, 0)
                                       .selectObject(1)  // gone now: the white pen stays
                                       .lineTo(600, 0)
                                       .bytes();
  const auto dc = Played(emf);
  std::vector<std::string> lines;
  // Each line is listed with the style and colour of its pen: 1/255 is the dashed pen in 0x0000FF,
  // 0/16777215 the solid white stock pen.
  for (const kv::DcCall& call : dc->CallsOf(DcOp::kPolyline)) {
    lines.push_back(kv::FormatDcCall(call) + " " + std::to_string(call.state.penDesc.style) + "/" +
                    std::to_string(call.state.penDesc.color));
  }
  // Six lines are asked for and five drawn. The null pen draws nothing from 300 to 400 but still
  // moves the current position, which is why the next line starts at 40.
  EXPECT_EQ(lines, (std::vector<std::string>{"Polyline(0,0,10,0) 1/255", "Polyline(10,0,20,0) 1/255",
                                             "Polyline(20,0,30,0) 1/255", "Polyline(40,0,50,0) 0/16777215",
                                             "Polyline(50,0,60,0) 0/16777215"}));
}

// A metafile that sets up one mapping and the device line that it must give.
struct MappingCase {
  const char* name;
  EmfWriter metafile;
  std::string line;  // the line from (0, 0) to (100, 100) on the device
};

TEST(MetafilePlayer, WindowViewportAndWorldTransformsMapThePoints) {
  // The writer is taken by value and the line added last, so whatever mapping the case set up is
  // in force when the points are mapped.
  auto line = [](EmfWriter w) { return w.moveTo(0, 0).lineTo(100, 100); };
  // Anisotropic scales x by 200 / 100 and y by 200 / 50, while isotropic uses the smaller factor,
  // 2, for both. The rotation sends (x, y) to (500 - y, x), so (100, 100) becomes (400, 100). A
  // left multiply shifts and then doubles: 100 gives (100 + 100) * 2 = 400. A right multiply
  // doubles and then shifts: 100 * 2 + 100 = 300. Restoring -2 goes back over both saves to the
  // origin at 0; -1 would stop at 500.
  MappingCase cases[] = {
      {"window origin", line(EmfWriter().setWindowOrg(-100, -200)), "Polyline(10,20,20,30)"},
      {"viewport origin", line(EmfWriter().setViewportOrg(100, 200)), "Polyline(10,20,20,30)"},
      {"extents outside the scaling modes", line(EmfWriter().setWindowExt(2, 2)), "Polyline(0,0,10,10)"},
      {"anisotropic", line(EmfWriter().setMapMode(kv::kMmAnisotropic).setWindowExt(100, 50).setViewportExt(200, 200)),
       "Polyline(0,0,20,40)"},
      {"isotropic keeps the proportions",
       line(EmfWriter().setMapMode(kv::kMmIsotropic).setWindowExt(100, 50).setViewportExt(200, 200)),
       "Polyline(0,0,20,20)"},
      {"lometric: 0.1 mm and y up", line(EmfWriter().setMapMode(kv::kMmLoMetric)), "Polyline(0,0,10,-10)"},
      {"world rotation", line(EmfWriter().setWorldTransform(0, 1, -1, 0, 500, 0)), "Polyline(50,0,40,10)"},
      {"left multiply applies first",
       line(EmfWriter().setWorldTransform(2, 0, 0, 2, 0, 0).modifyWorldTransform(1, 0, 0, 1, 100, 0, 2)),
       "Polyline(20,0,40,20)"},
      {"right multiply applies after",
       line(EmfWriter().setWorldTransform(2, 0, 0, 2, 0, 0).modifyWorldTransform(1, 0, 0, 1, 100, 0, 3)),
       "Polyline(10,0,30,20)"},
      {"identity", line(EmfWriter().setWorldTransform(2, 0, 0, 2, 0, 0).modifyWorldTransform(0, 0, 0, 0, 0, 0, 1)),
       "Polyline(0,0,10,10)"},
      {"saved and restored",
       line(EmfWriter().saveDc().setWindowOrg(500, 500).saveDc().setWindowOrg(100, 100).restoreDc(-2)),
       "Polyline(0,0,10,10)"},
  };
  for (MappingCase& c : cases) EXPECT_EQ(DrawingOf(c.metafile.bytes()), std::vector<std::string>{c.line}) << c.name;
}

TEST(MetafilePlayer, PolylinesAndPolygonsComeInBothPointSizes) {
  const std::vector<Point> points = {{0, 0}, {500, 0}, {500, 300}};
  // Records with 32-bit and with 16-bit points must give the same calls, so one expectation serves
  // both.
  for (const bool wide : {true, false}) {
    const std::vector<uint8_t> emf = EmfWriter()
                                         .polyline(points, wide)
                                         .polygon(points, wide)
                                         .moveTo(1000, 1000)
                                         .polylineTo(points, wide)
                                         .polyPolygon({{0, 0}, {100, 0}, {0, 100}, {500, 500}, {600, 500}, {500, 600}},
                                                      {3, 3}, wide)
                                         .polyPolyline({{0, 0}, {100, 0}, {0, 100}, {200, 200}}, {2, 2}, wide)
                                         .bytes();
    // A polylineTo has the current position, here (100, 100), put in front of its points. A
    // PolyPolygon stays one call: the number of polygons, the size of each, then the points. The
    // polylines of a polyPolyline become a call each.
    EXPECT_EQ(DrawingOf(emf), (std::vector<std::string>{
                                  "Polyline(0,0,50,0,50,30)",
                                  "Polygon(0,0,50,0,50,30)",
                                  "Polyline(100,100,0,0,50,0,50,30)",
                                  "PolyPolygon(2,3,3,0,0,10,0,0,10,50,50,60,50,50,60)",
                                  "Polyline(0,0,10,0)",
                                  "Polyline(0,10,20,20)",
                              }))
        << (wide ? "32-bit points" : "16-bit points");
  }
}

TEST(MetafilePlayer, BeziersAreFlattenedThroughTheirEnds) {
  RecordingDc dc;
  // Seven points are two curves: the start and three points for each curve, the second beginning
  // where the first ended. At its middle the first curve has y = (0 + 3 * 1000 + 3 * 1000 + 0) / 8
  // = 750, which is 75 on the device.
  ASSERT_TRUE(kv::PlayEnhMetaFile(
      dc, EmfWriter().polyBezier({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}, {1000, -500}, {0, -500}, {0, 0}}).bytes(),
      kTarget));
  const std::vector<kv::DcCall> lines = dc.CallsOf(DcOp::kPolyline);
  // Both curves go into one polyline, so that the pen runs on through the point where they meet.
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<int32_t>& xy = lines[0].args;
  // At least four points; fewer could not show the bend of two curves.
  ASSERT_GE(xy.size(), 8u);
  EXPECT_EQ((std::vector<int32_t>{xy[0], xy[1]}), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ((std::vector<int32_t>{xy[xy.size() - 2], xy.back()}), (std::vector<int32_t>{0, 0}));
  EXPECT_NE(std::find(xy.begin(), xy.end(), 75), xy.end());  // the middle of the first curve, y = 75
}

TEST(MetafilePlayer, PathsAreFilledStrokedOrBoth) {
  // Adds a closed triangle to an open path. The writer is passed and returned by reference, so the
  // records go into the caller's metafile and the chain can go on with endPath.
  auto triangle = [](EmfWriter& w, int32_t x) -> EmfWriter& {
    return w.moveTo(x, 0).lineTo(x + 100, 0).lineTo(x, 100).closeFigure();
  };
  EmfWriter fill;
  fill.createBrush(1, 0, 0x0000FF).selectObject(1).beginPath();
  triangle(fill, 0).endPath().fillPath();
  // Two figures in one path must come out as one PolyPolygon and not as two polygons, because the
  // fill applies to the path as a whole.
  EmfWriter both;
  both.beginPath();
  triangle(both, 0);
  triangle(both, 500).endPath().strokeAndFillPath();
  // The second strokePath finds no path, since the first one consumed it.
  EmfWriter stroke;
  stroke.beginPath().moveTo(0, 0).lineTo(100, 0).lineTo(100, 100).endPath().strokePath().strokePath();
  // Between beginPath and the end of the path a shape is only collected. Once the path is aborted,
  // neither the rectangle nor the fill may leave a trace.
  EmfWriter aborted;
  aborted.beginPath().rectangle(0, 0, 100, 100).abortPath().fillPath();

  const auto dc = Played(fill.bytes());
  const std::vector<kv::DcCall> polygons = dc->CallsOf(DcOp::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(kv::FormatDcCall(polygons[0]), "Polygon(0,0,10,0,0,10)");
  EXPECT_EQ(polygons[0].state.penDesc.style, kv::kPenNull);  // filled without an outline
  EXPECT_EQ(polygons[0].state.brushDesc.color, 0x0000FFu);

  // The first numbers are two polygons of three points each; the second triangle starts at 500, so
  // its corners lie at x = 50 and 60.
  EXPECT_EQ(DrawingOf(both.bytes()), std::vector<std::string>{"PolyPolygon(2,3,3,0,0,10,0,0,10,50,0,60,0,50,10)"});
  EXPECT_EQ(DrawingOf(stroke.bytes()), std::vector<std::string>{"Polyline(0,0,10,0,10,10)"});  // the path is used up
  EXPECT_TRUE(DrawingOf(aborted.bytes()).empty());
}

TEST(MetafilePlayer, EllipsesArcsAndTheirDirection) {
  // The same arc is drawn twice, before and after the direction is set to 2, clockwise. Going
  // clockwise from one point to the other covers the same curve as going counterclockwise back, so
  // the player swaps the two end points and needs no direction on the Dc.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .ellipse(0, 0, 500, 300)
                                       .roundRect(0, 0, 500, 300, 100, 50)
                                       .arc(45, {0, 0, 1000, 1000}, {1000, 500}, {500, 0})
                                       .setArcDirection(2)
                                       .arc(45, {0, 0, 1000, 1000}, {1000, 500}, {500, 0})
                                       .bytes();
  EXPECT_EQ(DrawingOf(emf), (std::vector<std::string>{"Ellipse(0,0,50,30)", "RoundRect(0,0,50,30,10,5)",
                                                      "Arc(0,0,100,100,100,50,50,0)",
                                                      "Arc(0,0,100,100,50,0,100,50)"}));
}

TEST(MetafilePlayer, ArcsUnderAFlippedMappingFollowTheGraphicsMode) {
  // With a viewport extent of -1 and the origin at 1000, y becomes 1000 - y. The box is thus
  // logged with top 100 and bottom 0, and the end (500, 0) moves to (500, 1000).
  const std::vector<uint8_t> emf =
      EmfWriter().setMapMode(kv::kMmAnisotropic).setViewportExt(1, -1).setViewportOrg(0, 1000).arc(45, {0, 0, 1000, 1000}, {1000, 500}, {500, 0}).bytes();
  RecordingDc compatible;
  ASSERT_TRUE(kv::PlayEnhMetaFile(compatible, emf, kTarget));
  RecordingDc advanced;
  // The graphics mode of the Dc is the only difference between the two playbacks. In the advanced
  // mode the direction belongs to logical space, so a mirrored axis reverses it on the device,
  // which shows as swapped ends.
  advanced.SetGraphicsMode(kv::kGmAdvanced);
  ASSERT_TRUE(kv::PlayEnhMetaFile(advanced, emf, kTarget));
  // The rays land at (100, 50) and (50, 100); only the advanced mode turns the arc.
  EXPECT_EQ(compatible.DescribeDrawing(), std::vector<std::string>{"Arc(0,100,100,0,100,50,50,100)"});
  EXPECT_EQ(advanced.DescribeDrawing(), std::vector<std::string>{"Arc(0,100,100,0,50,100,100,50)"});
}

TEST(MetafilePlayer, TurnedShapesAndChordsBecomePolygons) {
  // The pie comes before the world transform and so is not turned. The rectangle and the ellipse
  // follow it, turned by the matrix with 0.8 and 0.6.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .arc(47, {0, 0, 1000, 1000}, {1000, 500}, {500, 0})  // pie
                                       .setWorldTransform(0.8f, 0.6f, -0.6f, 0.8f, 0, 0)
                                       .rectangle(0, 0, 500, 500)
                                       .ellipse(0, 0, 500, 500)
                                       .bytes();
  const auto dc = Played(emf);
  const std::vector<kv::DcCall> polygons = dc->CallsOf(DcOp::kPolygon);
  ASSERT_EQ(polygons.size(), 3u);
  EXPECT_EQ(std::vector<int32_t>(polygons[0].args.begin(), polygons[0].args.begin() + 4),
            (std::vector<int32_t>{50, 50, 100, 50}));  // the pie starts at the centre
  // x becomes 0.8x - 0.6y and y becomes 0.6x + 0.8y: the corner (500, 500) goes to (100, 700), on
  // the device (10, 70), and (0, 500) to (-300, 400), which is (-30, 40).
  EXPECT_EQ(kv::FormatDcCall(polygons[1]), "Polygon(0,0,40,30,10,70,-30,40)");
  // More than eight points, so the turned ellipse is really traced as a curve and not reduced to
  // its box.
  EXPECT_GT(polygons[2].args.size(), 16u);
  // Rectangle and Ellipse take upright boxes only. Using them here would draw the shapes unturned.
  EXPECT_TRUE(dc->CallsOf(DcOp::kRectangle).empty());
  EXPECT_TRUE(dc->CallsOf(DcOp::kEllipse).empty());
}

TEST(MetafilePlayer, TextIsDrawnWithAFontSizedForTheDevice) {
  // Option 2 asks for the rectangle to be filled behind the text. The four characters are a plain
  // letter, one in Latin-1, the euro sign and one that the Dc's 8-bit text cannot hold.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .createFont(1, -120, "Courier New", 900)
                                       .selectObject(1)
                                       .setTextColor(0x0000FF)
                                       .setBkColor(0x00FFFF)
                                       .setTextAlign(kv::kTaBaseline | kv::kTaCenter)
                                       .extTextOutW(500, 400, u"A\u00e4\u20ac\u4e2d", 2, {0, 0, 1000, 100})
                                       .bytes();
  const auto dc = Played(emf);
  const std::vector<kv::DcCall> fonts = dc->CallsOf(DcOp::kCreateFontIndirect);
  ASSERT_EQ(fonts.size(), 1u);
  // The height scales from -120 to -12 and keeps its sign, which marks it as a character height
  // and not a cell height.
  EXPECT_EQ(kv::FormatDcCall(fonts[0]).substr(0, 22), "CreateFontIndirect(-12");
  // The angle is in tenths of a degree and must not be scaled along with the height.
  EXPECT_EQ(fonts[0].args[2], 900);
  EXPECT_EQ(fonts[0].text, "Courier New");
  const std::vector<std::string> drawing = dc->DescribeDrawing();
  // The order of the two calls matters: a fill after the text would cover it.
  ASSERT_EQ(drawing.size(), 2u);
  EXPECT_EQ(drawing[0], "PatBlt(0,0,100,10,0xf00021)");  // the opaque rectangle in the background colour
  EXPECT_EQ(dc->CallsOf(DcOp::kPatBlt)[0].state.brushDesc.color, 0x00FFFFu);
  // In Windows-1252, U+00E4 is the byte 0xE4 and the euro sign 0x80; U+4E2D has no byte there and
  // becomes a question mark.
  EXPECT_EQ(drawing[1], "TextOut(50,40,\"A\xE4\x80?\")");
  const kv::DcSnapshot text = dc->CallsOf(DcOp::kTextOut)[0].state;
  EXPECT_EQ(text.textColor, 0x0000FFu);
  EXPECT_EQ(text.textAlign, kv::kTaBaseline | kv::kTaCenter);
}

TEST(MetafilePlayer, StretchDiBitsDrawsTheBitmapsRows) {
  const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};  // top row first
  for (const bool topDown : {false, true}) {
    for (const uint16_t bits : {uint16_t{1}, uint16_t{8}, uint16_t{24}, uint16_t{32}}) {
      // One bit per pixel allows two colours only, so that depth gets its own black and white
      // pattern.
      const std::vector<uint32_t> used = bits == 1 ? std::vector<uint32_t>{0, 0xFFFFFF, 0xFFFFFF, 0} : pixels;
      const kvtest::DibBytes dib = kvtest::MakeDib(2, 2, used, bits, topDown);
      const auto dc = Played(EmfWriter().stretchDiBits({0, 0, 200, 200}, {0, 0, 2, 2}, dib).bytes());
      ASSERT_EQ(dc->blits().size(), 1u) << bits;
      EXPECT_EQ(dc->blits()[0].box, (Rect{0, 0, 20, 20}));
      // The expected pixels are the same for both row orders: the player has to turn bottom-up
      // rows round, so that the first row is the top one.
      EXPECT_EQ(dc->blits()[0].pixels, used) << bits << (topDown ? " top-down" : " bottom-up");
      // A bottom-up bitmap must not be passed on as a mirrored one, or its rows would be turned
      // twice.
      EXPECT_FALSE(dc->blits()[0].mirrorX || dc->blits()[0].mirrorY);
    }
  }
}

TEST(MetafilePlayer, BitmapsAreCutToWhatCanBeSeen) {
  std::vector<uint32_t> pixels(100 * 100);
  // Each pixel holds its own index, row * 100 + column, so a single value tells where in the
  // bitmap it came from.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint32_t>(i);
  const kvtest::DibBytes dib = kvtest::MakeDib(100, 100, pixels, 32);
  // Half of it lies left of the target; the source rectangle starts at row 10.
  const std::vector<uint8_t> emf = EmfWriter().stretchDiBits({-500, 0, 500, 1000}, {0, 10, 100, 90}, dib).bytes();
  const auto dc = Played(emf);
  ASSERT_EQ(dc->blits().size(), 1u);
  const kv::RecordedBlit& blit = dc->blits()[0];
  EXPECT_EQ(blit.box, (Rect{0, 0, 50, 100}));
  EXPECT_EQ(blit.width, 50);
  EXPECT_EQ(blit.height, 80);
  // The first pixel is row 10, column 50, so 1050. A cut that forgot the source rectangle's own
  // offset would give 50.
  EXPECT_EQ(blit.pixels.front(), pixels[100 * 10 + 50]);
  // A large bitmap on a small area is resampled to the device's size.
  RecordingDc small;
  // 100 logical units are 10 pixels here, so passing on all 10000 source pixels would be wasted
  // work.
  ASSERT_TRUE(kv::PlayEnhMetaFile(small, EmfWriter().stretchDiBits({0, 0, 100, 100}, {0, 0, 100, 100}, dib).bytes(), kTarget));
  ASSERT_EQ(small.blits().size(), 1u);
  EXPECT_EQ(small.blits()[0].width, 10);
  EXPECT_EQ(small.blits()[0].height, 10);
}

TEST(MetafilePlayer, BitBltCopiesABitmapOrFillsWithTheBrush) {
  const kvtest::DibBytes dib = kvtest::MakeDib(40, 40, std::vector<uint32_t>(1600, 0x102030));
  // The three cases are a copy, a fill without any bitmap, and a raster operation that keeps the
  // destination.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .bitBlt({0, 0}, {40, 40}, {0, 0}, &dib)
                                       .bitBlt({100, 100}, {200, 200}, {0, 0}, nullptr, kv::kPatCopy)
                                       .bitBlt({0, 0}, {40, 40}, {0, 0}, &dib, 0x00AA0029)  // leaves the picture alone
                                       .bytes();
  const auto dc = Played(emf);
  // 40 logical units are 4 pixels, so the 40 by 40 bitmap is cut down to 4 by 4 and a plain copy
  // becomes a stretch. The last bitBlt adds no call.
  EXPECT_EQ(dc->DescribeDrawing(),
            (std::vector<std::string>{"StretchDib(0,0,4,4,4,4,0xcc0020)", "PatBlt(10,10,20,20,0xf00021)"}));
}

TEST(MetafilePlayer, ClipRegionsCombineByTheirMode) {
  // Plays the clip records, followed by a small rectangle, on a fresh Dc and returns the last
  // region selected into it.
  auto clipOf = [](EmfWriter w) {
    RecordingDc dc;
    EXPECT_TRUE(kv::PlayEnhMetaFile(dc, w.rectangle(0, 0, 10, 10).bytes(), kTarget));
    const std::vector<kv::DcCall> clips = dc.CallsOf(DcOp::kSelectClipRgn);
    return kv::FormatDcCall(clips.back());
  };
  // Modes are 1 for intersection, 4 for difference and 5 for copy. A copy without a region takes
  // the metafile's clipping away and leaves the target, 101 pixels each way because its edges
  // count.
  EXPECT_EQ(clipOf(EmfWriter().extSelectClipRgn({{0, 0, 500, 500}}, 5)), "SelectClipRgn(0,0,50,50)");
  EXPECT_EQ(clipOf(EmfWriter().extSelectClipRgn({{0, 0, 500, 500}}, 5).extSelectClipRgn({}, 5)),
            "SelectClipRgn(0,0,101,101)");
  // The ranges 0 to 500 and 400 to 1000 share 400 to 500, so x runs from 40 to 50.
  EXPECT_EQ(clipOf(EmfWriter().intersectClipRect(0, 0, 500, 500).extSelectClipRgn({{400, 0, 1000, 1000}}, 1)),
            "SelectClipRgn(40,0,50,50)");
  EXPECT_EQ(clipOf(EmfWriter().intersectClipRect(0, 0, 500, 500).extSelectClipRgn({{0, 0, 500, 200}}, 4)),
            "SelectClipRgn(0,20,50,50)");
  // What remains is an L: the band below y = 50 and, since the excluded rectangle stops at 100,
  // the single column of pixels at x = 100 beside it.
  EXPECT_EQ(clipOf(EmfWriter().excludeClipRect(0, 0, 1000, 500)), "SelectClipRgn(0,50,101,101,100,0,101,50)");
  EXPECT_EQ(clipOf(EmfWriter().extSelectClipRgn({{0, 0, 500, 500}}, 5).extSelectClipRgn({}, 1)),
            "SelectClipRgn(0,0,50,50)");  // no region: only the copy mode takes it
  // A region with no rectangles hides everything.
  kvtest::ByteWriter emptyRegion;
  // The region data is present, with a 32-byte header, mode 5 and a count of 0 rectangles. That is
  // not the same as having no region data, where copying lifts the clipping.
  emptyRegion.u32(32).u32(5).u32(32).u32(1).u32(0).u32(0).zeros(16);
  EXPECT_TRUE(DrawingOf(EmfWriter().record(75, emptyRegion).rectangle(0, 0, 10, 10).bytes()).empty());
}

TEST(MetafilePlayer, AWindowsMetafileIsPlayedToo) {
  // This metafile states its bounds in a placeable header, so it needs no window records to be
  // scaled.
  kvtest::WmfWriter placeable(true, {0, 0, 1000, 1000});
  placeable.createPen(0, 0, 0x0000FF).selectObject(0).rectangle(0, 0, 500, 500).textOut(100, 100, "Wmf").eof();
  // Here the window stands in for the bounds: 200 units from an origin of 100 fill the 100 pixels,
  // half a pixel each. The ellipse from (100, 100) to (200, 150) becomes 0 to 50 by 0 to 25.
  kvtest::WmfWriter windowed;
  windowed.setWindowOrg(100, 100).setWindowExt(200, 200).createBrush(1, 0).selectObject(0).ellipse(100, 100, 200, 150);
  EXPECT_EQ(kv::IdentifyMetafile(placeable.bytes()), kv::MetafileKind::kWindows);
  EXPECT_EQ(DrawingOf(placeable.bytes()), (std::vector<std::string>{"Rectangle(0,0,50,50)", "TextOut(10,10,\"Wmf\")"}));
  EXPECT_EQ(DrawingOf(windowed.bytes()), std::vector<std::string>{"Ellipse(0,0,50,25)"});
}

TEST(MetafilePlayer, ArcToAngleArcAndPolyDrawContinueFromTheCurrentPosition) {
  ByteWriter polyDraw;
  const int32_t xy[] = {0, 0, 500, 0, 500, 0, 500, 500, 500, 500};  // move, line, three Bezier points
  // After the 16 bytes of bounds and the count come all points, then one type byte for each point.
  polyDraw.zeros(16).u32(5);
  for (const int32_t v : xy) polyDraw.i32(v);
  // 6 is a move, 2 a line and 4 a Bezier point; the last 5 is a Bezier point with the bit that
  // closes the figure.
  polyDraw.u8(6).u8(2).u8(4).u8(4).u8(5);
  // Arc-to and angle arc first draw a line from the current position to their start and leave the
  // position at their end. Each lineTo after them begins exactly there and so shows where they
  // left it.
  const auto dc = Played(EmfWriter()
                             .moveTo(0, 500)
                             .arc(55, {0, 0, 1000, 1000}, {1000, 500}, {500, 0})  // arc to: from (0, 50) to the start
                             .lineTo(0, 0)
                             .moveTo(500, 500)
                             .angleArc(500, 500, 100, 0, 90)
                             .lineTo(1000, 1000)
                             .record(56, polyDraw)
                             .setPixel(10, 20, 0x00FF00)
                             .bytes());
  const std::vector<kv::DcCall> lines = dc->CallsOf(DcOp::kPolyline);
  // One polyline for each of arc-to, line, angle arc, line and polyDraw.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(std::vector<int32_t>(lines[0].args.begin(), lines[0].args.begin() + 4), (std::vector<int32_t>{0, 50, 100, 50}));
  EXPECT_EQ(std::vector<int32_t>(lines[0].args.end() - 2, lines[0].args.end()), (std::vector<int32_t>{50, 0}));
  EXPECT_EQ(kv::FormatDcCall(lines[1]), "Polyline(50,0,0,0)");  // on from the arc's end
  // The angle arc has its centre at (500, 500) and a radius of 100, so angle 0 is (600, 500), on
  // the device (60, 50). The sweep of 90 degrees is counterclockwise while y runs down, so it ends
  // above the centre at (50, 40).
  EXPECT_EQ(std::vector<int32_t>(lines[2].args.begin(), lines[2].args.begin() + 4), (std::vector<int32_t>{50, 50, 60, 50}));
  EXPECT_EQ(std::vector<int32_t>(lines[2].args.end() - 2, lines[2].args.end()), (std::vector<int32_t>{50, 40}));
  EXPECT_EQ(kv::FormatDcCall(lines[3]), "Polyline(50,40,100,100)");
  // The Bezier run is flattened and the figure closed back to its start.
  EXPECT_EQ(std::vector<int32_t>(lines[4].args.begin(), lines[4].args.begin() + 4), (std::vector<int32_t>{0, 0, 50, 0}));
  EXPECT_EQ(std::vector<int32_t>(lines[4].args.end() - 4, lines[4].args.end()), (std::vector<int32_t>{50, 50, 0, 0}));
  EXPECT_EQ(dc->DescribeDrawing().back(), "SetPixelV(1,2,0xff00)");
}

TEST(MetafilePlayer, ExtendedPensPatternBrushesAndRegionsBecomeDcObjects) {
  const kvtest::DibBytes pattern = kvtest::MakeDib(2, 1, {0x000000, 0xFEFEFE});
  ByteWriter patternBrush;
  // The record's type and size and these six fields take 32 bytes, so the bitmap's header starts
  // at 32 and its pixels follow directly behind it.
  patternBrush.u32(3).u32(0).u32(32).u32(static_cast<uint32_t>(pattern.info.size()));
  patternBrush.u32(32 + static_cast<uint32_t>(pattern.info.size())).u32(static_cast<uint32_t>(pattern.bits.size()));
  patternBrush.bytes(pattern.info).bytes(pattern.bits);
  ByteWriter fillRegion;
  // The region data is 48 bytes, a 32-byte header and one rectangle of 16, and is filled with
  // brush 3, the pattern brush made above.
  fillRegion.zeros(16).u32(48).u32(3).u32(32).u32(1).u32(1).u32(16).zeros(16).i32(100).i32(100).i32(300).i32(200);
  const auto dc = Played(EmfWriter()
                             .extCreatePen(1, 0x00010000, 50, 0x0000FF)  // geometric
                             .extCreatePen(2, 0x00000002, 50, 0x0000FF)  // cosmetic dots
                             .extCreatePen(4, 0x00010000, 50, 0x0000FF, 1)  // of the null brush
                             .record(94, patternBrush)
                             .selectObject(1)
                             .lineTo(100, 0)
                             .selectObject(2)
                             .lineTo(200, 0)
                             .selectObject(4)
                             .lineTo(300, 0)
                             .record(71, fillRegion)
                             .bytes());
  const std::vector<kv::DcCall> lines = dc->CallsOf(DcOp::kPolyline);
  // Three lines are asked for and two drawn: a pen made of the null brush leaves no mark.
  ASSERT_EQ(lines.size(), 2u);
  // A geometric pen is scaled with the mapping, so 50 units become 5 pixels. The cosmetic pen
  // below ignores its stated width of 50 and is made with width 0.
  EXPECT_EQ(lines[0].state.penDesc, (kv::PenDesc{kv::kPenSolid, 5, 0x0000FF}));
  EXPECT_EQ(lines[1].state.penDesc, (kv::PenDesc{kv::kPenDot, 0, 0x0000FF}));
  const std::vector<kv::DcCall> fills = dc->CallsOf(DcOp::kPatBlt);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(kv::FormatDcCall(fills[0]), "PatBlt(10,10,20,10,0xf00021)");
  // Each channel is the mean of 0x00 and 0xFE, which is 0x7F. The pattern brush thus becomes a
  // solid one.
  EXPECT_EQ(fills[0].state.brushDesc.color, 0x7F7F7Fu);  // the pattern's mean colour
}

TEST(MetafilePlayer, OffsetClipRgnMovesTheClipInLogicalUnits) {
  // Record 26 moves the clip by (100, 300) units, 10 and 30 pixels. The 20 by 20 pixel clip keeps
  // its size and lands at (10, 30) to (30, 50).
  const auto dc = Played(EmfWriter().intersectClipRect(0, 0, 200, 200).record(26, {100, 300}).rectangle(0, 0, 10, 10).bytes());
  EXPECT_EQ(kv::FormatDcCall(dc->CallsOf(DcOp::kSelectClipRgn).back()), "SelectClipRgn(10,30,30,50)");
}

TEST(MetafilePlayer, AWindowsMetafilesBitmapIsStretchedOntoItsRectangle) {
  const kvtest::DibBytes dib = kvtest::MakeDib(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
  // Bounds of 100 units on a target of 100 pixels make one pixel per unit, so the box keeps its
  // numbers.
  kvtest::WmfWriter wmf(true, {0, 0, 100, 100});
  // Packed hands over the bitmap as one block, unlike the enhanced records, which give separate
  // offsets for header and pixels.
  wmf.stretchDib({0, 0, 50, 100}, {0, 0, 2, 2}, dib.Packed());
  const auto dc = Played(wmf.bytes());
  ASSERT_EQ(dc->blits().size(), 1u);
  EXPECT_EQ(dc->blits()[0].box, (Rect{0, 0, 50, 100}));
  // The box is taller than it is wide, yet the four source pixels are passed on unchanged:
  // enlarging is left to the blit.
  EXPECT_EQ(dc->blits()[0].pixels, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
}

}  // namespace
