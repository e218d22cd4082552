#pragma once
// Pieces the window tests share: a view that records what the framework
// calls, a document that loads a word from its file, and a running frame
// with one template.

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/document.h"
#include "platform/qt/application.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/dialog_bar.h"
#include "platform/qt/document_template.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/scroll_view.h"

namespace kvtest {

// Deletes what waits for the event loop.
inline void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Shows a top-level widget at that size; false when it never got exposed.
inline bool ShowAt(QWidget& widget, int width, int height) {
  widget.resize(width, height);
  widget.show();
  return QTest::qWaitForWindowExposed(&widget);
}

class RecordingView : public kv::ScrollView {
 public:
  std::vector<std::string> log;
  std::function<void(kv::Dc&)> draw;  // what OnDraw paints, after logging

  bool OnEraseBackground(kv::Dc& dc) override {
    kv::Rect box;
    dc.GetClipBox(box);
    log.push_back("erase " + Box(box));
    return kv::ScrollView::OnEraseBackground(dc);
  }
  void OnPrepareDC(kv::Dc&, kv::PrintInfo*) override { log.push_back("prepare"); }
  void OnDraw(kv::Dc& dc) override {
    kv::Rect box;
    dc.GetClipBox(box);
    log.push_back("draw " + Box(box));
    if (draw) draw(dc);
  }
  void OnInitialUpdate() override {
    log.push_back("initial update");
    kv::ScrollView::OnInitialUpdate();
  }
  void OnHScroll(uint32_t code, int32_t position) override {
    log.push_back("h " + std::to_string(code) + " " + std::to_string(position));
  }
  void OnVScroll(uint32_t code, int32_t position) override {
    log.push_back("v " + std::to_string(code) + " " + std::to_string(position));
  }
  void OnLButtonDown(uint32_t flags, kv::Point p) override { Mouse("down", flags, p); }
  void OnLButtonUp(uint32_t flags, kv::Point p) override { Mouse("up", flags, p); }
  void OnLButtonDblClk(uint32_t flags, kv::Point p) override { Mouse("dblclk", flags, p); }
  void OnRButtonDown(uint32_t flags, kv::Point p) override { Mouse("rdown", flags, p); }
  void OnMouseMove(uint32_t flags, kv::Point p) override { Mouse("move", flags, p); }
  void OnKeyDown(uint32_t key, uint32_t, uint32_t) override { log.push_back("key " + std::to_string(key)); }
  void OnChar(uint32_t ch, uint32_t, uint32_t) override { log.push_back("char " + std::to_string(ch)); }
  void OnSetFocus() override { log.push_back("focus"); }
  void OnSize(uint32_t type, int32_t cx, int32_t cy) override {
    log.push_back("size " + std::to_string(type) + " " + std::to_string(cx) + "x" + std::to_string(cy));
  }

  static std::string Box(const kv::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }

  // Paints the whole client area with `painter` and forgets the log.
  void PaintAll(std::function<void(kv::Dc&)> painter) {
    draw = std::move(painter);
    Invalidate(true);
    UpdateWindow();
    log.clear();
  }

  // The entries that start with `prefix`.
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& entry : log) {
      if (entry.rfind(prefix, 0) == 0) out.push_back(entry);
    }
    return out;
  }

 private:
  void Mouse(const char* what, uint32_t flags, kv::Point p) {
    log.push_back(std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                  std::to_string(p.y));
  }
};

// Loads the first byte of its file; refuses a file whose first byte is 0.
class ByteDocument : public kv::Document {
 public:
  int value = -1;

 protected:
  bool Serialize(kv::LoadArchive& archive) override {
    value = archive.bytes.GetByte();
    return value > 0;
  }
};

// An application with a shown main frame over resource 2 and, when asked,
// the sheet template (resource 3) of byte documents and recording views.
class RunningFrame {
 public:
  RunningFrame() : app("KavoTest", "FrameworkTest") {
    main = new kv::MainFrameWindow;
    main->LoadFrame(2);
    main->resize(800, 600);
    main->show();
    exposed = QTest::qWaitForWindowExposed(main);
  }
  ~RunningFrame() {
    app.CloseAllDocuments();
    delete main;
    FlushDeletes();
  }

  kv::DocumentTemplate* AddSheetTemplate(std::unique_ptr<kv::DocumentTemplate> custom = nullptr) {
    if (!custom) {
      custom = std::make_unique<kv::DocumentTemplate>(
          3, [] { return std::make_unique<ByteDocument>(); },
          [] {
            auto* frame = new kv::ChildFrameWindow;
            frame->SetCreateMaximized(true);
            return frame;
          },
          [] { return new RecordingView; });
    }
    return app.AddDocTemplate(std::move(custom));
  }

  // A sheet template (resource 3) of byte documents, plain frames and views of type View.
  template <class View>
  static std::unique_ptr<kv::DocumentTemplate> TemplateOf() {
    return std::make_unique<kv::DocumentTemplate>(
        3, [] { return std::make_unique<ByteDocument>(); }, [] { return new kv::ChildFrameWindow; },
        [] { return new View; });
  }

  static RecordingView* ViewOf(kv::Document* document) {
    return document && !document->Views().empty() ? dynamic_cast<RecordingView*>(document->Views().front())
                                                  : nullptr;
  }

  kv::Application app;
  kv::MainFrameWindow* main;
  bool exposed = false;
};

}  // namespace kvtest
