#pragma once
// Accelerator tables as keyboard shortcuts of a window: each key sends its
// command identifier, whichever child of the window has the focus.

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/core/resource_source.h"

namespace kv {

// The key of an entry; an empty sequence for a key code it does not know.
QKeySequence ToKeySequence(const Accelerator& accelerator);

class AcceleratorKeys {
 public:
  AcceleratorKeys() = default;
  ~AcceleratorKeys();
  AcceleratorKeys(const AcceleratorKeys&) = delete;
  AcceleratorKeys& operator=(const AcceleratorKeys&) = delete;

  // Replaces the shortcuts by those of the table (none when it is null).
  void Install(QWidget& window, const AcceleratorTable* table, std::function<void(uint32_t id)> send);
  void Clear();
  size_t size() const { return shortcuts_.size(); }

 private:
  std::vector<QPointer<QShortcut>> shortcuts_;
};

}  // namespace kv
