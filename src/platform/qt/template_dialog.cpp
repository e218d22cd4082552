#include "platform/qt/template_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/core/resource_ids.h"
#include "platform/qt/cp1252_text.h"

namespace kv {

TemplateDialog::TemplateDialog(uint32_t templateId, QWidget* parent) : QDialog(parent) {
  if (const DialogTemplate* dialog = FindDialog(templateId)) {
    hasTemplate_ = true;
    Build(*dialog);
  }
}

TemplateDialog::~TemplateDialog() = default;

void TemplateDialog::Build(const DialogTemplate& dialog) {
  const QFont font = DialogFont(dialog);
  setFont(font);
  base_ = BaseUnitsOf(font);
  setWindowTitle(Cp1252ToQString(dialog.caption ? dialog.caption : ""));
  setFixedSize(DialogUnitsToPixelsX(dialog.cx, base_), DialogUnitsToPixelsY(dialog.cy, base_));
  QLabel* labelWithMnemonic = nullptr;
  for (const DialogControl& control : Controls(dialog)) {
    QWidget* widget = MakeControl(control);
    // A label's mnemonic moves the focus to the control after it.
    if (labelWithMnemonic && widget->focusPolicy() != Qt::NoFocus) {
      labelWithMnemonic->setBuddy(widget);
      labelWithMnemonic = nullptr;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().contains(u'&')) {
      labelWithMnemonic = label;
    }
    if (control.id != kNoControlId) items_[control.id] = widget;
  }
}

QWidget* TemplateDialog::MakeControl(const DialogControl& control) {
  const QString text = Cp1252ToQString(control.text ? control.text : "");
  QRect box = DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, base_);
  QWidget* widget = nullptr;
  switch (static_cast<ControlKind>(control.kind)) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(text, this);
      button->setAutoDefault(false);
      button->setDefault(control.style & kControlDefault);
      const int32_t id = control.id;
      connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
      widget = button;
      break;
    }
    case ControlKind::GroupBox: widget = new QGroupBox(text, this); break;
    case ControlKind::StaticText: {
      auto* label = new QLabel(text, this);
      if (control.style & kControlCentred) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      widget = label;
      break;
    }
    case ControlKind::CheckBox: widget = new QCheckBox(text, this); break;
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(text, this);
      radio->setAutoExclusive(false);
      if (!radioGroup_ || (control.style & kControlGroupStart)) {
        radioGroup_ = new QButtonGroup(this);
        radioGroup_->setExclusive(true);
      }
      radioGroup_->addButton(radio);
      widget = radio;
      break;
    }
    case ControlKind::Edit: widget = new QLineEdit(text, this); break;
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(this);
      combo->setEditable(!(control.style & kControlDropDownList));
      // The template's height includes the dropped list.
      box.setHeight(combo->sizeHint().height());
      widget = combo;
      break;
    }
    default: widget = new QWidget(this); break;
  }
  widget->setGeometry(box);
  return widget;
}

QWidget* TemplateDialog::Item(int32_t id) const {
  const auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

void TemplateDialog::SetItemText(int32_t id, std::string_view text) {
  const QString shown = Cp1252ToQString(text);
  QWidget* item = Item(id);
  if (auto* edit = qobject_cast<QLineEdit*>(item)) {
    edit->setText(shown);
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    label->setText(shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    button->setText(shown);
  } else if (auto* group = qobject_cast<QGroupBox*>(item)) {
    group->setTitle(shown);
  } else if (auto* combo = qobject_cast<QComboBox*>(item); combo && combo->isEditable()) {
    combo->setEditText(shown);
  }
}

std::string TemplateDialog::GetItemText(int32_t id) const {
  QWidget* item = Item(id);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(item)) {
    text = edit->text();
  } else if (auto* label = qobject_cast<QLabel*>(item)) {
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(item)) {
    text = button->text();
  } else if (auto* group = qobject_cast<QGroupBox*>(item)) {
    text = group->title();
  } else if (auto* combo = qobject_cast<QComboBox*>(item)) {
    text = combo->currentText();
  }
  return QStringToCp1252(text);
}

void TemplateDialog::CheckButton(int32_t id, int state) {
  if (auto* button = ItemAs<QAbstractButton>(id)) button->setChecked(state != 0);
}

int TemplateDialog::IsButtonChecked(int32_t id) const {
  const auto* button = ItemAs<QAbstractButton>(id);
  return button && button->isChecked() ? 1 : 0;
}

void TemplateDialog::CheckRadioButton(int32_t first, int32_t last, int32_t checkId) {
  for (int32_t id = first; id <= last; ++id) {
    auto* button = ItemAs<QAbstractButton>(id);
    if (!button) continue;
    // The group would refuse to clear its checked button.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive) group->setExclusive(false);
    button->setChecked(id == checkId);
    if (exclusive) group->setExclusive(true);
  }
}

int32_t TemplateDialog::GetCheckedRadioButton(int32_t first, int32_t last) const {
  for (int32_t id = first; id <= last; ++id) {
    if (IsButtonChecked(id)) return id;
  }
  return 0;
}

int TemplateDialog::DoModal() {
  OnInitDialog();
  return exec();
}

void TemplateDialog::OnCommand(int32_t id) {
  if (id == IDC_OK) {
    OnOK();
  } else if (id == IDC_CANCEL) {
    OnCancel();
  }
}

void TemplateDialog::OnOK() { EndDialog(IDC_OK); }

void TemplateDialog::OnCancel() { EndDialog(IDC_CANCEL); }

}  // namespace kv
