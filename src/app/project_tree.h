#pragma once
// The tree control of the project window: the items of ProjectTreeModel
// shown with the pictures of bitmap 419, each item's check-box picture on
// the left of its own picture. A left click on the check box toggles it, a
// double click opens the selected entry, the right button opens pop-up
// menu 235 without moving the selection. Whatever is dragged over the tree
// is answered with the copy effect; a drop does nothing.

#include <QImage>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTreeWidget>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/project_tree_model.h"
#include "platform/core/command_target.h"

namespace kv {

class ChildFrameWindow;

// The drop target of the tree's window.
class CKVDrop : public QObject {
  Q_OBJECT

 public:
  void Register(QWidget* window);
  void Revoke();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_ = nullptr;
};

class CKVTree : public QTreeWidget, public CommandTarget {
  Q_OBJECT

 public:
  explicit CKVTree(QWidget* parent = nullptr);
  // The check states go into the entries first.
  ~CKVTree() override;

  // Empties the tree, registers the drop target and cuts the pictures from
  // bitmap 419; false when the bitmap is missing (the tree then shows no
  // pictures and no check boxes).
  bool InitTree();

  void ResetTree();
  // Rebuilds the items from the project, every group and the root
  // expanded, nothing selected.
  void FillFromProject();
  void ToggleCheck(QTreeWidgetItem* item, int32_t state = -1);
  void OpenSelectedSheet();
  void CheckAll();
  void StoreCheckStates();
  void SetViewMode(int32_t mode);
  // The selected item, if any, expanded or collapsed.
  void ExpandSelected();

  // The left button at a point of the tree's viewport: on the check box of
  // an item, that item toggles.
  void OnLButtonDown(QPoint point);

  // Where the item's check box is drawn, in viewport pixels; empty while
  // the tree has no pictures.
  QRect StateIconRect(QTreeWidgetItem* item) const;

  const ProjectTreeModel& model() const { return model_; }
  QTreeWidgetItem* ItemOf(ProjectTreeModel::ItemId id) const;
  ProjectTreeModel::ItemId IdOf(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* SelectedItem() const;
  bool HasPictures() const { return !pictures_.empty(); }
  // Picture `index` of the bitmap, white made transparent; null when missing.
  QImage Picture(int32_t index) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void OnRButtonDown(QPoint point);
  ChildFrameWindow* ParentFrame() const;
  // The model's changes onto the items.
  void ShowChanges();
  void ShowItem(ProjectTreeModel::ItemId id);
  QIcon IconOf(int32_t image, int32_t stateImage);

  ProjectTreeModel model_;
  std::vector<QTreeWidgetItem*> items_;  // by model item
  std::vector<QImage> pictures_;
  std::map<std::pair<int32_t, int32_t>, QIcon> icons_;
  CKVDrop dropTarget_;
};

}  // namespace kv
