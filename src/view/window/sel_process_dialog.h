#pragma once
// The selection of a batch run ("Process", template 154): the current
// sheet (0), the checked entries (1), the current group (2) or the whole
// project (3), counted in the template's order of the radio buttons.

#include <cstdint>

#include "platform/qt/template_dialog.h"

namespace kv {

class CSelProcess : public TemplateDialog {
 public:
  explicit CSelProcess(QWidget* parent = nullptr);

  // Members into the radio buttons (false) or back (true).
  void UpdateData(bool saveAndValidate);

  int m_nChoice = 1;
  // 0: the first choice is disabled.
  uint8_t m_bAllowCurrentSheet = 0;

 protected:
  void OnInitDialog() override;
  void OnOK() override;
};

}  // namespace kv
