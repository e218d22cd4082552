#pragma once
// A window for the sheet view's code without any widget: a client area of
// a chosen size, two scroll bars that clamp like the platform's, an update
// rectangle, and a log of what the view asked of it ("invalidate all
// erase", "invalidate l,t,r,b erase", "scroll dx,dy clip l,t,r,b", "update",
// "capture", "release capture", "focus", "activate frame", "popup <menu> at
// x,y"). Window Dcs are kept, the last one in windowDc.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/sheet/sheet_document.h"
#include "platform/gdi/recording_dc.h"
#include "view/sheet_view/ruler_host.h"
#include "view/sheet_view/sch_view_core.h"
#include "view/sheet_view/view_window.h"

namespace kvtest {

class FakeRulers final : public kv::RulerHost {
 public:
  kv::RulerHandle HorizontalRuler() const override { return reinterpret_cast<kv::RulerHandle>(uintptr_t{11}); }
  kv::RulerHandle VerticalRuler() const override { return reinterpret_cast<kv::RulerHandle>(uintptr_t{22}); }
};

class FakeViewWindow final : public kv::ViewWindow {
 public:
  FakeViewWindow(kv::Document* document, int32_t width, int32_t height)
      : document(document), client{0, 0, width, height} {}

  kv::Rect GetClientRect() const override { return client; }
  bool IsIconic() const override { return iconic; }
  void SetScrollRange(int32_t bar, int32_t minimum, int32_t maximum, bool) override {
    Bar(bar).SetRange(minimum, maximum);
  }
  int32_t SetScrollPos(int32_t bar, int32_t position, bool) override { return Bar(bar).SetPosition(position); }
  int32_t GetScrollPos(int32_t bar) const override { return bar == kv::SB_VERT ? vertical.position : horizontal.position; }
  void InvalidateRect(const kv::Rect* rect, bool erase) override {
    log.push_back("invalidate " + (rect ? Box(*rect) : std::string("all")) + (erase ? " erase" : ""));
    const kv::Rect added = rect ? *rect : client;
    update = hasUpdate ? kv::Rect{std::min(update.left, added.left), std::min(update.top, added.top),
                                  std::max(update.right, added.right), std::max(update.bottom, added.bottom)}
                       : added;
    hasUpdate = true;
  }
  bool GetUpdateRect(kv::Rect* rect) const override {
    if (rect) *rect = hasUpdate ? update : kv::Rect{};
    return hasUpdate;
  }
  void UpdateWindow() override {
    log.push_back("update");
    hasUpdate = false;
  }
  // What the scroll uncovers becomes the update rectangle (only the simple
  // cases a test needs: one axis, the whole client area or a clip).
  void ScrollWindow(int32_t dx, int32_t dy, const kv::Rect*, const kv::Rect* clip) override {
    log.push_back("scroll " + std::to_string(dx) + "," + std::to_string(dy) + (clip ? " clip " + Box(*clip) : ""));
    const kv::Rect area = clip ? *clip : client;
    kv::Rect uncovered = area;
    if (dx > 0) uncovered.right = area.left + dx;
    if (dx < 0) uncovered.left = area.right + dx;
    if (dy > 0) uncovered.bottom = area.top + dy;
    if (dy < 0) uncovered.top = area.bottom + dy;
    if (dx != 0 || dy != 0) {
      update = uncovered;
      hasUpdate = true;
    }
  }
  kv::Dc* GetDC() override {
    if (noWindowDc) return nullptr;
    if (windowDc) earlierDcs.push_back(std::move(windowDc));
    windowDc = std::make_unique<kv::RecordingDc>(kv::DeviceCaps{client.right, client.bottom});
    ++openDcs;
    return windowDc.get();
  }
  void ReleaseDC(kv::Dc*) override { --openDcs; }
  void SetCapture() override {
    captured = true;
    log.push_back("capture");
  }
  void ReleaseCapture() override {
    captured = false;
    log.push_back("release capture");
  }
  void SetCursor(kv::ViewCursor shown) override { cursor = shown; }
  void SetFocus() override { log.push_back("focus"); }
  void ActivateFrame() override { log.push_back("activate frame"); }
  bool TrackPopupMenu(uint32_t menuId, kv::Point at) override {
    log.push_back("popup " + std::to_string(menuId) + " at " + std::to_string(at.x) + "," + std::to_string(at.y));
    return menusLoad;
  }

  // Every call made on the window Dcs so far, oldest first.
  std::vector<kv::DcCall> WindowDcCalls() const {
    std::vector<kv::DcCall> all;
    for (const auto& dc : earlierDcs) all.insert(all.end(), dc->calls().begin(), dc->calls().end());
    if (windowDc) all.insert(all.end(), windowDc->calls().begin(), windowDc->calls().end());
    return all;
  }
  void ForgetWindowDcs() {
    earlierDcs.clear();
    windowDc.reset();
  }
  kv::Document* ViewDocument() const override { return document; }
  const kv::RulerHost* ParentRulers() const override { return rulers; }
  void RunAfterPaint(std::function<void()> action) override {
    if (painting) {
      afterPaint.push_back(std::move(action));
    } else {
      action();
    }
  }

  // Erases and draws on `dc` as the window's paint does, then runs what
  // waited for the end of the paint.
  void Paint(kv::SchViewCore& view, kv::Dc& dc) {
    painting = true;
    view.OnEraseBkgnd(dc);
    view.OnDraw(dc);
    painting = false;
    auto actions = std::move(afterPaint);
    afterPaint.clear();
    for (auto& action : actions) action();
  }

  static std::string Box(const kv::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }

  kv::Document* document;
  kv::Rect client;
  bool iconic = false;
  kv::ScrollBarState horizontal;
  kv::ScrollBarState vertical;
  const kv::RulerHost* rulers = nullptr;
  std::vector<std::string> log;
  kv::Rect update{};
  bool hasUpdate = false;
  bool painting = false;
  std::vector<std::function<void()>> afterPaint;
  std::unique_ptr<kv::RecordingDc> windowDc;
  std::vector<std::unique_ptr<kv::RecordingDc>> earlierDcs;
  int openDcs = 0;
  bool noWindowDc = false;
  bool captured = false;
  kv::ViewCursor cursor = kv::ViewCursor::Tool;  // none set yet
  bool menusLoad = true;

 private:
  kv::ScrollBarState& Bar(int32_t bar) { return bar == kv::SB_VERT ? vertical : horizontal; }
};

}  // namespace kvtest
