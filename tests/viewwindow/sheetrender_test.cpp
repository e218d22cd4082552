// Runs the render tool on the sample project and checks chosen pixels of
// the pictures it writes.

#include <sys/wait.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/freeze_fixtures.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFC00000;    // stored 0x0000C0
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kGridGrey = 0xFFC0C0C0;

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
