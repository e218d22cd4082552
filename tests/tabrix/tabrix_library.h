#pragma once
// libTabrix.so loaded from the program's folder and its exports bound by
// name, as the viewer binds them; and a host window that records the
// commands that the tab bar sends it.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "tabrix/tabrix_exports.h"

namespace kvtest {

struct TabrixLibrary {
  kv::tabrix::CreateTabBarFn CreateTabBar;
  kv::tabrix::ResizeTabBarFn ResizeTabBar;
  kv::tabrix::ShowFieldFn ShowField;
  kv::tabrix::ClearTabsFn ClearTabs;
  kv::tabrix::AddTabFn AddTab;
  kv::tabrix::SelectedTabFn SelectedTab;
  kv::tabrix::UpdateSheetFormatFn UpdateSheetFormat;
  kv::tabrix::DestroyTabBarFn DestroyTabBar;
  kv::tabrix::SelectTabFn SelectTab;
  kv::tabrix::UpdateViewFn UpdateView;
  kv::tabrix::SetBackColorFn SetBackColor;
  kv::tabrix::ShowPromptFn ShowPrompt;
  kv::tabrix::ReadExtIniFn ReadExtIni;
  kv::tabrix::CreateRulerFn CreateRuler;
  kv::tabrix::DestroyRulerFn DestroyRuler;
  kv::tabrix::SetRulerDivisionsFn SetRulerDivisions;
  kv::tabrix::SetRulerViewFn SetRulerView;

  // The library, loaded once for the test program; fails the test when an
  // export is missing.
  static const TabrixLibrary& Get();
  // The address of any export of the library, or null.
  static void* Export(const char* name);
};

struct RecordedCommand {
  uint32_t id;
  uint32_t notifyCode;
  intptr_t lParam;
};

class RecordingHost : public QWidget {
 public:
  RecordingHost();
  std::vector<RecordedCommand> commands;
  // Runs inside the send, before it returns to the library.
  std::function<void(uint32_t id)> onCommand;
  std::vector<uint32_t> ids() const;

 protected:
  bool event(QEvent* event) override;
};

}  // namespace kvtest
