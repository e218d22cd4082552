#include "tabrix/tabrix_library.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/dynamic_library.h"
#include "tabrix/host_command.h"

namespace kvtest {
namespace {

kv::DynamicLibrary* Library() {
  static std::unique_ptr<kv::DynamicLibrary> library = [] {
    std::string error;
    auto opened = kv::DynamicLibrary::OpenFromProgramFolder("Tabrix", &error);
    EXPECT_TRUE(opened) << error;
    return opened;
  }();
  return library.get();
}

template <class Fn>
void Bind(Fn& entry, const char* name) {
  entry = reinterpret_cast<Fn>(TabrixLibrary::Export(name));
  EXPECT_NE(entry, nullptr) << name;
}

}  // namespace

void* TabrixLibrary::Export(const char* name) { return Library() ? Library()->Symbol(name) : nullptr; }

const TabrixLibrary& TabrixLibrary::Get() {
  static const TabrixLibrary bound = [] {
    namespace t = kv::tabrix;
    TabrixLibrary l{};
    Bind(l.CreateTabBar, t::kCreateTabBar);
    Bind(l.ResizeTabBar, t::kResizeTabBar);
    Bind(l.ShowField, t::kShowField);
    Bind(l.ClearTabs, t::kClearTabs);
    Bind(l.AddTab, t::kAddTab);
    Bind(l.SelectedTab, t::kSelectedTab);
    Bind(l.UpdateSheetFormat, t::kUpdateSheetFormat);
    Bind(l.DestroyTabBar, t::kDestroyTabBar);
    Bind(l.SelectTab, t::kSelectTab);
    Bind(l.UpdateView, t::kUpdateView);
    Bind(l.SetRulerDivisions, t::kSetRulerDivisions);
    Bind(l.SetRulerView, t::kSetRulerView);
    Bind(l.CreateRuler, t::kCreateRuler);
    Bind(l.DestroyRuler, t::kDestroyRuler);
    Bind(l.ShowPrompt, t::kShowPrompt);
    Bind(l.SetBackColor, t::kSetBackColor);
    Bind(l.ReadExtIni, t::kReadExtIni);
    return l;
  }();
  return bound;
}

RecordingHost::RecordingHost() { resize(800, 60); }

std::vector<uint32_t> RecordingHost::ids() const {
  std::vector<uint32_t> out;
  for (const RecordedCommand& c : commands) out.push_back(c.id);
  return out;
}

bool RecordingHost::event(QEvent* event) {
  if (event->type() == kv::tabrix::kHostCommandEvent) {
    const auto* command = static_cast<const kv::tabrix::HostCommand*>(event);
    commands.push_back({command->commandId(), command->notifyCode(), command->lParam()});
    if (onCommand) onCommand(command->commandId());
    return true;
  }
  return QWidget::event(event);
}

}  // namespace kvtest
