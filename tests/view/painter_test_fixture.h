#pragma once
// A sheet painted onto a recording Dc by the screen painter, for the tests
// of the painter and its drawers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/config_files.h"
#include "data/library_store.h"
#include "data/project.h"
#include "platform/gdi/recording_dc.h"
#include "support/paint_fixture.h"
#include "support/recording_prompter.h"
#include "view/screen_painter.h"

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

}  // namespace kvtest
