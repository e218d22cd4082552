#pragma once
// The progress of a batch run ("Processing....", template 149): three
// centred lines, shown modeless while the run goes on. Neither Enter, Esc
// nor the title bar closes it; the run destroys it at its end.

#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/qt/template_dialog.h"

namespace kv {

class CProcessDlg : public TemplateDialog {
 public:
  static constexpr int kLineCount = 3;

  explicit CProcessDlg(QWidget* parent = nullptr);

  // Shows the dialog modeless, centred, and waits until the window system
  // shows it; false when its template is missing.
  bool Create();

  // Replaces one line (0 to 2; any other index changes nothing) and paints
  // it at once: the run keeps no event loop going.
  void SetLine(int line, std::string_view text);
  void SetLineId(int line, uint32_t stringId);

  // The lines into the controls (false) or back from them (true).
  void UpdateData(bool saveAndValidate);

  std::array<std::string, kLineCount> m_strLines;

 protected:
  void OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  void WaitUntilShown();
};

}  // namespace kv
