#pragma once
// A sheet painted onto a recording Dc by the screen painter, for the tests
// of the painter and its drawers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "platform/gdi/recording_dc.h"
#include "support/paint_fixture.h"
#include "support/recording_prompter.h"
#include "view/paint/screen_painter.h"

namespace kvtest {

class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    kv::ResetLibrariesForTesting();
    view.transform.zoom = 1;
  }
  void TearDown() override {
    kv::ResetLibrariesForTesting();
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
  }

  kv::SheetSource Source() {
    return kv::SheetSource{.list = sheet.list, .usedLength = sheet.list.size(), .header = sheet.header,
                           .frame = sheet.frame};
  }
  kv::PaintResult Paint(std::vector<Record> records) {
    sheet.list = ElementList(records);
    return Paint();
  }
  kv::PaintResult Paint(size_t first = 0, size_t end = SIZE_MAX) {
    return kv::DrawElements(first, end, dc, view, symbol, Source());
  }
  // The record at `index` of the painted list (its bytes as the painter left them).
  std::span<uint8_t> RecordAt(size_t index) {
    size_t offset = 0;
    for (size_t i = 0; i < index; ++i) offset += static_cast<size_t>(kv::LoadRecordLength(std::span(sheet.list).subspan(offset)));
    return std::span(sheet.list).subspan(offset, static_cast<size_t>(kv::LoadRecordLength(std::span(sheet.list).subspan(offset))));
  }

  std::vector<std::string> TextsDrawn() const {
    std::vector<std::string> out;
    for (const kv::DcCall& call : dc.CallsOf(kv::DcOp::kTextOut)) out.push_back(call.text);
    return out;
  }

  PaintedSheet sheet;
  kv::RecordingDc dc{kv::DeviceCaps{1600, 1200}};
  kv::ScreenState view;
  kv::CSymbol symbol;
  RecordingPrompter prompter;
};

// For the drawing of placed symbols: the colour slots told apart (slot s is
// 0x00010000 * (s + 1), the pin names kPinName) and a library of one symbol "S".
class SymbolPainterTest : public PainterTest {
 protected:
  static constexpr uint32_t kPinName = 0x00CC0000;

  void SetUp() override {
    PainterTest::SetUp();
    for (size_t s = 0; s < kv::kColorSlotCount; ++s) kv::g_colorSlots[s] = 0x00010000 * static_cast<uint32_t>(s + 1);
    kv::g_colorSlots[kv::kColorPinName] = kPinName;
  }

  // A library in `slot` whose one symbol "S" has these graphics and pins.
  void Library(std::vector<Record> graphics, std::vector<LibraryPinFields> pins = {}, int slot = 0,
               int8_t type = 0) {
    LibraryImage image;
    image.symbols.push_back({.name = "S", .type = type, .graphics = std::move(graphics), .pins = std::move(pins)});
    ASSERT_TRUE(LoadLibraryImage(image, slot));
  }
};

}  // namespace kvtest
