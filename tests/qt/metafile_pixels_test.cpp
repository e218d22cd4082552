// Metafile pictures played onto the QPainter device context, pixels checked.

#include <QImage>
#include <gtest/gtest.h>

#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "platform/qt/qpainter_dc.h"
#include "qt/image_rows.h"
#include "support/emf_writer.h"
#include "support/wmf_writer.h"

namespace {

using kvqt::Canvas;
using kvqt::InkBox;
using kvqt::Row;
using kvtest::EmfWriter;

QImage Played(const std::vector<uint8_t>& metafile, const kv::Rect& target, int width = 40, int height = 40) {
  QImage image = Canvas(width, height);
  kv::QPainterDc dc(image);
  EXPECT_TRUE(kv::PlayEnhMetaFile(dc, metafile, target));
  return image;
}

TEST(MetafilePixels, ThePictureFillsItsTargetAndNothingElse) {
  // A red square beyond the whole frame and a black line running far beyond it.
  const std::vector<uint8_t> emf = EmfWriter()
                                       .createBrush(1, 0, 0x0000FF)
                                       .selectObject(1)
                                       .selectStock(kv::kStockNullPen)
                                       .rectangle(-500, -500, 2000, 2000)
                                       .selectStock(kv::kStockBlackPen)
                                       .moveTo(-5000, 500)
                                       .lineTo(5000, 500)
                                       .bytes();
  const QImage image = Played(emf, {10, 10, 30, 30});
  EXPECT_EQ(InkBox(image), QRect(10, 10, 21, 21));  // the target's edges included
  EXPECT_EQ(Row(image, 15, 8, 33), "..rrrrrrrrrrrrrrrrrrrrr..");
  EXPECT_EQ(Row(image, 20, 8, 33), "..#####################..");
}

TEST(MetafilePixels, PathsWithHolesAndBitmapsShowOnThePage) {
  const kvtest::DibBytes dib = kvtest::MakeDib(2, 1, {0x000000, 0xFF0000}, 24);
  const std::vector<uint8_t> emf = EmfWriter()
                                       .createBrush(1, 0, 0x0000FF)
                                       .selectObject(1)
                                       .selectStock(kv::kStockNullPen)
                                       .beginPath()
                                       .rectangle(0, 0, 1000, 500)
                                       .rectangle(250, 100, 750, 400)
                                       .endPath()
                                       .fillPath()
                                       .stretchDiBits({0, 600, 1000, 1000}, {0, 0, 2, 1}, dib)
                                       .bytes();
  const QImage image = Played(emf, {0, 0, 40, 40});
  EXPECT_EQ(Row(image, 10, 0, 40), "rrrrrrrrrr....................rrrrrrrrrr");
  EXPECT_EQ(Row(image, 30, 0, 40), "####################rrrrrrrrrrrrrrrrrrrr");
}

TEST(MetafilePixels, AWindowsMetafileDrawsInItsBox) {
  kvtest::WmfWriter wmf(true, {0, 0, 100, 100});
  wmf.createBrush(0, 0x000000).selectObject(0).createPen(0, 5, 0).selectObject(1).rectangle(50, 0, 100, 50).eof();
  const QImage image = Played(wmf.bytes(), {0, 0, 20, 20});
  EXPECT_EQ(InkBox(image), QRect(10, 0, 10, 10));
}

}  // namespace
