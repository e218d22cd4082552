#include "platform/qt/child_frame_place.h"

#include <algorithm>

namespace kv {

QRect DefaultChildPlace(QSize area, int index, int step, QSize minimum) {
  const int width = std::max(area.width() * 3 / 4, minimum.width());
  const int height = std::max(area.height() * 3 / 4, minimum.height());
  // As many steps as keep the window inside the area, then back to the corner.
  const int room = std::min(area.width() - width, area.height() - height);
  const int places = step > 0 ? std::max(room / step, 0) + 1 : 1;
  const int offset = step * (std::max(index, 0) % places);
  return {offset, offset, width, height};
}

}  // namespace kv
