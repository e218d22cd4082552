/*
 * Runs the element walks that paint the screen and turns their failures into a message or a flag.
 * Each entry gives the placed symbol the view's transform, builds a canvas on the caller's Dc and
 * lets the walk drive it. DrawElements and DrawElementsAt share ScreenWalk, which reports failures
 * itself, while DrawElementsReadOnly leaves that to its caller. The returned PaintResult is what
 * AskToCutDisplayList later needs.
 */
#include "view/paint/screen_painter.h"

#include "platform/core/user_prompt.h"
#include "view/paint/screen_canvas.h"

namespace kv {

namespace {

// The view transform to the placed symbol; then the walk over the screen's
// canvas, its failures shown.
template <class Walk>
PaintResult ScreenWalk(Dc& dc, ScreenState& view, CSymbol& symbol, const SheetSource& sheet, Walk&& walk) {
  // Set ahead of the empty-list return, so the symbol follows the view even when there is nothing
  // to walk.
  symbol.SetViewTransform(view.transform.originX, view.transform.originY, view.transform.zoom,
                          sheet.header.unitFactor());
  if (sheet.list.empty()) return {};
  const SheetCodeSource codes = sheet.Codes();
  ScreenCanvas canvas(dc, view, symbol, codes, sheet.oleItems);
  PaintResult result;
  try {
    result = walk(canvas);
  } catch (...) {
    // What was drawn stays on the screen.
    ShowMessage(kDrawElementsFailure);
    // An empty result names no record of length 0, so no question about cutting the list follows
    // an exception.
    return {};
  }
  if (result.brokenOffset) ShowMessage(kDrawElementsFailure);
  return result;
}

}  // namespace

PaintResult DrawElements(size_t first, size_t end, Dc& dc, ScreenState& view, CSymbol& symbol,
                         const SheetSource& sheet) {
  return ScreenWalk(dc, view, symbol, sheet,
                    [&](ScreenCanvas& canvas) { return WalkElements(sheet, first, end, canvas, ScreenPolicy()); });
}

PaintResult DrawElementsAt(std::span<const uint32_t> offsets, Dc& dc, ScreenState& view, CSymbol& symbol,
                           const SheetSource& sheet, size_t checked) {
  return ScreenWalk(dc, view, symbol, sheet, [&](ScreenCanvas& canvas) {
    return WalkElementsAt(sheet, offsets, canvas, ScreenPolicy(), checked);
  });
}

PaintResult DrawElementsReadOnly(std::span<const uint32_t> offsets, Dc& dc, ScreenState& view, CSymbol& symbol,
                                 const SheetSource& sheet, const LockedLibraries& libraries, bool& failed,
                                 size_t checked) {
  failed = false;
  symbol.SetViewTransform(view.transform.originX, view.transform.originY, view.transform.zoom,
                          sheet.header.unitFactor());
  const SheetCodeSource codes = sheet.Codes();
  ScreenCanvas canvas(dc, view, symbol, codes, sheet.oleItems);
  canvas.DrawSymbolsFrom(libraries);
  DrawPolicy policy = ScreenPolicy();
  // The policy covers the element records and DrawSymbolsFrom the symbols; both are needed for a
  // walk that writes nothing into the list.
  policy.storeInRecords = false;
  try {
    return WalkElementsAt(sheet, offsets, canvas, policy, checked);
  } catch (...) {
    failed = true;
    return {};
  }
}

std::optional<size_t> AskToCutDisplayList(const PaintResult& result) {
  if (!result.zeroLengthOffset) return std::nullopt;
  if (!AskYesNo(kInvalidDisplayListQuestion, PromptIcon::Exclamation)) return std::nullopt;
  // Nothing is cut here. For a zero-length record at offset 640 the caller gets 640 and would keep
  // bytes 0 to 639.
  return result.zeroLengthOffset;
}

}  // namespace kv
