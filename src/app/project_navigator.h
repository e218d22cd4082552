#pragma once
// What the project window needs of the application: the sheet of the
// current entry opened, and the project view known while it exists (the
// application's project-view flag and pointer). The application implements
// it and installs itself while it lives.

namespace kv {

class CProView;

class ProjectNavigator {
 public:
  virtual ~ProjectNavigator() = default;

  // Opens the entry that g_currentGroup and g_currentSheet name. The tree
  // passes 0 for both arguments.
  virtual void GetSheet(int skip, int quiet) = 0;

  // The project view registers itself when it is made and unregisters when
  // it goes; the application reaches the tree through it meanwhile.
  virtual void RegisterProjectView(CProView* view) = 0;
  virtual void UnregisterProjectView(CProView* view) = 0;
};

// Installs the navigator (not owned); null removes it.
void SetProjectNavigator(ProjectNavigator* navigator);
ProjectNavigator* CurrentProjectNavigator();

}  // namespace kv
