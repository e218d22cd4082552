#pragma once
// The widgets that a call into a shared library made and that are still
// alive: a library is released only once none of its widgets lives.

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/dynamic_library.h"

namespace kv {

class LibraryWidgets {
 public:
  // Runs the call and notes every widget that exists after it and did not before.
  void Watch(const std::function<void()>& call);
  // Deletes what waits for the event loop, then tells whether any noted widget lives.
  bool AnyAlive() const;
  void Forget() { made_.clear(); }

 private:
  std::vector<QPointer<QWidget>> made_;
};

// A library whose widgets outlive their use stays loaded until the process ends.
void KeepLoadedForGood(std::unique_ptr<DynamicLibrary> library);

}  // namespace kv
