#include "seed_registry.h"
#include "platform/gdi/gdi_geometry.h"
#include "support/byte_writer.h"
#include "support/freeze_fixtures.h"
#include "support/sample_emf.h"
#include "support/sheet_fixture.h"
#include "tools/sample_generator/sample_project.h"

namespace {

struct PaintedInput {
  int32_t zoom = 1, originX = 0, originY = 0;
  uint8_t options = 0;
  kv::Rect picture{200, 100, 1200, 1100};
  std::vector<uint8_t> sheet{};
  std::vector<uint8_t> pictureBytes{};
};

constexpr uint8_t kWholeView = 1, kLibraries = 2, kOpaque = 4;
// The zoom that fits the default sheet into the window.
constexpr int32_t kFitZoom = 19;

std::vector<uint8_t> Input(const PaintedInput& in) {
  kvtest::ByteWriter w;
  w.i32(in.zoom).i32(in.originX).i32(in.originY).u8(in.options).zeros(3);
  w.i32(in.picture.left).i32(in.picture.top).i32(in.picture.right).i32(in.picture.bottom);
  w.u32(static_cast<uint32_t>(in.sheet.size())).bytes(in.sheet).bytes(in.pictureBytes);
  return w.take();
}

std::vector<uint8_t> EmptySheet() {
  kvtest::SheetImage sheet;
  sheet.olePart = false;
  return sheet.build().take();
}

std::vector<kvseeds::Seed> PaintedSheetSeeds() {
  std::vector<kvseeds::Seed> seeds;
  // The sheets that once froze the drawing, at zoom 1 and at the fit.
  for (const kvtest::FreezeFixture& fixture : kvtest::FreezeFixtures()) {
    if (fixture.name == kvtest::kCreatedObjectsFixture) continue;  // the picture comes below, past the sheet
    const std::vector<uint8_t> sheet = fixture.sheet.build().take();
    const uint8_t view = fixture.name == "huge_view_margins" ? kWholeView : 0;
    seeds.push_back({fixture.name, Input({.options = static_cast<uint8_t>(view | kLibraries | kOpaque), .sheet = sheet})});
    seeds.push_back({fixture.name + "_fit", Input({.zoom = kFitZoom, .options = static_cast<uint8_t>(view | kLibraries),
                                                   .sheet = sheet})});
  }
  for (const kvsample::SampleFile& file : kvsample::SampleSheets()) {
    seeds.push_back({file.name + "_view", Input({.zoom = kFitZoom, .options = kWholeView | kLibraries, .sheet = file.bytes})});
    seeds.push_back({file.name + "_zoomed", Input({.zoom = 2, .originX = 4000, .originY = 6000, .options = kLibraries,
                                                   .sheet = file.bytes})});
  }
  seeds.push_back({kvtest::kCreatedObjectsFixture,
                   Input({.zoom = kFitZoom, .sheet = EmptySheet(),
                          .pictureBytes = kvtest::PictureCreatingObjects(kvtest::kCreatedObjects)})});
  seeds.push_back({"sample_picture", Input({.zoom = 10, .sheet = EmptySheet(), .pictureBytes = kvtest::SampleEmf(400, 250)})});
  return seeds;
}

}  // namespace

KV_REGISTER_SEEDS("painted_sheet", PaintedSheetSeeds);
