// Renders a sheet file into a PNG image:
//   sheetrender FILE OUT.png [--size WxH] [--zoom Z] [--origin X,Y] [--view]
// By default the elements through the screen painter on the background;
// with --view the whole paint of the sheet view (background, grid, origin
// axes, reference frame, border, elements) at that client size, the origin
// then following the view's scroll bars. Size 1600x1200 unless given; zoom
// and origin those of the fit unless given. The configuration and the
// libraries are found as the viewer finds them: the configuration directory
// (KAVOCFG2, else the program's folder), the configured library folder, else
// the current directory.
// Exits 0 after writing the image, 1 when the sheet does not load or the
// image cannot be written, 2 on wrong arguments.

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/config/config_tables.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/sheet/sheet_document.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/qt/qpainter_dc.h"
#include "render_options.h"
#include "resources/program_resources.h"
#include "view/paint/document_elements.h"
#include "view/sheet_view/zoom_scroll_math.h"
#include "view/window/offscreen_sheet_view.h"

namespace {

QImage RenderElements(kv::CSchDoc& document, const kvtools::RenderOptions& options) {
  QImage image(options.width, options.height, QImage::Format_RGB32);
  const kv::ColorRef background = kv::g_colorSlots[kv::kColorBackground];
  image.fill(QColor(kv::RedOf(background), kv::GreenOf(background), kv::BlueOf(background)));
  kv::ScreenState screen;
  screen.transform.zoom = options.zoom.value_or(
      kv::FitZoom(document.Frame().width, document.Frame().height, options.width, options.height));
  screen.transform.originX = options.originX.value_or(0);
  screen.transform.originY = options.originY.value_or(0);
  kv::CSymbol symbol;
  kv::QPainterDc dc(image);
  dc.SetBkMode(kv::kBkTransparent);
  kv::DrawDocumentElements(document, dc, screen, symbol, nullptr);
  return image;
}

QImage RenderView(kv::CSchDoc& document, const kvtools::RenderOptions& options) {
  kv::OffscreenSheetView view(document, options.width, options.height);
  view.InitialUpdate();
  if (options.zoom || options.originX) {
    view.Core().ShowAt(options.zoom.value_or(view.Core().Zoom()), options.originX.value_or(0),
                       options.originY.value_or(0));
  }
  view.Repaint();
  return view.Image();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<kvtools::RenderOptions> options = kvtools::ParseRenderOptions(args);
  if (!options) {
    std::fprintf(stderr, "usage: sheetrender FILE OUT.png [--size WxH] [--zoom Z] [--origin X,Y] [--view]\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  // The messages on standard error are the program's own texts.
  kv::UseProgramResources();
  kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});
  int status = 0;
  {
    kv::CSchDoc document;
    if (!document.OnOpenDocument(options->sheet)) {
      std::fprintf(stderr, "sheetrender: %s does not load\n", options->sheet.c_str());
      status = 1;
    } else {
      const QImage image = options->view ? RenderView(document, *options) : RenderElements(document, *options);
      if (!image.save(QString::fromStdString(options->output), "PNG")) {
        std::fprintf(stderr, "sheetrender: cannot write %s\n", options->output.c_str());
        status = 1;
      }
    }
  }
  kv::ReleaseLibraries();
  return status;
}
