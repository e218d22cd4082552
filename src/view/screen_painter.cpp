#include "view/screen_painter.h"

#include "platform/core/user_prompt.h"
#include "view/screen_canvas.h"

namespace kv {

PaintResult DrawElements(size_t first, size_t end, Dc& dc, ScreenState& view, CSymbol& symbol,
                         const SheetSource& sheet) {
  symbol.SetViewTransform(view.transform.originX, view.transform.originY, view.transform.zoom,
                          sheet.header.unitFactor());
  if (sheet.list.empty()) return {};
  const SheetCodeSource codes = sheet.Codes();
  ScreenCanvas canvas(dc, view, symbol, codes, sheet.oleItems);
  PaintResult result;
  try {
    result = WalkElements(sheet, first, end, canvas, ScreenPolicy());
  } catch (...) {
    // What was drawn stays on the screen.
    ShowMessage(kDrawElementsFailure);
    return {};
  }
  if (result.brokenOffset) ShowMessage(kDrawElementsFailure);
  return result;
}

std::optional<size_t> AskToCutDisplayList(const PaintResult& result) {
  if (!result.zeroLengthOffset) return std::nullopt;
  if (!AskYesNo(kInvalidDisplayListQuestion, PromptIcon::Exclamation)) return std::nullopt;
  return result.zeroLengthOffset;
}

}  // namespace kv
