#pragma once
// The project window's document and view. The document holds nothing (the
// project is global data); its title is the project's name. The view's
// client area is covered by the project tree. The view registers with the
// application while it exists, which hands it to the project loader as its
// observer; the loader, the configuration reload, navigation and batch
// processing reach the tree through that registration.

#include <cstdint>

#include "data/project/project.h"
#include "platform/core/document.h"
#include "platform/qt/scroll_view.h"

namespace kv {

class CKVTree;

class CProDoc : public Document {
 public:
  // Command 32850 is handled and does nothing.
  CProDoc();
  ~CProDoc() override;
};

class CProView : public ScrollView, public ProjectObserver {
  Q_OBJECT

 public:
  // Registers with the application (CurrentProjectNavigator).
  CProView();
  // Stores the check states (the tree goes first), then unregisters.
  ~CProView() override;

  // Makes the tree over the client area (shown by the next draw or size).
  void OnInitialUpdate() override;
  void OnDraw(Dc& dc) override;
  void OnSize(uint32_t type, int32_t cx, int32_t cy) override;
  // As the tree's left button, at the view's point.
  void OnLButtonDown(uint32_t flags, Point point) override;
  // Selects the project's tab (0) on the tab bar. The tree's focus counts
  // as the view's when the window is activated or clicked into.
  void OnSetFocus() override;

  // ---- What the application and the project loader call.

  // The tree emptied, the selection forgotten.
  void ResetTree() override;
  // The document titled with the project's name and the tree rebuilt.
  void RefreshProject() override;
  // The tree's check states into the project's entries.
  void StoreCheckStates();

  // The tree, once the initial update has made it.
  CKVTree* Tree() const { return tree_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The operation on the tree, once there is one.
  void WithTree(void (*operation)(CKVTree& tree));
  void PlaceTree();

  CKVTree* tree_ = nullptr;
  bool inTreeFocus_ = false;
};

}  // namespace kv
