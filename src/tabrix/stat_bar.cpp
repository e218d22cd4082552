#include "tabrix/stat_bar.h"

#include <QAction>
#include <QRect>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/command_ids.h"
#include "platform/qt/cp1252_text.h"
#include "tabrix/button_images.h"
#include "tabrix/coordinate_font.h"
#include "tabrix/host_command.h"
#include "tabrix/library_strings.h"
#include "tabrix/tabrix_exports.h"

namespace kv::tabrix {
namespace {

// Flat tool buttons of 16 x 16 images, seven of them and two separators
// side by side in the 180 pixels of their panel.
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
// The form's pixel size of its face.
constexpr int kFormPixelSize = 11;
// The coordinate panel and its icon, in the panel.
constexpr QRect kCoordPlace{3, 2, 109, 20};
constexpr QRect kCoordIconPlace{2, 2, 16, 16};

QString Text(const char* text) { return text ? Cp1252ToQString(text) : QString(); }

QWidget* Panel(const char* name, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(QString::fromLatin1(name));
  return panel;
}

QFont FormFont(int pixels, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

TStatBar::TStatBar(QWidget* hostWindow, int32_t tabChangeCommand)
    : QWidget(hostWindow), TabChangeCommand(tabChangeCommand) {
  BuildForm();
  move(0, 0);
}

void TStatBar::BuildForm() {
  setObjectName(QStringLiteral("StatBar"));
  resize(684, 53);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  setFont(FormFont(kFormPixelSize, false));

  auto* form = new QVBoxLayout(this);
  form->setContentsMargins(0, 0, 0, 0);
  form->setSpacing(0);

  auto* controllo = new QFrame(this);
  controllo->setObjectName(QStringLiteral("Controllo"));
  controllo->setFrameStyle(QFrame::Panel | QFrame::Raised);
  controllo->setFixedHeight(29);
  form->addWidget(controllo);
  auto* row = new QHBoxLayout(controllo);
  row->setContentsMargins(1, 1, 1, 1);
  row->setSpacing(0);

  QWidget* panel3 = Panel("Panel3", controllo);
  panel3->setFixedWidth(116);
  row->addWidget(panel3);
  Coord_ = new QLabel(panel3);
  Coord_->setObjectName(QStringLiteral("Coord"));
  Coord_->setGeometry(kCoordPlace);
  Coord_->setAlignment(Qt::AlignCenter);
  Coord_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The text is centred in the room beside the icon, in a face that fits it there.
  const int frame = Coord_->frameWidth();
  Coord_->setContentsMargins(kCoordIconPlace.right() + 1 - frame, 0, 0, 0);
  Coord_->setFont(CoordinateFont(kFormPixelSize, Coord_->contentsRect().width()));
  auto* imCoord = new QLabel(Coord_);
  imCoord->setObjectName(QStringLiteral("ImCoord"));
  imCoord->setGeometry(kCoordIconPlace);
  imCoord->setPixmap(CoordinatePicture());

  QWidget* panel4 = Panel("Panel4", controllo);
  panel4->setFixedWidth(180);
  row->addWidget(panel4);
  ToolBar2_ = new QToolBar(panel4);
  ToolBar2_->setObjectName(QStringLiteral("ToolBar2"));
  ToolBar2_->setIconSize(QSize(16, 16));
  ToolBar2_->setMovable(false);
  ToolBar2_->setFloatable(false);
  ToolBar2_->setGeometry(0, 0, 180, 22);
  ToolBar2_->setContentsMargins(0, 0, 0, 0);
  ToolBar2_->layout()->setContentsMargins(0, 0, 0, 0);
  ToolBar2_->layout()->setSpacing(0);
  AddButton("tbSelect", kImageSelect, 0, ID_SELECT_OBJECT, false);
  ToolBar2_->addSeparator()->setObjectName(QStringLiteral("ToolButton2"));
  AddButton("tbnZoomIn", kImageZoomIn, 16165, ID_ZOOM_IN, false);
  AddButton("tbnZoomOut", kImageZoomOut, 16166, ID_ZOOM_OUT, false);
  tbnZoomWin_ = AddButton("tbnZoomWin", kImageZoomWindow, 16167, ID_ZOOM_WINDOW, true);
  AddButton("tbnZoomAuto", kImageZoomAll, 16168, ID_ZOOM_AUTO, false);
  ToolBar2_->addSeparator()->setObjectName(QStringLiteral("ToolButton4"));
  AddButton("NextSheet", kImageNextSheet, 16175, ID_NEXT_SHEET, false);
  AddButton("PrevSheet", kImagePrevSheet, 16176, ID_PREVIOUS_SHEET, false);

  QWidget* panel1 = Panel("Panel1", controllo);
  row->addWidget(panel1, 1);
  auto* tabColumn = new QVBoxLayout(panel1);
  tabColumn->setContentsMargins(0, 0, 0, 0);
  Tab_ = new QTabBar(panel1);
  Tab_->setObjectName(QStringLiteral("Tab"));
  Tab_->setShape(QTabBar::RoundedSouth);
  Tab_->setFixedHeight(25);
  Tab_->setExpanding(false);
  Tab_->setMouseTracking(true);  // hot tracking
  Tab_->addTab(QStringLiteral("Project"));
  Tab_->setCurrentIndex(0);
  tabColumn->addWidget(Tab_);
  tabColumn->addStretch(1);
  connect(Tab_, &QTabBar::currentChanged, this, [this](int index) { TabChange(index); });

  auto* panel2 = new QLabel(QStringLiteral("Kavo Plus Windows - Project Viewer"), this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  panel2->setAlignment(Qt::AlignCenter);
  panel2->setFont(FormFont(16, true));
  form->addWidget(panel2, 1);
}

QToolButton* TStatBar::AddButton(const char* name, int image, uint32_t hintId, uint32_t command, bool check) {
  QAction* action = ToolBar2_->addAction(ButtonPicture(static_cast<ButtonImage>(image)), QString());
  action->setObjectName(QString::fromLatin1(name));
  action->setCheckable(check);
  if (hintId != 0) action->setToolTip(Text(LibraryString(hintId)));
  connect(action, &QAction::triggered, this, [this, command] { SendCommand(command); });
  auto* button = qobject_cast<QToolButton*>(ToolBar2_->widgetForAction(action));
  if (button) {
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoRaise(true);  // flat
    button->setFixedSize(kButtonWidth, kButtonHeight);
  }
  return button;
}

void TStatBar::SendCommand(uint32_t command) {
  QWidget* host = parentWidget();
  if (!host) return;
  HostCommand message(command & 0xFFFF, 0);
  QCoreApplication::sendEvent(host, &message);
}

void TStatBar::ClearTabs() {
  const QSignalBlocker quiet(Tab_);
  while (Tab_->count() > 0) Tab_->removeTab(Tab_->count() - 1);
  TabHints.clear();
}

void TStatBar::AddTab(const char* caption, const char* text, const char* hint) {
  {
    const QSignalBlocker quiet(Tab_);
    Tab_->addTab(Text(caption));
  }
  TabHints.append(Text(hint));
  Tab_->setToolTip(Text(text));
  Tab_->update();
}

void TStatBar::SelectTab(int32_t index) {
  if (index >= Tab_->count()) return;
  if (index >= 0) {
    const QSignalBlocker quiet(Tab_);
    Tab_->setCurrentIndex(index);
  }
  // A negative index selects no tab; the tab bar of Qt cannot show that, and
  // the change event then finds no hint for it and reports nothing.
  TabChange(index);
}

void TStatBar::TabChange(int32_t index) {
  if (index >= 0 && index < TabHints.size()) {
    Tab_->setToolTip(TabHints[index]);
    SelectedTab_ = index;
    SendCommand(static_cast<uint32_t>(TabChangeCommand));
  } else {
    Tab_->setToolTip(QString());
  }
}

void TStatBar::UpdateView(const void*, const void*, int32_t mode) {
  if (!tbnZoomWin_) return;
  if (QAction* action = tbnZoomWin_->defaultAction()) action->setChecked(mode == kZoomWindowMode);
}

void TStatBar::SetCoordinateText(const char* text) { Coord_->setText(Text(text)); }

}  // namespace kv::tabrix
