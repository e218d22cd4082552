#include "platform/qt/resource_image.h"

#include <QPixmap>
#include <array>

namespace kv {

QImage ToQImage(const ImageResource& image) {
  std::array<uint32_t, 256> colorOf{};  // 0: transparent
  for (uint32_t i = 0; i < image.colorCount; ++i) {
    colorOf[static_cast<uint8_t>(image.colors[i].key)] = image.colors[i].argb;
  }
  QImage out(image.width, image.height, QImage::Format_ARGB32);
  for (int y = 0; y < image.height; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(out.scanLine(y));
    const char* keys = image.pixels + static_cast<size_t>(y) * image.width;
    for (int x = 0; x < image.width; ++x) line[x] = colorOf[static_cast<uint8_t>(keys[x])];
  }
  return out;
}

QImage LoadResourceImage(ResourceKind kind, uint32_t id) {
  const ImageResource* image = FindImage(kind, id);
  return image ? ToQImage(*image) : QImage();
}

QCursor LoadResourceCursor(uint32_t id) {
  const ImageResource* image = FindImage(ResourceKind::Cursor, id);
  if (!image) return QCursor(Qt::ArrowCursor);
  return QCursor(QPixmap::fromImage(ToQImage(*image)), image->hotSpotX, image->hotSpotY);
}

QIcon LoadResourceIcon(uint32_t id) {
  const QImage image = LoadResourceImage(ResourceKind::Icon, id);
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QCursor LoadStandardCursor(StandardCursor cursor) {
  return QCursor(cursor == StandardCursor::IBeam ? Qt::IBeamCursor : Qt::ArrowCursor);
}

}  // namespace kv
