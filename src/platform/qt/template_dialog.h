#pragma once
// A dialog built from a dialog template of the current resource source: its
// caption, size and controls placed in dialog units, each control reachable
// by its identifier. Push buttons send their identifier to OnCommand: the
// OK button (IDC_OK) accepts, the Cancel button (IDC_CANCEL) rejects.

#include <QButtonGroup>
#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/resource_source.h"
#include "platform/qt/dialog_units.h"

namespace kv {

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  // A template that the source lacks gives an empty dialog (HasTemplate false).
  explicit TemplateDialog(uint32_t templateId, QWidget* parent = nullptr);
  ~TemplateDialog() override;

  bool HasTemplate() const { return hasTemplate_; }
  const DialogBaseUnits& baseUnits() const { return base_; }

  // The control of that identifier, or null.
  QWidget* Item(int32_t id) const;
  template <class T>
  T* ItemAs(int32_t id) const {
    return qobject_cast<T*>(Item(id));
  }

  // Texts are cp1252. The text of an edit, label, button or combo box.
  void SetItemText(int32_t id, std::string_view text);
  std::string GetItemText(int32_t id) const;
  // Check boxes and radio buttons: 0 cleared, 1 set.
  void CheckButton(int32_t id, int state);
  int IsButtonChecked(int32_t id) const;
  // Sets `checkId` among the radio buttons first..last and clears the others.
  void CheckRadioButton(int32_t first, int32_t last, int32_t checkId);
  // The identifier of the set radio button among first..last, or 0.
  int32_t GetCheckedRadioButton(int32_t first, int32_t last) const;

  // Shows the dialog modally after OnInitDialog; the result of EndDialog.
  int DoModal();
  void EndDialog(int result) { done(result); }
  // Esc and the close box cancel through OnCancel.
  void reject() override { OnCancel(); }

 protected:
  virtual void OnInitDialog() {}
  // A push button was pressed.
  virtual void OnCommand(int32_t id);
  // End the dialog with IDC_OK and IDC_CANCEL.
  virtual void OnOK();
  virtual void OnCancel();

 private:
  void Build(const DialogTemplate& dialog);
  QWidget* MakeControl(const DialogControl& control);

  bool hasTemplate_ = false;
  DialogBaseUnits base_;
  std::map<int32_t, QWidget*> items_;
  QButtonGroup* radioGroup_ = nullptr;  // the group of the radio buttons being placed
};

}  // namespace kv
