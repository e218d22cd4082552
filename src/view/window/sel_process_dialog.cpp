#include "view/window/sel_process_dialog.h"

#include <array>

#include "platform/core/resource_ids.h"

namespace kv {

namespace {

// The radio buttons in template order.
constexpr std::array<int32_t, 4> kChoices{IDC_SELECT_CURRENT_SHEET, IDC_SELECT_CURRENT_SELECTION,
                                          IDC_SELECT_CURRENT_GROUP, IDC_SELECT_ALL_PROJECT};

}  // namespace

CSelProcess::CSelProcess(QWidget* parent) : TemplateDialog(IDD_SELECT_PROCESS, parent) {}

void CSelProcess::UpdateData(bool saveAndValidate) {
  if (saveAndValidate) {
    m_nChoice = -1;
    for (size_t i = 0; i < kChoices.size(); ++i) {
      if (IsButtonChecked(kChoices[i])) m_nChoice = static_cast<int>(i);
    }
    return;
  }
  const bool listed = m_nChoice >= 0 && static_cast<size_t>(m_nChoice) < kChoices.size();
  CheckRadioButton(IDC_SELECT_CURRENT_SHEET, IDC_SELECT_CURRENT_SELECTION,
                   listed ? kChoices[static_cast<size_t>(m_nChoice)] : 0);
}

void CSelProcess::OnInitDialog() {
  UpdateData(false);
  if (m_bAllowCurrentSheet == 0) {
    if (QWidget* first = Item(IDC_SELECT_CURRENT_SHEET)) first->setEnabled(false);
  }
}

void CSelProcess::OnOK() {
  UpdateData(true);
  TemplateDialog::OnOK();
}

}  // namespace kv
