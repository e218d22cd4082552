#pragma once
// The bottom bar of the main frame as the viewer's side of the tab-bar
// library libTabrix.so: it loads the library, binds its exports and wraps
// every call into it. Every wrapper calls its export only while it is bound
// and otherwise does nothing (or answers 0). The commands that the tab bar
// sends to the bar's window go on to the main frame, routed like menu
// commands.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>

#include "app/library_widgets.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/qt/dialog_bar.h"
#include "tabrix/tabrix_exports.h"

namespace kv {

class MainFrameWindow;

class CTabDlg final : public QObject, public TabBarPort {
 public:
  // Loads the library from the program's folder and binds its 17 exports.
  // A library that lacks one shows message 8007; BindFailed() then tells the
  // frame to end the program. A missing library is no failure: the bar stays
  // empty.
  CTabDlg();
  ~CTabDlg() override;
  CTabDlg(const CTabDlg&) = delete;
  CTabDlg& operator=(const CTabDlg&) = delete;

  bool BindFailed() const { return m_bBindFailed; }
  bool LibraryLoaded() const { return m_hLibrary != nullptr; }

  // The bar window along the frame's bottom edge, then the tab bar in it;
  // 1, or 0 when the bar window cannot be made.
  int Create(MainFrameWindow& frame);
  DialogBar* Window() const { return m_pWindow.data(); }
  // The bar was resized: the tab bar takes its size.
  void OnSize(int32_t sizeType, int32_t cx, int32_t cy);

  // ---- TabBarPort.
  void ShowSheetFormat(const SheetHeader& header) override;
  void SetCoordOrigin(int32_t originX, int32_t originY, int32_t decimalsIndex, int32_t unitFactor) override;
  void RefreshTabs() override;
  void SelectTab(int32_t tabNumber) override;
  void UpdateSheetFormat(const CSchDoc& document) override;
  void UpdateView(const SheetHeader* header, int32_t tool) override;
  void ShowPromptId(uint32_t stringId) override;
  void SetRulerDivisions(RulerHandle ruler, int32_t orientation, const SheetHeader& header,
                         std::span<const char* const> labels, std::span<const int32_t> positions) override;
  void SetRulerView(RulerHandle ruler, int32_t originX, int32_t originY, int32_t zoom) override;
  void ShowCursorPos(int32_t x, int32_t y) override;
  void ShowCursorDelta(int32_t x, int32_t y, int32_t unused) override;

  // ---- The rest of the bar.
  int32_t GetSelectedTab() const;
  void ShowAngle(double degrees);
  void SetBackColor(uint32_t colour);
  void ShowPrompt(const char* text);
  // Section and key of "KavoExt.ini" beside the program into out (at most
  // 80 bytes with the zero); out is left alone while the export is unbound.
  void ReadExtIni(const char* section, const char* key, char* out);
  RulerHandle CreateRuler(DialogBar& host, int32_t orientation, int32_t thickness);
  void DestroyRuler(RulerHandle ruler);
  // Kept for their callers; they change nothing.
  void SetFieldBitmap(int32_t, int32_t) {}
  void OnViewFocus(int32_t, int32_t) {}
  void FillLibraryTables() {}
  void ResetLibraryTables() {}

  // The texts of the coordinate panel, as they were last sent.
  const std::string& CoordinateText() const { return m_strCoordinates; }

  int32_t m_bCreated = 0;
  int32_t m_nCoordOriginX = 0;
  int32_t m_nCoordOriginY = 0;
  int32_t m_nDecimals = 1;
  int32_t m_nUnitFactor = 1;
  int32_t m_nAnchorX = 0;
  int32_t m_nAnchorY = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Bind();
  void Unbind();
  std::string PositionText(int32_t x, int32_t y) const;
  void ShowField(int32_t field, const std::string& text);

  std::unique_ptr<DynamicLibrary> m_hLibrary;
  // The library's windows: while one lives the library stays loaded.
  LibraryWidgets m_libraryWidgets;
  bool m_bBindFailed = false;
  QPointer<DialogBar> m_pWindow;
  MainFrameWindow* m_pFrame = nullptr;
  std::string m_strCoordinates;

  tabrix::CreateTabBarFn m_pfnCreateTabBar = nullptr;
  tabrix::ResizeTabBarFn m_pfnResizeTabBar = nullptr;
  tabrix::ShowFieldFn m_pfnShowField = nullptr;
  tabrix::ClearTabsFn m_pfnClearTabs = nullptr;
  tabrix::AddTabFn m_pfnAddTab = nullptr;
  tabrix::SelectedTabFn m_pfnSelectedTab = nullptr;
  tabrix::UpdateSheetFormatFn m_pfnUpdateSheetFormat = nullptr;
  tabrix::DestroyTabBarFn m_pfnDestroyTabBar = nullptr;
  tabrix::SelectTabFn m_pfnSelectTab = nullptr;
  tabrix::UpdateViewFn m_pfnUpdateView = nullptr;
  tabrix::SetRulerDivisionsFn m_pfnSetRulerDivisions = nullptr;
  tabrix::SetRulerViewFn m_pfnSetRulerView = nullptr;
  tabrix::CreateRulerFn m_pfnCreateRuler = nullptr;
  tabrix::DestroyRulerFn m_pfnDestroyRuler = nullptr;
  tabrix::ShowPromptFn m_pfnShowPrompt = nullptr;
  tabrix::SetBackColorFn m_pfnSetBackColor = nullptr;
  tabrix::ReadExtIniFn m_pfnReadExtIni = nullptr;
};

}  // namespace kv
