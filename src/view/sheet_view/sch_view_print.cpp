// The sheet view's printed page.

#include "view/sheet_view/sch_view_core.h"

namespace kv {

void SchViewCore::OnPrint(Dc& dc, const Rect& drawRect) {
  CSchDoc* document = GetDocument();
  if (!document) return;
  m_printer.OnPrint(*document, dc, drawRect);
}

}  // namespace kv
