#include "support/recording_tab_bar.h"

#include "data/sheet/sheet_document.h"
#include "data/sheet/sheet_header.h"

namespace kvtest {

namespace {

// A ruler handle as the number it holds.
std::string Handle(kv::RulerHandle ruler) { return std::to_string(reinterpret_cast<uintptr_t>(ruler)); }

}  // namespace

RecordingTabBar::RecordingTabBar() { kv::g_pTabDlg = this; }
RecordingTabBar::~RecordingTabBar() { kv::g_pTabDlg = nullptr; }

void RecordingTabBar::ShowSheetFormat(const kv::SheetHeader& header) {
  calls.push_back("format " + std::to_string(header.width()) + "x" + std::to_string(header.height()));
}

void RecordingTabBar::SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) {
  calls.push_back("origin " + std::to_string(originX) + "," + std::to_string(originY) + "," +
                  std::to_string(decimalsIndex) + "," + std::to_string(unitFactor));
}

void RecordingTabBar::RefreshTabs() { calls.push_back("refresh"); }

void RecordingTabBar::SelectTab(int32_t tabNumber) { calls.push_back("select " + std::to_string(tabNumber)); }

void RecordingTabBar::UpdateSheetFormat(const kv::CSchDoc& document) {
  calls.push_back("sheet format " + std::to_string(document.Header().width()) + "x" +
                  std::to_string(document.Header().height()));
}

void RecordingTabBar::UpdateView(const kv::SheetHeader* header, int32_t tool) {
  calls.push_back("view " + (header ? std::to_string(header->width()) : std::string("none")) + " " +
                  std::to_string(tool));
}

void RecordingTabBar::ShowPromptId(uint32_t stringId) { calls.push_back("prompt " + std::to_string(stringId)); }

void RecordingTabBar::ShowCursorPos(int32_t x, int32_t y) {
  calls.push_back("cursor " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingTabBar::ShowCursorDelta(int32_t x, int32_t y, int32_t distance) {
  calls.push_back("delta " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(distance));
}

void RecordingTabBar::SetRulerDivisions(kv::RulerHandle ruler, int32_t orientation, const kv::SheetHeader&,
                                        std::span<const char* const> labels, std::span<const int32_t> positions) {
  std::string line = "divisions " + Handle(ruler) + " " + std::to_string(orientation);
  for (size_t i = 0; i < labels.size() && i < positions.size(); ++i) {
    line += ' ';
    line += labels[i];
    line += '@';
    line += std::to_string(positions[i]);
  }
  calls.push_back(line);
}

void RecordingTabBar::SetRulerView(kv::RulerHandle ruler, int32_t originX, int32_t originY, int32_t zoom) {
  calls.push_back("ruler " + Handle(ruler) + " " + std::to_string(originX) + "," + std::to_string(originY) +
                  " " + std::to_string(zoom));
}

}  // namespace kvtest
