// Shows a sheet in its view window inside a bare main frame, for looking at
// the view by eye (under Xvfb for a screenshot):
//   sheetwindow FILE [--zoom-in N] [--scroll N] [--grab OUT.png]
// --zoom-in: zoom in N times after the first display (the fit); --scroll:
// N line steps right and N down through the scroll bars; --grab: after the
// window has settled, the whole screen into the PNG, then the program ends.
// The configuration and the libraries are found as sheetrender finds them.

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/sheet/sheet_document.h"
#include "platform/qt/application.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/document_template.h"
#include "platform/qt/main_frame_window.h"
#include "resources/program_resources.h"
#include "view/window/sch_view.h"

namespace {

struct Options {
  std::string file;
  int zoomIn = 0;
  int scroll = 0;
  std::string grab;
};

bool ParseCount(std::string_view text, int& value) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size() && value >= 0;
}

class SheetWindowApp : public kv::Application {
 public:
  explicit SheetWindowApp(Options options) : Application("KavoTools", "SheetWindow"), options_(std::move(options)) {}

  bool InitInstance() override {
    kv::UseProgramResources();
    kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});
    AddDocTemplate(std::make_unique<kv::DocumentTemplate>(
        3, [] { return std::make_unique<kv::CSchDoc>(); },
        [] {
          auto* frame = new kv::ChildFrameWindow;
          frame->SetCreateMaximized(true);
          return frame;
        },
        [] { return new kv::CSchView(); }));
    auto* main = new kv::MainFrameWindow;
    if (!main->LoadFrame(2)) return false;
    main->resize(1280, 900);
    main->show();
    kv::Document* document = OpenDocumentFile(options_.file);
    if (!document || document->Views().empty()) {
      std::fprintf(stderr, "sheetwindow: %s does not load\n", options_.file.c_str());
      return false;
    }
    view_ = dynamic_cast<kv::CSchView*>(document->Views().front());
    QTimer::singleShot(300, [this] { Act(); });
    return true;
  }

  int ExitInstance() override {
    kv::ReleaseLibraries();
    return status_;
  }

 private:
  void Act() {
    if (view_) {
      view_->OnZoomAuto();
      for (int i = 0; i < options_.zoomIn; ++i) view_->OnZoomIn();
      for (int i = 0; i < options_.scroll; ++i) {
        view_->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        view_->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      }
      std::printf("zoom %d, origin %d,%d\n", view_->Core().Zoom(), view_->Core().OriginX(), view_->Core().OriginY());
    }
    if (options_.grab.empty()) return;
    QTimer::singleShot(500, [this] {
      const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
      if (!screen.save(QString::fromStdString(options_.grab), "PNG")) status_ = 1;
      QApplication::quit();
    });
  }

  Options options_;
  kv::CSchView* view_ = nullptr;
  int status_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    const bool hasValue = i + 1 < argc;
    bool ok = true;
    if (arg == "--zoom-in" && hasValue) {
      ok = ParseCount(argv[++i], options.zoomIn);
    } else if (arg == "--scroll" && hasValue) {
      ok = ParseCount(argv[++i], options.scroll);
    } else if (arg == "--grab" && hasValue) {
      options.grab = argv[++i];
    } else if (options.file.empty() && !arg.empty() && arg[0] != '-') {
      options.file = arg;
    } else {
      ok = false;
    }
    if (!ok) options.file.clear();
    if (!ok) break;
  }
  if (options.file.empty()) {
    std::fprintf(stderr, "usage: sheetwindow FILE [--zoom-in N] [--scroll N] [--grab OUT.png]\n");
    return 2;
  }
  SheetWindowApp app(options);
  return app.Run(argc, argv);
}
