// Runs the render tool on the sample project and checks chosen pixels of
// the pictures it writes.

#include <sys/wait.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/records/element_kinds.h"
#include "platform/core/log_font.h"
#include "support/element_fixture.h"
#include "support/freeze_fixtures.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFC00000;    // stored 0x0000C0
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kGridGrey = 0xFFC0C0C0;
constexpr QRgb kBlue = 0xFF0000C0;   // stored 0xC00000

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Sample(const std::string& name) { return std::string(KV_SAMPLE_DIR) + "/" + name; }

// The tool's exit status, run from a folder with the configuration in its config/.
int RenderIn(const std::string& folder, const std::string& arguments) {
  const std::string command = "cd " + Quoted(folder) + " && KAVOCFG2=" + Quoted(folder + "/config/") + " " +
                              Quoted(KV_SHEETRENDER) + " " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Run from the sample folder with its configuration.
int Render(const std::string& arguments) { return RenderIn(KV_SAMPLE_DIR, arguments); }

// A document point of the default-size sample sheet at the fit of 1600 x
// 1200: zoom 19, origin (0, 0).
QRgb At(const QImage& image, int32_t x, int32_t y) { return image.pixel(x / 19, y / 19); }

TEST(Sheetrender, TheSampleSheetThroughThePainterShowsItsElementsWhereTheyBelong) {
  kvtest::TempDir out;
  const std::string png = out.file("sheet1.png");
  ASSERT_EQ(Render(Quoted(Sample("Sheet1.sch")) + " " + Quoted(png)), 0);
  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1600, 1200));
  EXPECT_EQ(At(image, 5000, 6500), kRed);       // the wire
  EXPECT_EQ(At(image, 5500, 8000), kRed);       // the dashed VWire below its junction
  EXPECT_EQ(At(image, 24000, 10650), kGrey);    // the filled wall
  EXPECT_EQ(At(image, 1500, 11500), kBlack);    // the rectangle's left edge
  EXPECT_EQ(At(image, 14000, 14000), kWhite);   // nothing there
  EXPECT_EQ(At(image, 1500, 18750), kBlack);    // the metafile picture's frame, played
  EXPECT_EQ(image.pixel(0, 0), kWhite);         // no border: elements only
}

TEST(Sheetrender, TheViewShowsTheWholePaintAndFollowsZoomAndOrigin) {
  kvtest::TempDir out;
  const std::string png = out.file("view.png");
  ASSERT_EQ(Render(Quoted(Sample("Sheet1.sch")) + " " + Quoted(png) + " --view --zoom 10 --origin 0,6000 "
                   "--size 800x600"),
            0);
  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.pixel(5000 / 10, (6500 - 6000) / 10), kRed);  // the wire
  EXPECT_EQ(image.pixel(0, 300), kBlack);      // the border: the sheet's left edge
  EXPECT_EQ(image.pixel(1, 300), kWhite);
  EXPECT_EQ(image.pixel(400 / 10, 300), kBlack);  // the reference frame's inner rectangle
  EXPECT_EQ(image.pixel(200, 20), kGridGrey);  // grid dots every 10 pixels (grid step 100)
  EXPECT_EQ(image.pixel(210, 20), kGridGrey);
  EXPECT_EQ(image.pixel(205, 25), kWhite);
}

// '#' black, 'b' blue, '.' white, '?' anything else, along a row.
std::string RowOf(const QImage& image, int y, int from, int to) {
  std::string out;
  for (int x = from; x < to; ++x) {
    const QRgb p = image.pixel(x, y);
    out += p == kBlack ? '#' : p == kBlue ? 'b' : p == kWhite ? '.' : '?';
  }
  return out;
}

// The black pixels' box in the part `within` of the image.
QRect BlackIn(const QImage& image, const QRect& within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (image.pixel(x, y) == kBlack) box |= QRect(x, y, 1, 1);
  return box;
}

// A sheet of two columns and two rows framed on every side, with dashed
// lines, a hatched rectangle and a text; line types, colours and the grid
// come from the sample's configuration (1 dash, 2 dot, 3 dash-dot).
std::string WritePinSheet(const kvtest::TempDir& folder) {
  using kvtest::LineRecord;
  kvtest::SheetImage image;
  image.olePart = false;
  image.header.frameSides = 15;
  image.header.columns = 2;
  image.header.rows = 2;
  kv::StoreLogFont(image.header.labelFont.data(), kvtest::Font(5));
  const kvtest::ElementStyle black{.pen = 0x000000, .fill = 0xC00000};
  image.elements = {
      LineRecord({.kind = kv::kElementLine, .x1 = 1000, .y1 = 2000, .x2 = 6000, .y2 = 2000, .lineType = 1}, black),
      LineRecord({.kind = kv::kElementLine, .x1 = 1000, .y1 = 2200, .x2 = 6000, .y2 = 2200, .lineType = 2}, black),
      LineRecord({.kind = kv::kElementLine, .x1 = 1000, .y1 = 2400, .x2 = 6000, .y2 = 2400, .lineType = 3}, black),
      LineRecord({.kind = kv::kElementLine, .x1 = 6000, .y1 = 2600, .x2 = 1000, .y2 = 2600, .lineType = 1}, black),
      kvtest::RectangleRecord({.x1 = 1000, .y1 = 3000, .x2 = 3000, .y2 = 5000, .style = 53}, black),
      kvtest::TextRecord({.kind = kv::kElementText, .x = 7000, .y = 2500, .lineCount = 1, .font = kvtest::Font(10),
                          .text = "H"},
                         black),
  };
  return image.build().writeTo(folder.file("pins.sch"));
}

TEST(Sheetrender, DashesStartWhereTheirLineStartsAndHatchesKeepTheirEightPixelGrid) {
  kvtest::TempDir out;
  const std::string sheet = WritePinSheet(out);
  const std::string png = out.file("pins.png");
  ASSERT_EQ(Render(Quoted(sheet) + " " + Quoted(png) + " --zoom 10 --origin 0,0 --size 800x600"), 0);
  const QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(800, 600));
  // At zoom 10 the lines run from device x 100 to 600 (the end pixel left
  // out), each pattern starting at its line's first pixel: dash 18 on, 6
  // off; dot 3 and 3; dash-dot 9, 6, 3, 6.
  const std::string dash = std::string(18, '#') + std::string(6, '.');
  EXPECT_EQ(RowOf(image, 200, 98, 148), ".." + dash + dash);
  EXPECT_EQ(RowOf(image, 220, 100, 112), "###...###...");
  EXPECT_EQ(RowOf(image, 240, 100, 148), "#########......###......#########......###......");
  // 500 pixels are 20 whole patterns and 20 more: a whole dash from 580 and
  // two pixels of its gap.
  EXPECT_EQ(RowOf(image, 200, 580, 602), std::string(18, '#') + "....");
  // Drawn from right to left, the pattern starts at x 600 and runs leftwards:
  // 600 to 583 on, 582 to 577 off, on again from 576; pixel 101 is the 500th,
  // in a gap, and 100 is the end, left out.
  EXPECT_EQ(RowOf(image, 260, 571, 602), "######......" + std::string(18, '#') + ".");
  EXPECT_EQ(RowOf(image, 260, 99, 102), "...");

  // Style 53: outlined at device 100 to 300 and 300 to 500, hatched inside
  // in the fill colour with the '/' hatch on the device's 8 x 8 grid, where
  // (x + y) mod 8 is 7: one pixel in eight along every row and column.
  EXPECT_EQ(RowOf(image, 400, 98, 103), "..#..");
  EXPECT_EQ(RowOf(image, 400, 144, 160), ".......b.......b");
  EXPECT_EQ(RowOf(image, 300, 150, 158), "########");
  int hatched = 0;
  for (int x = 101; x < 300; ++x) hatched += image.pixel(x, 400) == kBlue;
  EXPECT_EQ(hatched, 25);  // x mod 8 = 7 from 103 to 295
  for (int y = 392; y < 408; ++y) EXPECT_EQ(image.pixel(150, y) == kBlue, y % 8 == 1) << y;

  // The text's anchor is the left end of its baseline, device (700, 250):
  // the H stands on the row above it.
  const QRect h = BlackIn(image, QRect(690, 190, 80, 80));
  EXPECT_EQ(h.bottom(), 249);
  EXPECT_GE(h.left(), 700);
  EXPECT_LE(h.left(), 705);
}

TEST(Sheetrender, TheFrameLabelsStandOnTheirBaselinesInTheMiddleOfTheirZones) {
  kvtest::TempDir out;
  const std::string sheet = WritePinSheet(out);
  const std::string png = out.file("frame.png");
  ASSERT_EQ(Render(Quoted(sheet) + " " + Quoted(png) + " --view --zoom 20 --origin 0,0"), 0);
  const QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1600, 1200));
  // W = 29,500 - 200 = 29,300 and H = 20,800; two columns: step (29,300 -
  // 400) / 3 = 9,633, P = 10,000, 19,600; two rows: step 20,400 / 3 =
  // 6,800, Q = 7,200, 14,000. Labels count from 0 without a project. The
  // label height a is 33 x 5 = 165: the top labels stand on y = (400 - a)
  // / 2 + a = 282, the bottom ones on H - 117 = 20,683; the left ones at x
  // 200 and the right ones at W - 200 = 29,100, one character each on y =
  // Q - a / 2 + a. At zoom 20: columns at device x 500 and 980, baselines
  // at device y 14 and 1,034; rows on baselines 364 and 704 at device x 10
  // and 1,455.
  struct Label {
    const char* where;
    int x, baseline;
  };
  for (const Label& label : {Label{"top 1", 980, 14}, Label{"bottom 1", 980, 1034}, Label{"left 1", 10, 704},
                             Label{"right 1", 1455, 704}, Label{"top 0", 500, 14}, Label{"left 0", 10, 364}}) {
    const QRect ink = BlackIn(image, QRect(label.x - 8, label.baseline - 12, 17, 16));
    ASSERT_FALSE(ink.isNull()) << label.where;
    EXPECT_EQ(ink.bottom(), label.baseline - 1) << label.where;
    EXPECT_LE(std::abs(ink.center().x() - label.x), 2) << label.where;
  }
  // The separators between the zones: at P[0] + (P[1] - P[0]) / 2 = 14,800,
  // device x 740, from the sheet's edge to the inner rectangle at 400 (device 20).
  EXPECT_EQ(RowOf(image, 10, 738, 743), "..#..");
  EXPECT_EQ(RowOf(image, 20, 738, 743), "#####");  // the inner rectangle
  // Between rows: Q[0] + 6,800 / 2 = 10,600, device y 530, along the left side.
  EXPECT_EQ(image.pixel(10, 530), kBlack);
  EXPECT_EQ(image.pixel(10, 529), kWhite);
}

TEST(Sheetrender, AFileThatDoesNotLoadExitsWithOneAndWrongArgumentsWithTwo) {
  kvtest::TempDir out;
  const std::string broken = out.file("broken.sch");
  std::system(("printf 'not a sheet' > " + Quoted(broken)).c_str());
  EXPECT_EQ(Render(Quoted(out.file("missing.sch")) + " " + Quoted(out.file("a.png"))), 1);
  EXPECT_EQ(Render(Quoted(Sample("Sheet1.sch"))), 2);
  EXPECT_EQ(Render(Quoted(Sample("Sheet1.sch")) + " x.png --zoom 0"), 2);
  EXPECT_EQ(Render(Quoted(Sample("Sheet1.sch")) + " x.png --size 10"), 2);
}

// A folder with the sample configuration (naming the folder for its
// libraries), the far-reaching symbols' library and each fixture with its
// near twin.
class FreezeFolder {
 public:
  FreezeFolder() {
    dir_.makeDir("config");
    for (const kvsample::SampleFile& file : kvsample::SampleConfigFiles(dir_.path() + "/")) {
      kvtest::ByteWriter().bytes(file.bytes).writeTo(dir_.file(file.name));
    }
    kvtest::FreezeSymbolLibrary().build().writeTo(dir_.file("Freeze.lib"));
    for (const kvtest::FreezeFixture& fixture : kvtest::FreezeFixtures()) {
      fixture.sheet.build().writeTo(dir_.file(fixture.name + ".sch"));
      fixture.nearTwin.build().writeTo(dir_.file(fixture.name + "_near.sch"));
    }
  }
  const std::string& path() const { return dir_.path(); }
  std::string file(const std::string& name) const { return dir_.file(name); }

 private:
  kvtest::TempDir dir_;
};

TEST(Sheetrender, TheSheetsThatOnceFrozeTheDrawingShowWhatTheirNearTwinsShow) {
  const FreezeFolder folder;
  for (const kvtest::FreezeFixture& fixture : kvtest::FreezeFixtures()) {
    // Through the painter and in the view, with its grid, frame and border.
    for (const std::string mode : {"", " --view"}) {
      const std::string zoomOne = " --zoom 1 --origin 0,0 --size 1600x1200" + mode;
      const std::string far = folder.file(fixture.name + ".png"), near = folder.file(fixture.name + "_near.png");
      ASSERT_EQ(RenderIn(folder.path(), Quoted(fixture.name + ".sch") + " " + Quoted(far) + zoomOne), 0) << fixture.name;
      ASSERT_EQ(RenderIn(folder.path(), Quoted(fixture.name + "_near.sch") + " " + Quoted(near) + zoomOne), 0);
      const QImage farImage(QString::fromStdString(far)), nearImage(QString::fromStdString(near));
      ASSERT_FALSE(farImage.isNull());
      EXPECT_EQ(farImage, nearImage) << fixture.name << mode;
      QImage blank(farImage.size(), farImage.format());
      blank.fill(Qt::white);
      EXPECT_NE(farImage, blank) << fixture.name << mode;
      // At the fit the lines are shorter but still reach far beyond the window.
      EXPECT_EQ(RenderIn(folder.path(), Quoted(fixture.name + ".sch") + " " + Quoted(folder.file("fit.png")) + mode), 0);
    }
  }
}

TEST(Sheetrender, FarOffLinesAndTheFramesOfHugeMarginsShowTheirVisibleParts) {
  const FreezeFolder folder;
  auto rendered = [&](const std::string& name, const std::string& options) {
    const std::string png = folder.file(name + ".png");
    EXPECT_EQ(RenderIn(folder.path(), Quoted(name + ".sch") + " " + Quoted(png) + " --zoom 1 --origin 0,0" + options), 0);
    return QImage(QString::fromStdString(png));
  };
  const QImage wires = rendered("far_off_wires", "");
  EXPECT_EQ(wires.pixel(300, 100), kRed);   // the first wire, across the window at y = 100
  EXPECT_EQ(wires.pixel(900, 700), kRed);   // the second, from (800, 600) down to the right
  const QImage margins = rendered("huge_view_margins", " --view");
  EXPECT_EQ(margins.pixel(0, 600), kBlack);  // the border's left edge
  EXPECT_EQ(margins.pixel(800, 0), kBlack);  // and its top edge
  EXPECT_EQ(margins.pixel(500, 400), kRed);  // the wire
  const QImage picture = rendered(kvtest::kCreatedObjectsFixture, "");
  EXPECT_EQ(picture.pixel(575, 475), 0xFFFF0000u);  // filled with the first of its brushes
  EXPECT_EQ(picture.pixel(420, 475), kWhite);      // beside its rectangle
}

}  // namespace
