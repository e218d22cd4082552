#include "app/library_widgets.h"

#include <QApplication>
#include <QEvent>

namespace kv {

void LibraryWidgets::Watch(const std::function<void()>& call) {
  const QWidgetList before = QApplication::allWidgets();
  const QSet<QWidget*> known(before.begin(), before.end());
  call();
  for (QWidget* widget : QApplication::allWidgets()) {
    if (!known.contains(widget)) made_.emplace_back(widget);
  }
}

bool LibraryWidgets::AnyAlive() const {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (const QPointer<QWidget>& widget : made_) {
    if (widget) return true;
  }
  return false;
}

void KeepLoadedForGood(std::unique_ptr<DynamicLibrary> library) {
  // Never destroyed: the libraries are not released even at exit.
  static auto* kept = new std::vector<std::unique_ptr<DynamicLibrary>>;
  if (library) kept->push_back(std::move(library));
}

}  // namespace kv
