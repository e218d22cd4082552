#pragma once
// What a print job carries from its preparation to its page: the page
// range (one page here), whether it is a preview, and the printable area
// of the page in MM_LOMETRIC units (left and top 0, right the width, bottom
// the negated height).

#include <cstdint>

#include "platform/gdi/dc.h"

class QPagedPaintDevice;

namespace kv {

struct PrintInfo {
  void SetMinPage(int32_t page) { minPage = page; }
  void SetMaxPage(int32_t page) { maxPage = page; }

  int32_t minPage = 1;
  int32_t maxPage = 1;
  int32_t currentPage = 1;
  bool m_bPreview = false;
  Rect m_rectDraw;
};

// The page's printable area in tenths of a millimetre, as m_rectDraw holds it.
Rect PrintableArea(const QPagedPaintDevice& page);

}  // namespace kv
