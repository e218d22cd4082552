#pragma once
// The project view: the window of the project document, registered with
// the application (and as the project loader's observer) while it exists.
// The project tree that fills it comes with the project navigation; until
// then the view is empty and the project's name is its document's title.

#include "data/project.h"
#include "platform/qt/scroll_view.h"

namespace kv {

class CProView : public ScrollView, public ProjectObserver {
  Q_OBJECT

 public:
  CProView();
  ~CProView() override;

  // The tree emptied before a project file is read.
  void ResetTree() override;
  // The tree rebuilt from the project; the document titled with its name.
  void RefreshProject() override;
  // The tree's check marks into the project's entries.
  void StoreCheckStates();
};

}  // namespace kv
