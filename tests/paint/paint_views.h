#pragma once
// The sheet view's paint three ways for the pixel comparisons: walking the
// whole element list, through the paint index on the paint's own thread,
// and through the index in bands on worker threads. The sample project is
// written and its configuration loaded once for the test program.

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/config/configuration_reload.h"
#include "data/project/project.h"
#include "data/sheet/sheet_document.h"
#include "support/byte_writer.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/window/offscreen_sheet_view.h"

namespace kvtest {

enum class PaintWay { kWholeList, kIndexed, kBanded };

// Bands of a banded paint.
constexpr size_t kTestBands = 7;

// The sample project in a folder of its own, its configuration and library loaded.
class SampleProjectFolder {
 public:
  SampleProjectFolder() {
    kvsample::WriteSampleProject(folder_.path());
    const std::string config = folder_.path() + "/" + kvsample::kSampleConfigFolder + "/";
    setenv("KAVOCFG2", config.c_str(), 1);
    kv::ClearProjectForTesting();
    kv::ReloadConfigurationData({.keepConfiguredFolders = true, .beforeLibraries = {}});
    unsetenv("KAVOCFG2");
  }
  std::string file(const std::string& name) const { return folder_.file(name); }
  // Writes a sheet file into the folder; its path.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    ByteWriter().bytes(bytes).writeTo(file(name));
    return file(name);
  }

 private:
  TempDir folder_;
};

// A sheet document in an off-screen view of the given size.
struct ViewedSheet {
  std::unique_ptr<kv::CSchDoc> document;
  std::unique_ptr<kv::OffscreenSheetView> view;

  ViewedSheet(const std::string& path, int32_t width, int32_t height)
      : document(std::make_unique<kv::CSchDoc>()) {
    loaded = document->OnOpenDocument(path);
    view = std::make_unique<kv::OffscreenSheetView>(*document, width, height);
    view->InitialUpdate();
  }
  ~ViewedSheet() {
    view.reset();
    document.reset();
  }

  bool loaded = false;

  kv::IndexedPaint::Options& Options() { return view->Core().ElementPaint().options(); }

  // The view painted the one way at the zoom and origin (the origin as the
  // scroll bars carry it); zoom 0 keeps the fit.
  QImage Paint(PaintWay way, int32_t zoom = 0, int32_t originX = 0, int32_t originY = 0) {
    kv::IndexedPaint::Options& options = Options();
    options.useIndex = way != PaintWay::kWholeList;
    options.maxBands = way == PaintWay::kBanded ? kTestBands : 1;
    options.minBandedRecords = 0;
    if (zoom != 0) view->Core().ShowAt(zoom, originX, originY);
    view->Repaint();
    if (way == PaintWay::kBanded) {
      EXPECT_GT(view->Core().ElementPaint().lastBands(), 1u) << "not drawn in bands";
    }
    return view->Image().copy();
  }
};

// The pixels where two images differ, for the failure message.
inline std::string Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return "sizes differ";
  size_t count = 0;
  std::string first;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      if (count++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return std::to_string(count) + " pixels differ, the first at " + first;
}

// The three ways painted at the view given; each compared with the whole walk.
inline void ExpectSamePicture(ViewedSheet& sheet, int32_t zoom, int32_t originX, int32_t originY,
                              const std::string& what) {
  const QImage whole = sheet.Paint(PaintWay::kWholeList, zoom, originX, originY);
  const QImage indexed = sheet.Paint(PaintWay::kIndexed, zoom, originX, originY);
  const QImage banded = sheet.Paint(PaintWay::kBanded, zoom, originX, originY);
  EXPECT_TRUE(indexed == whole) << what << ", through the index: " << Difference(indexed, whole);
  EXPECT_TRUE(banded == whole) << what << ", in bands: " << Difference(banded, whole);

}

}  // namespace kvtest
