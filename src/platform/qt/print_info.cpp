#include "platform/qt/print_info.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cmath>

namespace kv {

Rect PrintableArea(const QPagedPaintDevice& page) {
  const QRectF area = page.pageLayout().paintRect(QPageLayout::Millimeter);
  const auto tenths = [](double mm) { return static_cast<int32_t>(std::lround(mm * 10)); };
  return {0, 0, tenths(area.width()), -tenths(area.height())};
}

}  // namespace kv
