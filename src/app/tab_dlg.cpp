#include "app/tab_dlg.h"

#include <QApplication>
#include <QResizeEvent>
#include <algorithm>
#include <array>
#include <charconv>

#include "app/kavo_doc_template.h"
#include "app/sch_app.h"
#include "data/config/config_block.h"
#include "data/config/config_tables.h"
#include "data/geometry.h"
#include "data/limits.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/sheet/sheet_document.h"
#include "data/sheet/sheet_header.h"
#include "platform/core/command_ids.h"
#include "platform/core/dynamic_library.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/main_frame_window.h"
#include "tabrix/host_command.h"

namespace kv {

namespace {

constexpr const char* kTabBarLibraryName = "Tabrix";
// The caption of a sheet tab whose document has no file name.
constexpr const char* kUnnamedTab = "<...>";
constexpr double kPi = 3.1415926535898;

template <class Fn>
bool BindExport(const DynamicLibrary& library, const char* name, Fn& entry) {
  entry = reinterpret_cast<Fn>(library.Symbol(name));
  return entry != nullptr;
}

}  // namespace

CTabDlg::CTabDlg() {
  m_hLibrary = DynamicLibrary::OpenFromProgramFolder(kTabBarLibraryName);
  if (m_hLibrary) Bind();
}

void CTabDlg::Bind() {
  namespace t = tabrix;
  const DynamicLibrary& l = *m_hLibrary;
  // In this order; the names after a missing one are not looked up.
  const bool bound = BindExport(l, t::kCreateTabBar, m_pfnCreateTabBar) &&
                     BindExport(l, t::kResizeTabBar, m_pfnResizeTabBar) &&
                     BindExport(l, t::kShowField, m_pfnShowField) && BindExport(l, t::kClearTabs, m_pfnClearTabs) &&
                     BindExport(l, t::kAddTab, m_pfnAddTab) && BindExport(l, t::kSelectedTab, m_pfnSelectedTab) &&
                     BindExport(l, t::kUpdateSheetFormat, m_pfnUpdateSheetFormat) &&
                     BindExport(l, t::kDestroyTabBar, m_pfnDestroyTabBar) &&
                     BindExport(l, t::kSelectTab, m_pfnSelectTab) && BindExport(l, t::kUpdateView, m_pfnUpdateView) &&
                     BindExport(l, t::kSetRulerDivisions, m_pfnSetRulerDivisions) &&
                     BindExport(l, t::kSetRulerView, m_pfnSetRulerView) &&
                     BindExport(l, t::kCreateRuler, m_pfnCreateRuler) &&
                     BindExport(l, t::kDestroyRuler, m_pfnDestroyRuler) &&
                     BindExport(l, t::kShowPrompt, m_pfnShowPrompt) &&
                     BindExport(l, t::kSetBackColor, m_pfnSetBackColor) &&
                     BindExport(l, t::kReadExtIni, m_pfnReadExtIni);
  if (bound) return;
  CSchApp::ErrorBox(IDS_INCORRECT_DLL_VERSION);
  // The program ends now: nothing more is called through the library.
  m_bBindFailed = true;
  Unbind();
  m_hLibrary.reset();
}

void CTabDlg::Unbind() {
  m_pfnCreateTabBar = nullptr;
  m_pfnResizeTabBar = nullptr;
  m_pfnShowField = nullptr;
  m_pfnClearTabs = nullptr;
  m_pfnAddTab = nullptr;
  m_pfnSelectedTab = nullptr;
  m_pfnUpdateSheetFormat = nullptr;
  m_pfnDestroyTabBar = nullptr;
  m_pfnSelectTab = nullptr;
  m_pfnUpdateView = nullptr;
  m_pfnSetRulerDivisions = nullptr;
  m_pfnSetRulerView = nullptr;
  m_pfnCreateRuler = nullptr;
  m_pfnDestroyRuler = nullptr;
  m_pfnShowPrompt = nullptr;
  m_pfnSetBackColor = nullptr;
  m_pfnReadExtIni = nullptr;
}

CTabDlg::~CTabDlg() {
  if (m_pWindow) m_pWindow->removeEventFilter(this);
  if (m_hLibrary) {
    if (m_pfnDestroyTabBar) m_pfnDestroyTabBar(g_config.data());
    Unbind();
    // A window of the library that is still alive keeps its code loaded.
    if (m_libraryWidgets.AnyAlive()) KeepLoadedForGood(std::move(m_hLibrary));
    m_hLibrary.reset();
  }
  if (g_pTabDlg == this) g_pTabDlg = nullptr;
}

int CTabDlg::Create(MainFrameWindow& frame) {
  m_pFrame = &frame;
  m_pWindow = frame.CreateBottomBar(IDD_TAB_BAR, ID_BAR_TAB);
  if (!m_pWindow) return 0;
  m_pWindow->installEventFilter(this);
  m_pWindow->show();
  if (m_pfnCreateTabBar) {
    // The frame is still being made: the application's window is the one
    // active now, or the frame itself while none is.
    QWidget* mainWindow = QApplication::activeWindow();
    if (!mainWindow) mainWindow = &frame;
    m_libraryWidgets.Watch([&] {
      m_pfnCreateTabBar(m_pWindow.data(), static_cast<int>(ID_TAB_CHANGE), &frame, g_config.data(), mainWindow);
    });
    m_bCreated = 1;
    OnSize(0, m_pWindow->width(), m_pWindow->height());
  }
  UpdateView(nullptr, -1);
  return 1;
}

void CTabDlg::OnSize(int32_t, int32_t cx, int32_t cy) {
  if (m_bCreated && m_pfnResizeTabBar) m_pfnResizeTabBar(cx, cy);
}

bool CTabDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pWindow.data()) {
    if (event->type() == tabrix::kHostCommandEvent) {
      // The bar passes the command on to its frame, which routes it like a
      // menu command.
      const auto* command = static_cast<const tabrix::HostCommand*>(event);
      if (m_pFrame) m_pFrame->RouteCommand(command->commandId());
      return true;
    }
    if (event->type() == QEvent::Resize) {
      const QSize size = static_cast<QResizeEvent*>(event)->size();
      OnSize(0, size.width(), size.height());
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- Tabs ----

void CTabDlg::RefreshTabs() {
  if (g_batchMode) return;
  try {
    if (m_pfnClearTabs) m_pfnClearTabs();
    if (m_pfnAddTab) m_pfnAddTab(g_projectName.c_str(), "", "");
    CSchApp* app = CSchApp::Instance();
    if (!app || !app->m_pSheetTemplate) return;
    int32_t number = 0;
    for (Document* document : app->m_pSheetTemplate->Documents()) {
      auto* sheet = dynamic_cast<CSchDoc*>(document);
      if (!sheet) continue;
      // Numbered whether or not the library is there: the tab change finds
      // the documents by these numbers.
      sheet->m_nTabNumber = ++number;
      std::string name;
      std::string title;
      std::string description;
      sheet->GetTabTexts(name, title, description);
      if (name.empty()) name = kUnnamedTab;
      if (m_pfnAddTab) m_pfnAddTab(name.c_str(), title.c_str(), description.c_str());
    }
  } catch (...) {
    // A refresh that fails leaves the tabs as far as they got.
  }
}

void CTabDlg::SelectTab(int32_t tabNumber) {
  if (m_pfnSelectTab) m_pfnSelectTab(tabNumber);
}

int32_t CTabDlg::GetSelectedTab() const { return m_pfnSelectedTab ? m_pfnSelectedTab() : 0; }

// ---- Coordinates, sheet format, view, prompts ----

void CTabDlg::SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) {
  m_nCoordOriginX = originX;
  m_nCoordOriginY = originY;
  m_nDecimals = decimalsIndex;
  m_nUnitFactor = unitFactor;
}

std::string CTabDlg::PositionText(int32_t x, int32_t y) const {
  std::string value;
  std::string text = "(";
  text += FormatUnitValue(value, x, m_nDecimals, m_nUnitFactor);
  text += ") - (";
  text += FormatUnitValue(value, y, m_nDecimals, m_nUnitFactor);
  text += ")";
  return text;
}

void CTabDlg::ShowField(int32_t field, const std::string& text) {
  if (field == tabrix::kFieldCoordinates) m_strCoordinates = text;
  if (m_pfnShowField) m_pfnShowField(field, text.c_str());
}

void CTabDlg::ShowCursorPos(int32_t x, int32_t y) {
  m_nAnchorX = x;
  m_nAnchorY = y;
  ShowField(tabrix::kFieldCoordinates, PositionText(x - m_nCoordOriginX, y - m_nCoordOriginY));
  ShowField(tabrix::kFieldRelative, "");
  ShowField(tabrix::kFieldAngle, "");
}

void CTabDlg::ShowCursorDelta(int32_t x, int32_t y, int32_t) {
  // Differences taken in 64 bits and cut back: the panel shows what fits.
  const auto delta = [](int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<int64_t>(a) - b); };
  ShowField(tabrix::kFieldRelative, PositionText(delta(x, m_nAnchorX), delta(y, m_nAnchorY)));
  ShowField(tabrix::kFieldCoordinates, PositionText(delta(x, m_nCoordOriginX), delta(y, m_nCoordOriginY)));
  ShowAngle(LineAngle(m_nAnchorX, m_nAnchorY, x, y) * 180 / kPi);
}

void CTabDlg::ShowAngle(double degrees) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text - 1, degrees, std::chars_format::fixed, 2);
  *result.ptr = '\0';
  ShowField(tabrix::kFieldAngle, text);
}

void CTabDlg::ShowSheetFormat(const SheetHeader& header) {
  if (m_pfnShowField) m_pfnShowField(tabrix::kFieldSheetFormat, reinterpret_cast<const char*>(header.data()));
}

void CTabDlg::UpdateSheetFormat(const CSchDoc& document) {
  if (m_pfnUpdateSheetFormat) m_pfnUpdateSheetFormat(document.Header().data());
}

void CTabDlg::UpdateView(const SheetHeader* header, int32_t tool) {
  if (m_pfnUpdateView) m_pfnUpdateView(g_config.data(), header ? header->data() : nullptr, tool);
  SetBackColor(g_colorSlots[kColorBackground]);
}

void CTabDlg::SetBackColor(uint32_t colour) {
  if (m_pfnSetBackColor) m_pfnSetBackColor(static_cast<int>(colour));
}

void CTabDlg::ShowPrompt(const char* text) {
  if (m_pfnShowPrompt) m_pfnShowPrompt(text ? text : "");
}

void CTabDlg::ShowPromptId(uint32_t stringId) {
  if (!m_pfnShowPrompt) return;
  ShowPrompt(LoadResourceString(stringId).c_str());
}

void CTabDlg::ReadExtIni(const char* section, const char* key, char* out) {
  if (m_pfnReadExtIni) m_pfnReadExtIni(section, key, out);
}

// ---- Rulers ----

RulerHandle CTabDlg::CreateRuler(DialogBar& host, int32_t orientation, int32_t thickness) {
  if (!m_pfnCreateRuler) return nullptr;
  RulerHandle ruler = nullptr;
  m_libraryWidgets.Watch([&] { ruler = m_pfnCreateRuler(&host, orientation, thickness); });
  return ruler;
}

void CTabDlg::DestroyRuler(RulerHandle ruler) {
  if (m_pfnDestroyRuler) m_pfnDestroyRuler(ruler);
}

void CTabDlg::SetRulerDivisions(RulerHandle ruler, int32_t orientation, const SheetHeader& header,
                                std::span<const char* const> labels, std::span<const int32_t> positions) {
  if (!m_pfnSetRulerDivisions) return;
  // The ruler reads as many divisions as the header counts (at most
  // kMaxRulerDivisions), whatever the caller holds: the rest are empty.
  const int32_t stored = orientation == kRulerHorizontal ? header.columns() : header.rows();
  const size_t wanted = static_cast<size_t>(std::clamp<int32_t>(stored, 0, kMaxRulerDivisions));
  std::array<const char*, kMaxRulerDivisions> paddedLabels{};
  std::array<int32_t, kMaxRulerDivisions> paddedPositions{};
  for (size_t i = 0; i < wanted; ++i) {
    paddedLabels[i] = i < labels.size() && labels[i] ? labels[i] : "";
    paddedPositions[i] = i < positions.size() ? positions[i] : 0;
  }
  m_pfnSetRulerDivisions(ruler, orientation, header.data(), paddedLabels.data(), paddedPositions.data());
}

void CTabDlg::SetRulerView(RulerHandle ruler, int32_t originX, int32_t originY, int32_t zoom) {
  if (m_pfnSetRulerView) m_pfnSetRulerView(ruler, originX, originY, zoom);
}

}  // namespace kv
