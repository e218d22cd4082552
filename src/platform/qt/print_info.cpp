#include "platform/qt/print_info.h"

#include <QPageLayout>
#include <QPrinter>
#include <cmath>

namespace kv {

Rect PrintableArea(const QPrinter& printer) {
  const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  const auto tenths = [](double mm) { return static_cast<int32_t>(std::lround(mm * 10)); };
  return {0, 0, tenths(area.width()), -tenths(area.height())};
}

}  // namespace kv
