/*
 * Paints a document's elements by locking its element list, bundling the list with the document's
 * header, frame, path and date, and walking it from offset 0.
 */
#include "view/paint/document_elements.h"

#include "view/paint/screen_painter.h"

namespace kv {

SheetSource DocumentSheet(CSchDoc& document, std::span<uint8_t> list, OleItemHost* oleItems) {
  return {.list = list,
          .usedLength = list.size(),
          .header = document.Header(),
          .frame = document.Frame(),
          .path = document.GetPathName(),
          .date = document.m_strDate,
          .oleItems = oleItems};
}

PaintResult DrawDocumentElements(CSchDoc& document, Dc& dc, ScreenState& screen, CSymbol& symbol,
                                 OleItemHost* oleItems) {
  // The spans passed on point into the locked block, so the lock has to outlast DrawElements.
  LockedElements locked(document.Elements());
  const std::span<uint8_t> list = locked.bytes();
  return DrawElements(0, list.size(), dc, screen, symbol, DocumentSheet(document, list, oleItems));
}

}  // namespace kv
