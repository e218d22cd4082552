#pragma once
// The command that the tab bar sends to its host window when the user picks
// a tab or a button: the WM_COMMAND of the bar, delivered with
// QCoreApplication::sendEvent, so the host has handled it when the send
// returns. First parameter: the command identifier in the low word and the
// notification code (0) in the high word; second parameter: 0.

#include <QEvent>
#include <cstdint>

namespace kv::tabrix {

inline constexpr QEvent::Type kHostCommandEvent = static_cast<QEvent::Type>(QEvent::User + 0x0111);

class HostCommand : public QEvent {
 public:
  HostCommand(uintptr_t wParam, intptr_t lParam) : QEvent(kHostCommandEvent), wParam_(wParam), lParam_(lParam) {}

  uintptr_t wParam() const { return wParam_; }
  intptr_t lParam() const { return lParam_; }
  uint32_t commandId() const { return static_cast<uint32_t>(wParam_ & 0xFFFF); }
  uint32_t notifyCode() const { return static_cast<uint32_t>((wParam_ >> 16) & 0xFFFF); }

 private:
  uintptr_t wParam_;
  intptr_t lParam_;
};

}  // namespace kv::tabrix
