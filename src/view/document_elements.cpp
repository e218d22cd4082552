#include "view/document_elements.h"

#include "view/screen_painter.h"

namespace kv {

PaintResult DrawDocumentElements(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol,
                                 OleItemHost* oleItems) {
  LockedElements locked(document.Elements());
  const std::span<uint8_t> list = locked.bytes();
  const SheetSource sheet{.list = list,
                          .usedLength = list.size(),
                          .header = document.Header(),
                          .frame = document.Frame(),
                          .path = document.GetPathName(),
                          .date = document.m_strDate,
                          .oleItems = oleItems};
  return DrawElements(0, list.size(), dc, screen, symbol, sheet);
}

}  // namespace kv
