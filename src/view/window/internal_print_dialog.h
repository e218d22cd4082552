#pragma once
// The print dialog ("Print", template 165): fitted or given scale and
// offsets, colour conversion, copies, current sheet only or a preview, and
// the name of the current printer. The caller sets the members between
// construction and DoModal and reads them after it; nothing is validated.
// The current printer is named "<printer> on <where it prints>", a PDF-file
// printer with the file that the print would write.

#include <string>

#include "platform/qt/template_dialog.h"

namespace kv {

class CInternalPrint : public TemplateDialog {
 public:
  explicit CInternalPrint(QWidget* parent = nullptr);

  // Members into the controls (false) or the controls into the members (true).
  void UpdateData(bool saveAndValidate);

  bool m_bAutoScale = false;
  std::string m_strCopies;
  std::string m_strPrinter;
  std::string m_strScale;
  std::string m_strOffsetX;
  std::string m_strOffsetY;
  int m_nColorMode = -1;  // the combo box's selection; -1 for none
  bool m_bCurrentSheetOnly = false;
  bool m_bPreviewRequested = false;
  // What a PDF-file printer names its file after: the sheet for the
  // current sheet only, else the project (cp1252).
  std::string m_strSheetName;
  std::string m_strProjectName;

  void OnAutomaticScale();
  void OnCurrentSheetOnly();
  // An accepted dialog that asks for a preview.
  void OnPreview();

 protected:
  void OnInitDialog() override;
  void OnCommand(int32_t id) override;
  void OnOK() override;

 private:
  void EnableScaleControls();
  void EnablePreview();
  void NamePrinter();
};

}  // namespace kv
