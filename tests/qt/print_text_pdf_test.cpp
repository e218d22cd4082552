// Printed texts on a high-resolution PDF page, read back with pdftotext: the
// character-width modes widen them as on the screen, and the width the page
// measures for a text is the width it prints.

#include <QPdfWriter>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/config/config_files.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/face_tables.h"
#include "support/temp_dir.h"
#include "view/print/print_text.h"

namespace {

constexpr char kWord[] = "Motorstarter";
constexpr double kPointsPerMm = 72.0 / 25.4;

struct WordBox {
  double xMin, yMin, xMax, yMax;  // points
};

// The boxes of kWord on the first page, top to bottom.
std::vector<WordBox> WordBoxes(const std::string& pdf) {
  std::vector<WordBox> boxes;
  const std::string command = "pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return boxes;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    WordBox b;
    char word[64];
    if (std::sscanf(line, " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%63[^<]", &b.xMin, &b.yMin,
                    &b.xMax, &b.yMax, word) == 5 &&
        std::string(word) == kWord) {
      boxes.push_back(b);
    }
  }
  pclose(out);
  return boxes;
}

class PrintTextPdf : public ::testing::Test {
 protected:
  void SetUp() override { kv::ResetConfigDefaults(); }
  void TearDown() override { kv::ResetConfigDefaults(); }
};

TEST_F(PrintTextPdf, TheWidthModesWidenPrintedTextsAsOnScreenAndTheMeasureIsThePrint) {
  struct ModeRow {
    uint8_t mode;
    int32_t percent;
    double lfWidth;  // 0.1 mm, for lfHeight 10 at scale 10
  };
  // Mode 1 prints 18/40 of the character height, mode 2 (48 x 45 / 100)/45.
  const ModeRow rows[] = {{0, 48, 0}, {kv::kCharWidthFixedFactor, 48, 18}, {kv::kCharWidthPercentage, 48, 21}};
  kvtest::TempDir folder;
  const std::string file = folder.file("texts.pdf");
  std::vector<double> measuredMm;
  {
    QPdfWriter pdf(QString::fromStdString(file));
    pdf.setResolution(1200);
    kv::QPainterDc dc(pdf, true);
    dc.SetMapMode(kv::kMmLoMetric);
    kv::PrintState state;
    state.mapping.scale = 10;  // true size: 4 mm characters
    state.mapping.flipY = 1;
    int32_t y = 3000;
    for (const ModeRow& row : rows) {
      kv::g_config.setCharWidthMode(row.mode);
      kv::g_config.setCharWidthPercent(row.percent);
      kv::LogFont font;
      kv::InitLogFont(font, "Arial", 10);
      kv::PrintText(dc, state, 2000, y, kWord, font, 0, nullptr);
      // Measured as the text boxes of the page are, with the font it printed.
      kv::LogFont printed = font;
      printed.lfHeight = -40;
      const kv::GdiObject measure = dc.CreateFontIndirect(printed);
      const kv::GdiObject old = dc.SelectObject(measure);
      measuredMm.push_back(dc.GetTextExtentPoint32(kWord).cx / 10.0);
      dc.SelectObject(old);
      dc.DeleteObject(measure);
      y += 2000;
    }
  }
  const std::vector<WordBox> boxes = WordBoxes(file);
  ASSERT_EQ(boxes.size(), 3u) << "pdftotext found the printed words";
  const kvqt::FaceTables face = kvqt::ReadFaceTables(QStringLiteral("Arial"));
  const double natural = face.lowercaseAverage * 40.0 / face.unitsPerEm;  // 0.1 mm at em 4 mm
  const double plain = boxes[0].xMax - boxes[0].xMin;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const double width = boxes[i].xMax - boxes[i].xMin;
    const double expected = rows[i].lfWidth == 0 ? 1.0 : rows[i].lfWidth / natural;
    EXPECT_NEAR(width / plain, expected, 0.02 * expected) << "mode " << int(rows[i].mode);
    EXPECT_NEAR(width / kPointsPerMm, measuredMm[i], 0.1) << "mode " << int(rows[i].mode);
  }
}

}  // namespace
