// Runs the render tool on files of the old version 2 with the sample
// configuration (black pens, white fills on white) and checks chosen pixels
// of the pictures it writes.

#include <QImage>
#include <gtest/gtest.h>

#include <string>

#include "support/old_file_samples.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "tools/sample_generator/sample_project.h"

namespace {

using kvtest::ShellQuoted;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr int32_t kZoom = 10;  // document units per pixel, from the origin

class SheetrenderOldFilesTest : public ::testing::Test {
 protected:
  // The sample configuration names this folder for the libraries.
  void SetUp() override {
    dir.makeDir(kvsample::kSampleConfigFolder);
    for (const kvsample::SampleFile& file : kvsample::SampleConfigFiles(dir.path() + "/"))
      kvtest::ByteWriter().bytes(file.bytes).writeTo(dir.file(file.name));
  }
  std::string Write(const std::string& name, const kvtest::ByteWriter& bytes) { return bytes.writeTo(dir.file(name)); }
  kvtest::ToolRun Render(const std::string& sheet) {
    return kvtest::RunTool("KAVOCFG2=" + ShellQuoted(dir.file(kvsample::kSampleConfigFolder) + "/") + " " +
                           ShellQuoted(KV_SHEETRENDER) + " " + ShellQuoted(sheet) + " " + ShellQuoted(png()) +
                           " --zoom " + std::to_string(kZoom) + " --origin 0,0");
  }
  std::string png() const { return dir.file("out.png"); }
  // The picture's pixel at a document point.
  QRgb At(const QImage& image, int32_t x, int32_t y) const { return image.pixel(x / kZoom, y / kZoom); }

  kvtest::TempDir dir;
};

TEST_F(SheetrenderOldFilesTest, AnOldSheetIsDrawnWhereItsConversionMovedIt) {
  const kvtest::ToolRun run = Render(Write("old.sch", kvtest::OldSampleSheet().build()));
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage image(QString::fromStdString(png()));
  ASSERT_FALSE(image.isNull());
  const int32_t middleY = (kvtest::kOldSampleRectangleTop + kvtest::kOldSampleRectangleBottom) / 2 + kvtest::kOldSheetShift;
  EXPECT_EQ(At(image, kvtest::kOldSampleRectangleLeft + kvtest::kOldSheetShift, middleY), kBlack);  // its left edge
  EXPECT_EQ(At(image, kvtest::kOldSampleRectangleLeft, middleY), kWhite);  // where it stood unconverted
  EXPECT_EQ(At(image, 5000, middleY), kWhite);                               // filled white
  EXPECT_EQ(At(image, 5000, kvtest::kOldSampleLineY + kvtest::kOldSheetShift), kBlack);  // the line
}

TEST_F(SheetrenderOldFilesTest, ACurrentSheetBesideAnOldLibraryKeepsItsSymbol) {
  const std::string sheet = Write("current.sch", kvtest::SheetPlacingTheOldLamp(5000, 5000).build());
  // Without the library the symbol is missing: the tool says so and draws nothing.
  kvtest::ToolRun run = Render(sheet);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Symbol ( LAMP ) Not Found - Continue?"), std::string::npos) << run.err;
  const int32_t left = 5000 - kvtest::kOldLampHalfSide;
  EXPECT_EQ(At(QImage(QString::fromStdString(png())), left, 5000), kWhite);

  Write("old.lib", kvtest::OldSampleLibrary().build());
  run = Render(sheet);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("Not Found"), std::string::npos) << run.err;
  // The square, filled in the symbol element's own (black) colours.
  const QImage image(QString::fromStdString(png()));
  EXPECT_EQ(At(image, left, 5000), kBlack);
  EXPECT_EQ(At(image, 5000, 5000), kBlack);
  EXPECT_EQ(At(image, left - 3 * kZoom, 5000), kWhite);
  EXPECT_EQ(At(image, 5000 + kvtest::kOldLampHalfSide + 3 * kZoom, 5000), kWhite);
}

}  // namespace
