#pragma once
// The platform's printer set-up (command 57606): which printer (every CUPS
// queue, or a PDF file with its path), the paper and the orientation, with
// OK and Cancel. It prints nothing; OK makes its choice the current printer
// for the rest of the session, Cancel changes nothing.
//
// Its controls carry object names for whoever drives it: "printer",
// "pdfFile", "paper", "portrait" and "landscape".

#include <QDialog>
#include <QPageSize>
#include <vector>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace kv {

class PrintSetupDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PrintSetupDialog(QWidget* parent = nullptr);

  void accept() override;

 private:
  // The papers of the printer chosen, keeping the one chosen when it has it.
  void FillPapers();
  bool PdfFileChosen() const;

  QComboBox* printer_;
  QLineEdit* pdfFile_;
  QComboBox* paper_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  std::vector<QPageSize> papers_;
};

}  // namespace kv
