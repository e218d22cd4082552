#include "view/window/internal_print_dialog.h"

#include <QAbstractButton>
#include <QComboBox>

#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/current_printer.h"

namespace kv {

namespace {

constexpr int32_t kScaleControls[] = {IDC_PRINT_OFFSET_Y,       IDC_PRINT_OFFSET_X,    IDC_PRINT_OFFSET_Y_LABEL,
                                      IDC_PRINT_OFFSET_X_LABEL, IDC_PRINT_SCALE_LABEL, IDC_PRINT_SCALE};

}  // namespace

CInternalPrint::CInternalPrint(QWidget* parent) : TemplateDialog(IDD_INTERNAL_PRINT, parent) {
  if (auto* box = ItemAs<QAbstractButton>(IDC_PRINT_AUTO_SCALE)) {
    connect(box, &QAbstractButton::clicked, this, [this] { OnAutomaticScale(); });
  }
  if (auto* box = ItemAs<QAbstractButton>(IDC_PRINT_CURRENT_ONLY)) {
    connect(box, &QAbstractButton::clicked, this, [this] { OnCurrentSheetOnly(); });
  }
}

void CInternalPrint::UpdateData(bool saveAndValidate) {
  auto* colour = ItemAs<QComboBox>(IDC_PRINT_COLOR);
  if (saveAndValidate) {
    m_bAutoScale = IsButtonChecked(IDC_PRINT_AUTO_SCALE) != 0;
    m_strCopies = GetItemText(IDC_PRINT_COPIES);
    m_strPrinter = GetItemText(IDC_PRINT_PRINTER);
    m_strScale = GetItemText(IDC_PRINT_SCALE);
    m_strOffsetX = GetItemText(IDC_PRINT_OFFSET_X);
    m_strOffsetY = GetItemText(IDC_PRINT_OFFSET_Y);
    m_nColorMode = colour ? colour->currentIndex() : -1;
    m_bCurrentSheetOnly = IsButtonChecked(IDC_PRINT_CURRENT_ONLY) != 0;
    return;
  }
  CheckButton(IDC_PRINT_AUTO_SCALE, m_bAutoScale ? 1 : 0);
  SetItemText(IDC_PRINT_COPIES, m_strCopies);
  SetItemText(IDC_PRINT_PRINTER, m_strPrinter);
  SetItemText(IDC_PRINT_SCALE, m_strScale);
  SetItemText(IDC_PRINT_OFFSET_X, m_strOffsetX);
  SetItemText(IDC_PRINT_OFFSET_Y, m_strOffsetY);
  // An index outside the list leaves the box without a selection.
  if (colour) colour->setCurrentIndex(m_nColorMode >= 0 && m_nColorMode < colour->count() ? m_nColorMode : -1);
  CheckButton(IDC_PRINT_CURRENT_ONLY, m_bCurrentSheetOnly ? 1 : 0);
}

void CInternalPrint::OnInitDialog() {
  const int colorMode = m_nColorMode;
  UpdateData(false);
  UpdateData(true);  // the empty combo box reads back as -1
  if (auto* colour = ItemAs<QComboBox>(IDC_PRINT_COLOR)) {
    colour->clear();
    for (const uint32_t id : {IDS_COLOR_NO_CHANGE, IDS_COLOR_ALL_BLACK, IDS_COLOR_GRAY_SCALE}) {
      colour->addItem(Cp1252ToQString(LoadResourceString(id)));
    }
  }
  m_nColorMode = colorMode;
  NamePrinter();
  EnableScaleControls();
  EnablePreview();
  UpdateData(false);
}

void CInternalPrint::OnCommand(int32_t id) {
  if (id == IDC_PRINT_PREVIEW) {
    OnPreview();
    return;
  }
  TemplateDialog::OnCommand(id);
}

void CInternalPrint::OnOK() {
  UpdateData(true);
  TemplateDialog::OnOK();
}

void CInternalPrint::OnAutomaticScale() {
  UpdateData(true);
  EnableScaleControls();
  UpdateData(false);
}

void CInternalPrint::OnCurrentSheetOnly() {
  UpdateData(true);
  EnablePreview();
  NamePrinter();
  UpdateData(false);
}

void CInternalPrint::NamePrinter() {
  m_strPrinter = CurrentPrinterText(m_bCurrentSheetOnly ? m_strSheetName : m_strProjectName);
}

void CInternalPrint::OnPreview() {
  m_bPreviewRequested = true;
  OnOK();
}

void CInternalPrint::EnableScaleControls() {
  for (const int32_t id : kScaleControls) {
    if (QWidget* control = Item(id)) control->setEnabled(!m_bAutoScale);
  }
}

void CInternalPrint::EnablePreview() {
  if (QWidget* preview = Item(IDC_PRINT_PREVIEW)) preview->setEnabled(m_bCurrentSheetOnly);
}

}  // namespace kv
