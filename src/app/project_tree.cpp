#include "app/project_tree.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/resource_image.h"
#include "platform/qt/resource_menu.h"

namespace kv {

namespace {

constexpr int kItemIdRole = Qt::UserRole;
constexpr QRgb kMaskColor = 0xFFFFFFFF;

// The pictures of the bitmap, 16 pixels wide each, white transparent.
std::vector<QImage> CutPictures(const QImage& bitmap) {
  std::vector<QImage> pictures;
  if (bitmap.isNull()) return pictures;
  QImage masked = bitmap.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x) {
      if (row[x] == kMaskColor) row[x] = 0;
    }
  }
  for (int x = 0; x + kTreePictureWidth <= masked.width(); x += kTreePictureWidth) {
    pictures.push_back(masked.copy(x, 0, kTreePictureWidth, masked.height()));
  }
  return pictures;
}

}  // namespace

// ---- The drop target ----

void CKVDrop::Register(QWidget* window) {
  Revoke();
  window_ = window;
  if (!window_) return;
  window_->setAcceptDrops(true);
  window_->installEventFilter(this);
}

void CKVDrop::Revoke() {
  if (!window_) return;
  window_->removeEventFilter(this);
  window_->setAcceptDrops(false);
  window_ = nullptr;
}

bool CKVDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      drag->setDropAction(Qt::CopyAction);
      drag->accept();
      return true;
    }
    case QEvent::Drop:
      event->ignore();
      return true;
    default: return false;
  }
}

// ---- The tree ----

CKVTree::CKVTree(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(1);
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // A label edited in place would be thrown away at once: nothing takes it.
  setEditTriggers(QAbstractItemView::NoEditTriggers);

  HandleCommand(ID_TREE_OPEN_SHEET, [this] { OpenSelectedSheet(); });
  HandleCommand(ID_TREE_CHECK_ALL, [this] { CheckAll(); });
  HandleCommand(ID_TREE_EXPAND, [this] { ExpandSelected(); });
  HandleCommand(ID_TREE_IDLE, [] {});
  HandleCommand(ID_TREE_VIEW_DETAILS, [this] { SetViewMode(kLabelDetails); });
  HandleCommand(ID_TREE_VIEW_NAMES, [this] { SetViewMode(kLabelNames); });
  HandleCommand(ID_TREE_VIEW_NAMES_FUNCTIONS, [this] { SetViewMode(kLabelNamesFunctions); });
  HandleCommand(ID_TREE_VIEW_FUNCTIONS, [this] { SetViewMode(kLabelFunctions); });
}

CKVTree::~CKVTree() {
  StoreCheckStates();
  dropTarget_.Revoke();
}

bool CKVTree::InitTree() {
  ResetTree();
  dropTarget_.Register(viewport());
  pictures_ = CutPictures(LoadResourceImage(ResourceKind::Bitmap, IDB_PROJECT_TREE));
  icons_.clear();
  if (pictures_.empty()) return false;
  setIconSize(QSize(2 * kTreePictureWidth, pictures_.front().height()));
  return true;
}

QImage CKVTree::Picture(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= pictures_.size()) return QImage();
  return pictures_[static_cast<size_t>(index)];
}

QIcon CKVTree::IconOf(int32_t image, int32_t stateImage) {
  if (pictures_.empty()) return QIcon();
  const auto key = std::make_pair(image, stateImage);
  if (auto found = icons_.find(key); found != icons_.end()) return found->second;
  QPixmap both(iconSize());
  both.fill(Qt::transparent);
  {
    QPainter painter(&both);
    const QImage state = Picture(stateImage);
    const QImage own = Picture(image);
    if (!state.isNull()) painter.drawImage(0, 0, state);
    if (!own.isNull()) painter.drawImage(kTreePictureWidth, 0, own);
  }
  return icons_[key] = QIcon(both);
}

QTreeWidgetItem* CKVTree::ItemOf(ProjectTreeModel::ItemId id) const {
  return id >= 0 && static_cast<size_t>(id) < items_.size() ? items_[static_cast<size_t>(id)] : nullptr;
}

ProjectTreeModel::ItemId CKVTree::IdOf(const QTreeWidgetItem* item) const {
  if (!item) return ProjectTreeModel::kNoItem;
  bool ok = false;
  const int id = item->data(0, kItemIdRole).toInt(&ok);
  return ok && ItemOf(id) == item ? id : ProjectTreeModel::kNoItem;
}

QTreeWidgetItem* CKVTree::SelectedItem() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

void CKVTree::ShowItem(ProjectTreeModel::ItemId id) {
  QTreeWidgetItem* shown = ItemOf(id);
  if (!shown) return;
  const ProjectTreeModel::Item& item = model_.item(id);
  shown->setText(0, Cp1252ToQString(item.text));
  shown->setIcon(0, IconOf(item.image, item.stateImage));
}

void CKVTree::ShowChanges() {
  for (ProjectTreeModel::ItemId id : model_.TakeChanged()) ShowItem(id);
}

void CKVTree::ResetTree() {
  model_.ResetTree();
  clearSelection();
  setCurrentItem(nullptr);
  clear();
  items_.clear();
}

void CKVTree::FillFromProject() {
  ResetTree();
  model_.FillFromProject();
  items_.assign(model_.ItemCount(), nullptr);
  for (size_t i = 0; i < model_.ItemCount(); ++i) {
    const auto id = static_cast<ProjectTreeModel::ItemId>(i);
    const ProjectTreeModel::Item& item = model_.item(id);
    auto* made = new QTreeWidgetItem;
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    made->setData(0, kItemIdRole, id);
    items_[i] = made;
    ShowItem(id);
    if (QTreeWidgetItem* parent = ItemOf(item.parent)) {
      parent->addChild(made);
    } else {
      addTopLevelItem(made);
    }
  }
  for (QTreeWidgetItem* item : items_) {
    if (IsGroupItem(model_.item(IdOf(item)).data)) item->setExpanded(true);
  }
  if (QTreeWidgetItem* root = ItemOf(model_.Root())) root->setExpanded(true);
  clearSelection();
  setCurrentItem(nullptr);
}

void CKVTree::ToggleCheck(QTreeWidgetItem* item, int32_t state) {
  model_.ToggleCheck(IdOf(item), state);
  ShowChanges();
}

void CKVTree::OpenSelectedSheet() { model_.OpenSelectedSheet(IdOf(SelectedItem())); }

void CKVTree::CheckAll() {
  model_.CheckAll();
  ShowChanges();
}

void CKVTree::StoreCheckStates() { model_.StoreCheckStates(); }

void CKVTree::SetViewMode(int32_t mode) {
  model_.SetViewMode(mode);
  ShowChanges();
}

void CKVTree::ExpandSelected() {
  if (QTreeWidgetItem* item = SelectedItem()) item->setExpanded(!item->isExpanded());
}

QRect CKVTree::StateIconRect(QTreeWidgetItem* item) const {
  if (!item || pictures_.empty()) return QRect();
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualItemRect(item);
  option.index = indexFromItem(item);
  option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  option.text = item->text(0);
  option.icon = item->icon(0);
  option.decorationSize = iconSize();
  const QRect decoration = style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
  if (decoration.isEmpty()) return QRect();
  return QRect(decoration.left(), decoration.top(), kTreePictureWidth, decoration.height());
}

void CKVTree::OnLButtonDown(QPoint point) {
  QTreeWidgetItem* item = itemAt(point);
  if (!item) return;
  const QRect box = StateIconRect(item);
  if (!box.isEmpty() && point.x() >= box.left() && point.x() <= box.right()) ToggleCheck(item, -1);
}

ChildFrameWindow* CKVTree::ParentFrame() const {
  for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
    if (auto* frame = qobject_cast<ChildFrameWindow*>(up)) return frame;
  }
  return nullptr;
}

void CKVTree::OnRButtonDown(QPoint point) {
  if (ChildFrameWindow* frame = ParentFrame()) frame->ActivateFrame(-1);
  const MenuResource* menu = FindMenu(IDR_TREE_POPUP);
  if (!menu) return;
  // The menu's commands go to the tree alone.
  const QPointer<CKVTree> self(this);
  MenuCallbacks callbacks;
  callbacks.update = [self](CommandUi& ui) {
    if (self) self->OnUpdateCommand(ui.id(), ui);
  };
  callbacks.run = [self](uint32_t id) {
    if (self) self->OnCommand(id);
  };
  std::unique_ptr<QMenu> popup = BuildPopupMenu(*menu, callbacks);
  if (!popup) return;
  popup->exec(viewport()->mapToGlobal(point));
}

void CKVTree::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    // The selection stays where it was: the menu acts on it.
    event->accept();
    OnRButtonDown(point);
    return;
  }
  const QPointer<CKVTree> self(this);
  if (event->button() == Qt::LeftButton) OnLButtonDown(point);
  if (self) QTreeWidget::mousePressEvent(event);
}

void CKVTree::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void CKVTree::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPointer<CKVTree> self(this);
  if (event->button() == Qt::LeftButton) OpenSelectedSheet();
  if (self) QTreeWidget::mouseDoubleClickEvent(event);
}

void CKVTree::contextMenuEvent(QContextMenuEvent* event) {
  // The right button's press has shown the menu already.
  event->accept();
}

}  // namespace kv
