// The player on malformed and hostile metafiles: every size, count and
// offset is held to the data, the work stays bounded and nothing reaches
// the device far outside the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <span>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "platform/metafile/metafile_limits.h"
#include "platform/metafile/metafile_player.h"
#include "platform/metafile/playback.h"
#include "metafile/played.h"
#include "support/emf_writer.h"
#include "support/wmf_writer.h"

namespace {

using kv::DcOp;
using kv::Rect;
using kv::RecordingDc;
using kvtest::ByteWriter;
using kvtest::DrawingOf;
using kvtest::EmfWriter;
using kvtest::Played;

// The expected strings fix the scale of playback into this target: a record of 100 units comes out
// as 10 pixels, so ten picture units make one pixel.
constexpr Rect kTarget = kvtest::kMetafileTarget;
// The size of a basic enhanced-metafile header. The first record after it starts at this offset,
// which the tests use to patch or splice single records.
constexpr size_t kHeaderBytes = 88;


// The malformed input mostly sits between or around two rectangles of 100 and 200 units. Both of
// them drawn means that it was skipped; the first alone means that the playback stopped there.
const std::vector<std::string> kBothRectangles = {"Rectangle(0,0,10,10)", "Rectangle(0,0,20,20)"};
const std::vector<std::string> kFirstRectangle = {"Rectangle(0,0,10,10)"};

// Skipping relies on the record's own size field: as long as that is sound, the player can step to
// the next record without understanding this one. Record 43 is a rectangle, which needs 16 bytes
// of coordinates and gets 8.
TEST(MetafileBounds, UnknownRecordsAndRecordsTooShortForTheirFieldsAreSkipped) {
  ByteWriter shortRectangle;
  shortRectangle.i32(0).i32(0);  // two of the four coordinates
  const std::vector<uint8_t> emf = EmfWriter()
                                       .rectangle(0, 0, 100, 100)
                                       .record(9999, {1, 2, 3})
                                       .record(43, shortRectangle)
                                       .rectangle(0, 0, 200, 200)
                                       .bytes();
  EXPECT_EQ(DrawingOf(emf), kBothRectangles);
}

TEST(MetafileBounds, AMalformedRecordSizeOrTheEndStopsThePlayback) {
  const std::vector<uint8_t> good = EmfWriter().rectangle(0, 0, 100, 100).rectangle(0, 0, 200, 200).bytes();
  // A rectangle record takes 24 bytes: type, size and four coordinates of 4 bytes each. The second
  // one therefore starts at 88 + 24 = 112 and its size field is at 116.
  const size_t second = kHeaderBytes + 24;  // the second rectangle's size field is at second + 4
  struct Case {
    const char* name;
    std::vector<uint8_t> data;
  };
  std::vector<Case> cases;
  // 0, 4 and 7 are less than the 8 bytes that type and size alone take; 25 is no multiple of four
  // and one byte more than the 24 that are left; the last would overflow a 32-bit offset when
  // added to it. With no usable size there is no next record to find, so the playback has to stop.
  for (const uint32_t size : {0u, 4u, 7u, 25u, 0xFFFFFFFFu}) {
    ByteWriter w;
    w.bytes(good).patchU32(second + 4, size);
    cases.push_back({"size", w.take()});
  }
  // Leaves 20 of the second rectangle's 24 bytes, so its size field is sound but runs past the
  // data.
  cases.push_back({"cut", std::vector<uint8_t>(good.begin(), good.end() - 4)});
  ByteWriter stated;
  // Offset 48 of the header holds the metafile's size in bytes. Here it becomes 112, just where
  // the second rectangle begins, though the data goes on.
  stated.bytes(good).patchU32(48, static_cast<uint32_t>(second));  // the header says the metafile ends here
  cases.push_back({"stated size", stated.take()});
  cases.push_back({"end of file", EmfWriter().rectangle(0, 0, 100, 100).eof().rectangle(0, 0, 200, 200).bytes()});
  for (const Case& c : cases) EXPECT_EQ(DrawingOf(c.data), kFirstRectangle) << c.name;
}

TEST(MetafileBounds, NoMoreThanTheRecordLimitIsPlayed) {
  ByteWriter records;
  records.bytes(EmfWriter().bytes());
  // Each filler is a whole record of 8 bytes, type and size without data. Unknown records draw
  // nothing, so only the rectangle put behind them could show up in the drawing.
  for (uint32_t i = 0; i < kv::kMaxMetafileRecords; ++i) records.u32(9999).u32(8);
  const std::vector<uint8_t> rectangle = EmfWriter().rectangle(0, 0, 100, 100).bytes();
  // The rectangle comes from a metafile of its own, whose header is dropped so that its record
  // follows the fillers directly.
  records.bytes(std::span<const uint8_t>(rectangle).subspan(kHeaderBytes));
  const std::vector<uint8_t> data(records.data());
  EXPECT_TRUE(DrawingOf(data).empty());
}

TEST(MetafileBounds, CountsAndOffsetsBeyondTheRecordSkipIt) {
  ByteWriter hugeCount;
  // A polyline: four bounds, a count of a billion points, then only the two points (0,0) and
  // (100,100).
  hugeCount.i32(0).i32(0).i32(0).i32(0).u32(1000000000).i32(0).i32(0).i32(100).i32(100);
  ByteWriter polyCounts;  // counts that ask for more points than the record holds
  // Two polygons with a stated total of three points, but their counts are 2 and 5, seven in all.
  // The total matches the data, so the sum of the counts has to be checked as well.
  polyCounts.i32(0).i32(0).i32(0).i32(0).u32(2).u32(3).u32(2).u32(5).i32(0).i32(0).i32(10).i32(0).i32(10).i32(10);
  ByteWriter manyPolys;
  // 0x40000000 counts of 4 bytes each make 2^32 bytes, which is 0 in 32-bit arithmetic; a check
  // that multiplies in 32 bits would let this record through.
  manyPolys.i32(0).i32(0).i32(0).i32(0).u32(0x40000000).u32(3);
  ByteWriter text;  // a string offset past the record
  text.zeros(28).i32(0).i32(0).u32(5).u32(5000).u32(0).zeros(16).u32(0);
  ByteWriter textChars;  // more characters than the record has
  // The offset 76 is right: 8 bytes of type and size and 68 of fixed fields come before the text.
  // Only the count is wrong, and doubled for two-byte characters it does not fit 32 bits either.
  textChars.zeros(28).i32(0).i32(0).u32(0xFFFFFFFF).u32(76).u32(0).zeros(16).u32(0).u16('A');
  kvtest::DibBytes dib = kvtest::MakeDib(4, 4, std::vector<uint32_t>(16, 0));
  kvtest::DibBytes rowsMissing = dib;
  // One byte short, so the last row of pixels is incomplete.
  rowsMissing.bits.resize(rowsMissing.bits.size() - 1);
  kvtest::DibBytes wide = dib;
  wide.info[4] = 0xFF, wide.info[5] = 0xFF, wide.info[6] = 0xFF, wide.info[7] = 0x7F;  // width 2^31 - 1
  kvtest::DibBytes rle = dib;
  // Offset 16 of the bitmap header is the compression; 1 means run-length encoded, so the bits are
  // not plain rows.
  rle.info[16] = 1;
  // The damaged records stand between two good rectangles, so each has to be passed over without
  // ending the playback. The handles near the end lie outside the object table or name nothing
  // that was created.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .rectangle(0, 0, 100, 100)
                                       .record(4, hugeCount)
                                       .record(8, polyCounts)
                                       .record(8, manyPolys)
                                       .record(84, text)
                                       .record(84, textChars)
                                       .stretchDiBits({0, 0, 100, 100}, {0, 0, 4, 4}, rowsMissing)
                                       .stretchDiBits({0, 0, 100, 100}, {0, 0, 4, 4}, wide)
                                       .stretchDiBits({0, 0, 100, 100}, {0, 0, 4, 4}, rle)
                                       .stretchDiBits({0, 0, 100, 100}, {-5, -5, 0, 0}, dib)
                                       .createPen(0x7FFFFFFF, 0, 5, 0xFF)
                                       .selectObject(0x7FFFFFFF)
                                       .selectObject(12345)
                                       .deleteObject(0xFFFFFFFF)
                                       .rectangle(0, 0, 200, 200)
                                       .bytes();
  const auto dc = Played(emf);
  EXPECT_EQ(dc->DescribeDrawing(), kBothRectangles);
  // The pen with the impossible handle would have been 5 wide with colour 0xFF. The default pen is
  // still selected, so neither its creation nor the bad selections changed the state.
  EXPECT_EQ(dc->CallsOf(DcOp::kRectangle).back().state.penDesc, (kv::PenDesc{kv::kPenSolid, 0, 0}));
}

TEST(MetafileBounds, ShapesFarOutsideAreCutNearTheClipAndKeepTheirDirection) {
  // INT_MAX times a scale of a million is about 2 x 10^15, far beyond 32 bits. The coordinates
  // have to be cut while still in a wider type, before they become device integers.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .setWorldTransform(1e6f, 0, 0, 1e6f, 0, 0)
                                       .moveTo(0, 0)
                                       .lineTo(INT_MAX, INT_MAX / 2)
                                       .polygon({{0, 0}, {INT_MAX, 0}, {0, INT_MAX}})
                                       .rectangle(-1000, -1000, INT_MAX, INT_MAX)
                                       .ellipse(-INT_MAX, -INT_MAX, INT_MAX, INT_MAX)
                                       .bytes();
  const auto dc = Played(emf);
  ASSERT_FALSE(dc->calls().empty());
  for (const kv::DcCall& call : dc->calls()) {
    if (!kv::IsDrawingOp(call.op)) continue;
    // The clip (the target) widened by a margin of 1024 pixels and the pen.
    for (const int32_t v : call.args) EXPECT_LE(std::abs(v), 1200) << kv::FormatDcCall(call);
  }
  EXPECT_EQ(dc->CallsOf(DcOp::kRectangle).size(), 1u);  // a rectangle keeps its edges inside
  const std::vector<kv::DcCall> lines = dc->CallsOf(DcOp::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  // The arguments of a polyline are x and y in turn, so 0 and 1 are the start of the line and 2
  // and 3 its end.
  const std::vector<int32_t>& xy = lines[0].args;
  ASSERT_EQ(xy.size(), 4u);
  EXPECT_EQ(xy[0], 0);
  EXPECT_EQ(xy[1], 0);
  // Limiting x and y separately would give both the same value here and turn the line to 45
  // degrees; the end has to move back along the line itself.
  EXPECT_NEAR(xy[3], xy[2] / 2, 1);  // still the line of slope one half
}

TEST(MetafileBounds, FlattenedCurvesHaveBoundedPoints) {
  // The transform is a rotation (0.6 and 0.8 are cosine and sine of one angle), so the ellipse no
  // longer fits a box parallel to the axes. The arc asks for a sweep of 1e30 degrees, so a number
  // of segments in proportion to the sweep would be practically endless.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .polyBezier({{0, 0}, {INT_MAX, 0}, {0, INT_MAX}, {INT_MAX, INT_MAX}})
                                       .setWorldTransform(0.6f, 0.8f, -0.8f, 0.6f, 0, 0)
                                       .ellipse(-INT_MAX, -INT_MAX, INT_MAX, INT_MAX)
                                       .angleArc(0, 0, 0xFFFFFFFF, 0, 1e30f)
                                       .bytes();
  const auto dc = Played(emf);
  for (const kv::DcCall& call : dc->calls()) {
    if (kv::IsDrawingOp(call.op)) {
      // Two arguments make one point; the 8 allows for a few points beyond the segments.
      EXPECT_LE(call.args.size(), 2u * (kv::kMaxEllipseSegments + 8)) << kv::DcOpName(call.op);
    }
  }
}

TEST(MetafileBounds, LargeBitmapsAreResampledWithinThePixelLimit) {
  const int32_t side = 2100;  // more device pixels than the limit
  kvtest::DibBytes dib;
  // The header of a 1 x 1 bitmap of one bit per pixel serves as a template. Only the low two bytes
  // of width and height are patched: 2100 is 0x0834, and the upper bytes are already zero.
  dib.info = kvtest::MakeDib(1, 1, {0}, 1).info;
  dib.info[4] = side & 0xFF, dib.info[5] = side >> 8, dib.info[8] = side & 0xFF, dib.info[9] = side >> 8;
  // Rows are padded to four bytes: (2100 + 31) / 32 * 4 = 264 bytes, times 2100 rows.
  dib.bits.assign(static_cast<size_t>((side + 31) / 32 * 4) * side, 0x55);
  RecordingDc dc(kv::DeviceCaps{side, side, 96, 96, false});
  ASSERT_TRUE(kv::PlayEnhMetaFile(dc, EmfWriter().stretchDiBits({0, 0, 1000, 1000}, {0, 0, side, side}, dib).bytes(),
                                  {0, 0, side, side}));
  ASSERT_EQ(dc.blits().size(), 1u);
  const kv::RecordedBlit& blit = dc.blits()[0];
  EXPECT_LE(static_cast<uint64_t>(blit.width) * blit.height, kv::kMaxBitmapPixels);
  EXPECT_GT(blit.width, 1900);
  // The image has fewer pixels than the target, but its box still covers the whole of it:
  // resampling lowers the resolution, not the size of the picture.
  EXPECT_EQ(blit.box, (Rect{0, 0, side, side}));
}

TEST(MetafileBounds, SavedStatesAndClipRegionsAreBounded) {
  EmfWriter w;
  for (int i = 0; i < 1000; ++i) w.saveDc();
  // Twice as many restores as saves, so at least half of them find no saved state and must do
  // nothing.
  for (int i = 0; i < 2000; ++i) w.restoreDc(-1);
  // Strips two units wide, five apart, in both directions: kept exactly, they would leave up to
  // 200 x 200 = 40,000 separate pieces of clip.
  for (int i = 0; i < 200; ++i) w.excludeClipRect(i * 5, 0, i * 5 + 2, 1000).excludeClipRect(0, i * 5, 1000, i * 5 + 2);
  w.rectangle(0, 0, 100, 100);
  const auto dc = Played(w.bytes());
  for (const kv::DcCall& call : dc->CallsOf(DcOp::kSelectClipRgn)) {
    // A region is recorded as four numbers for each rectangle.
    EXPECT_LE(call.args.size(), 4 * kv::kMaxClipRects);
  }
  EXPECT_EQ(dc->DescribeDrawing().size(), 1u);
}

TEST(MetafileBounds, AnEmptyFrameOrTargetDrawsNothing) {
  // Left and right are both 100: the frame has a height but no width, so no scale can be derived
  // from it.
  EXPECT_TRUE(DrawingOf(EmfWriter(kvtest::EmfFrame{.frame = {100, 0, 100, 500}}).rectangle(0, 0, 10, 10).bytes()).empty());
  EXPECT_TRUE(DrawingOf(EmfWriter().rectangle(0, 0, 10, 10).bytes(), {0, 0, 0, 100}).empty());
  kvtest::WmfWriter noWindow;
  noWindow.rectangle(0, 0, 10, 10);
  EXPECT_TRUE(DrawingOf(noWindow.bytes()).empty());
}

TEST(MetafileBounds, AWindowsMetafileStopsAtAMalformedRecordAndAFullObjectTable) {
  // The object table has a single entry. The second pen finds no room, and selecting entry 1
  // leaves the first pen in place for the next rectangle. Record 0x041B is a rectangle with two of
  // its four coordinates, which is skipped.
  kvtest::WmfWriter w(true, {0, 0, 1000, 1000}, 1);
  w.createPen(0, 0, 0x0000FF).createPen(0, 0, 0x00FF00).selectObject(0).rectangle(0, 0, 100, 100).selectObject(1);
  w.rectangle(0, 0, 200, 200).record(0x041B, {1, 2}).rectangle(0, 0, 300, 300);
  std::vector<uint8_t> data = w.bytes();
  const auto dc = Played(data);
  EXPECT_EQ(dc->DescribeDrawing(), (std::vector<std::string>{"Rectangle(0,0,10,10)", "Rectangle(0,0,20,20)",
                                                            "Rectangle(0,0,30,30)"}));
  EXPECT_EQ(dc->CallsOf(DcOp::kRectangle)[1].state.penDesc.color, 0x0000FFu);  // the second pen found no entry
  // A record of fewer than three words ends the playback.
  const size_t last = data.size() - 14;
  data[last] = 2;
  RecordingDc cut;
  // A playback cut short still returns true; only the drawing shows where it ended.
  ASSERT_TRUE(kv::PlayEnhMetaFile(cut, data, kTarget));
  EXPECT_EQ(cut.DescribeDrawing().size(), 2u);
}

TEST(MetafileBounds, APenIsNeverWiderThanTheTarget) {
  const auto dc = Played(EmfWriter().createPen(1, 0, 100000000, 0xFF).selectObject(1).lineTo(100, 100).bytes());
  const std::vector<kv::DcCall> pens = dc->CallsOf(DcOp::kCreatePen);
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].args[1], 102);
}

TEST(MetafileBounds, ThePlaybackEndsWhenItsDrawingBudgetIsSpent) {
  // Each rectangle covers the whole clip; the budget is some 256 of them.
  EmfWriter w;
  // The corners lie outside the picture, so after cutting each rectangle still covers all 2000 x
  // 2000 pixels of the target.
  for (int i = 0; i < 400; ++i) w.rectangle(-10, -10, 1100, 1100);
  w.lineTo(100, 100);
  RecordingDc dc(kv::DeviceCaps{2000, 2000, 96, 96, false});
  ASSERT_TRUE(kv::PlayEnhMetaFile(dc, w.bytes(), {0, 0, 2000, 2000}));
  const size_t drawn = dc.CallsOf(DcOp::kRectangle).size();
  EXPECT_GE(drawn, 250u);
  EXPECT_LE(drawn, 256u);
  // The line would cost next to nothing. Its absence shows that the playback ends, rather than
  // leaving out only what is too expensive.
  EXPECT_TRUE(dc.CallsOf(DcOp::kPolyline).empty());
}

TEST(MetafileBounds, AWindowsMetafileFindsTheLowestFreeEntryOfAFullTable) {
  kvtest::WmfWriter w(true, {0, 0, 1000, 1000}, 65535);
  // Entries run from 0 to 65534. Pen 40000 has a colour of its own, which would show up if its
  // entry were not really replaced.
  for (uint32_t i = 0; i < 65535; ++i) w.createPen(0, 0, i == 40000 ? 0x00FF00u : 0x0000FFu);
  w.createPen(0, 0, 0xFF0000);  // the table is full: no entry
  w.deleteObject(40000).deleteObject(7).createPen(0, 0, 0x123456).createPen(0, 0, 0x654321);
  // Entry 65534 is the last one. It must still hold its first colour, 0x0000FF, as the pen created
  // after the table was full may not displace it.
  w.selectObject(7).lineTo(100, 0).selectObject(40000).lineTo(200, 0).selectObject(65534).lineTo(300, 0).eof();
  const auto dc = Played(w.bytes());
  std::vector<uint32_t> colors;
  for (const kv::DcCall& call : dc->CallsOf(DcOp::kPolyline)) colors.push_back(call.state.penDesc.color);
  // Entry 7 freed first takes the first new pen, entry 40000 the second.
  EXPECT_EQ(colors, (std::vector<uint32_t>{0x123456, 0x654321, 0x0000FF}));
}

struct CreatingCase {
  const char* name;
  // A function for each format, so that one test can play both with the same number of creations.
  std::vector<uint8_t> (*metafile)(int creations);
};

// Rectangles over the whole clip nearly spend the budget (some 256 of them
// would), then `creations` objects, then one small rectangle.
std::vector<uint8_t> EnhancedCreating(int creations) {
  EmfWriter w(kvtest::EmfFrame{.handles = 65535});
  for (int i = 0; i < 255; ++i) w.rectangle(-10, -10, 1100, 1100);
  // Handle 0 stands for the metafile itself, so the handles run from 1 to 65534 and then start
  // again at 1, replacing the earlier brush.
  for (int i = 0; i < creations; ++i) w.createBrush(1 + static_cast<uint32_t>(i) % 65534, 0, 0x0000FF);
  return w.rectangle(10, 10, 20, 20).bytes();
}

std::vector<uint8_t> WindowsCreating(int creations) {
  kvtest::WmfWriter w(true, {0, 0, 1000, 1000}, 65535);
  for (int i = 0; i < 255; ++i) w.rectangle(-10, -10, 1100, 1100);
  // These records name no entry. After 65,535 brushes the table is full, and the rest of the
  // 200,000 find no place in it.
  for (int i = 0; i < creations; ++i) w.createBrush(0, 0x0000FF);
  return w.rectangle(10, 10, 20, 20).eof().bytes();
}

TEST(MetafileBounds, CreatedObjectsCountAgainstTheDrawingBudget) {
  const CreatingCase cases[] = {{"enhanced", EnhancedCreating}, {"windows", WindowsCreating}};
  for (const CreatingCase& c : cases) {
    // With no creations the small rectangle is drawn, which shows that the large ones leave enough
    // for it. With 200,000 only the creations can have used up the rest.
    for (const int creations : {0, 200000}) {
      RecordingDc dc(kv::DeviceCaps{2000, 2000, 96, 96, false});
      ASSERT_TRUE(kv::PlayEnhMetaFile(dc, c.metafile(creations), {0, 0, 2000, 2000}));
      const std::vector<kv::DcCall> rectangles = dc.CallsOf(DcOp::kRectangle);
      ASSERT_GE(rectangles.size(), 255u) << c.name;
      const bool smallOneDrawn = rectangles.size() == 256;
      EXPECT_EQ(smallOneDrawn, creations == 0) << c.name << " " << creations;
    }
  }
}

// A region of n x n small squares over the picture.
std::vector<Rect> Grid(int n) {
  std::vector<Rect> squares;
  for (int y = 0; y < n; ++y) {
    // For n = 45 the squares start at 0, 22, 44, 66 and so on. At the sizes used here they never
    // touch, so a region cannot merge them into fewer rectangles.
    for (int x = 0; x < n; ++x) squares.push_back({x * 1000 / n, y * 1000 / n, x * 1000 / n + 2, y * 1000 / n + 2});
  }
  return squares;
}

TEST(MetafileBounds, ClipOperationsOnManyRectanglesCountAgainstTheDrawingBudget) {
  // Each record goes through some 2,000 x 2,000 rectangles.
  struct Case {
    const char* name;
    void (*records)(EmfWriter&);
  };
  const Case cases[] = {
      {"differences", [](EmfWriter& w) {
         w.extSelectClipRgn(Grid(45), kv::kRgnDiff);
         // Subtracting the same 2,025 squares again changes nothing in the clip, yet each record
         // compares some 2,025 x 2,025, about 4.1 million, pairs. The work has to be counted, not
         // the change.
         for (int i = 0; i < 40; ++i) w.extSelectClipRgn(Grid(45), kv::kRgnDiff);
       }},
      {"unions", [](EmfWriter& w) {
         w.extSelectClipRgn(Grid(45), kv::kRgnCopy);
         for (int i = 0; i < 40; ++i) w.extSelectClipRgn(Grid(45), kv::kRgnOr);
       }},
      {"intersections", [](EmfWriter& w) {
         w.extSelectClipRgn(Grid(45), kv::kRgnCopy);
         for (int i = 0; i < 40; ++i) w.extSelectClipRgn(Grid(45), kv::kRgnAnd);
       }},
      {"saved states", [](EmfWriter& w) {
         w.extSelectClipRgn(Grid(60), kv::kRgnCopy);
         // Each pair leaves the clip as it was, but 20,000 states of 3,600 rectangles make 72
         // million rectangles in all, so saving cannot be free of charge.
         for (int i = 0; i < 20000; ++i) w.saveDc().restoreDc(-1);
       }},
  };
  // Played one to one: the squares are two pixels wide.
  auto drawing = [](const EmfWriter& w) {
    RecordingDc dc(kv::DeviceCaps{1000, 1000, 96, 96, false});
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value, which a lambda that
    // returns the drawing does not allow.
    EXPECT_TRUE(kv::PlayEnhMetaFile(dc, w.bytes(), {0, 0, 1000, 1000}));
    return dc.DescribeDrawing();
  };
  for (const Case& c : cases) {
    EmfWriter w;
    c.records(w);
    // Copying an empty region removes the clip. The rectangle is thus not hidden by the squares,
    // and only a spent budget can keep it out of the drawing.
    w.extSelectClipRgn({}, kv::kRgnCopy).rectangle(0, 0, 1000, 1000);
    EXPECT_TRUE(drawing(w).empty()) << c.name;
  }
  // A few such records leave enough to draw.
  EmfWriter few;
  few.extSelectClipRgn(Grid(45), kv::kRgnDiff).extSelectClipRgn(Grid(45), kv::kRgnOr);
  few.extSelectClipRgn({}, kv::kRgnCopy).rectangle(0, 0, 1000, 1000);
  EXPECT_EQ(drawing(few), (std::vector<std::string>{"Rectangle(0,0,1000,1000)"}));
}

}  // namespace
