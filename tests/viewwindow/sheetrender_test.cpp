// Runs the render tool on the sample project and checks chosen pixels of
// the pictures it writes.

#include <sys/wait.h>

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/temp_dir.h"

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

// The tool's exit status, run from the sample folder with its configuration.
int Render(const std::string& arguments) {
  const std::string command = "cd " + Quoted(KV_SAMPLE_DIR) + " && KAVOCFG2=" + Quoted(Sample("config/")) + " " +
                              Quoted(KV_SHEETRENDER) + " " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

}  // namespace
