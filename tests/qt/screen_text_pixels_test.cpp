// Screen texts drawn through the QPainter device context into a QImage: how
// wide the character-width modes draw them against their natural width.

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

#include "data/config/config_files.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/face_tables.h"
#include "qt/image_rows.h"
#include "view/paint/screen_text.h"

namespace {

constexpr char kText[] = "Sheet 12 of the main plant";

class ScreenTextPixels : public ::testing::Test {
 protected:
  void SetUp() override { kv::ResetConfigDefaults(); }
  void TearDown() override { kv::ResetConfigDefaults(); }

  // The ink of kText drawn with lfHeight 10 at zoom 5 (a cell of 90 pixels).
  QRect Ink(uint8_t mode, int32_t percent) {
    kv::g_config.setCharWidthMode(mode);
    kv::g_config.setCharWidthPercent(percent);
    QImage image = kvqt::Canvas(2000, 200);
    {
      kv::QPainterDc dc(image);
      dc.SetBkMode(kv::kBkTransparent);
      kv::ScreenState view;
      view.transform.zoom = 5;
      kv::LogFont font;
      kv::InitLogFont(font, "Arial", 10);
      kv::DrawText(dc, view, 500, 750, kText, font, 0);
    }
    return kvqt::InkBox(image);
  }
};

TEST_F(ScreenTextPixels, TheWidthModesStretchTextsByTheFacesAverageCharacterWidth) {
  // The cell is 90 pixels: em 90 x unitsPerEm / (winAscent + winDescent);
  // the natural average character width is that em's share of the weighted
  // lowercase average. Mode 1 asks for 20/45 of the cell, mode 2 for
  // (percentage x 45 / 100)/45 of it: about 1.12 and 1.18 of the natural
  // width for Liberation Sans, where the stored xAvgCharWidth would give
  // 0.83 and 0.88.
  const kvqt::FaceTables face = kvqt::ReadFaceTables(QStringLiteral("Arial"));
  const double em = std::round(90.0 * face.unitsPerEm / (face.winAscent + face.winDescent));
  const double natural = face.lowercaseAverage * em / face.unitsPerEm;
  const QRect plain = Ink(0, 48);
  ASSERT_GT(plain.width(), 500);
  struct ModeRow {
    uint8_t mode;
    int32_t percent;
    double lfWidth;
  };
  const ModeRow rows[] = {{kv::kCharWidthFixedFactor, 48, 40}, {kv::kCharWidthPercentage, 48, 42},
                          {kv::kCharWidthPercentage, 30, 26}, {7, 48, 0}};
  for (const ModeRow& row : rows) {
    const QRect ink = Ink(row.mode, row.percent);
    const double expected = row.lfWidth == 0 ? 1.0 : row.lfWidth / natural;
    EXPECT_NEAR(static_cast<double>(ink.width()) / plain.width(), expected, 0.02 * expected)
        << "mode " << int(row.mode) << " percentage " << row.percent;
    EXPECT_NEAR(ink.left(), plain.left(), 2);      // the anchor stays where it was
    EXPECT_NEAR(ink.height(), plain.height(), 1);  // only the width changes
  }
}

}  // namespace
