/*
 * The constructor fills the controls from the current printer, and FillPapers rebuilds the paper
 * list then and whenever another printer is chosen. Each printer entry carries its queue name as
 * item data. papers_ runs parallel to the rows of the paper_ box, so the paper chosen is read back
 * by its row number. Nothing outside the dialog changes until accept hands the choice to
 * ChooseCurrentPrinter.
 */
#include "platform/qt/print_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/cups_queues.h"
#include "platform/qt/current_printer.h"

namespace kv {

namespace {

// The papers offered for a PDF file, and for a queue that names none.
constexpr QPageSize::PageSizeId kCommonPapers[] = {QPageSize::A4,     QPageSize::A3,     QPageSize::A2,
                                                   QPageSize::A1,     QPageSize::A0,     QPageSize::A5,
                                                   QPageSize::Letter, QPageSize::Legal,  QPageSize::Tabloid};

}  // namespace

PrintSetupDialog::PrintSetupDialog(QWidget* parent)
    : QDialog(parent),
      printer_(new QComboBox),
      pdfFile_(new QLineEdit),
      paper_(new QComboBox),
      portrait_(new QRadioButton(tr("Portrait"))),
      landscape_(new QRadioButton(tr("Landscape"))) {
  setWindowTitle(tr("Print Setup"));
  printer_->setObjectName(QStringLiteral("printer"));
  pdfFile_->setObjectName(QStringLiteral("pdfFile"));
  paper_->setObjectName(QStringLiteral("paper"));
  portrait_->setObjectName(QStringLiteral("portrait"));
  landscape_->setObjectName(QStringLiteral("landscape"));

  const PrinterChoice& current = CurrentPrinterChoice();
  for (const CupsQueue& queue : CupsQueues()) {
    const QString name = QString::fromStdString(queue.name);
    printer_->addItem(queue.where.empty() ? name : name + QStringLiteral(" (") + QString::fromStdString(queue.where) + ')',
                      name);
  }
  // A PDF file is the entry with no queue.
  printer_->addItem(tr("PDF file"), QString());
  // A queue that is no longer listed gives -1, and the choice falls back to the last entry, the
  // PDF file.
  const int chosen = printer_->findData(QString::fromStdString(current.queue));
  printer_->setCurrentIndex(chosen >= 0 ? chosen : printer_->count() - 1);
  pdfFile_->setText(QString::fromStdString(current.pdfFile));
  pdfFile_->setPlaceholderText(tr("named after the sheet or the project"));

  const QPrinter& printer = CurrentPrinter();
  // With no row in paper_ yet, FillPapers keeps papers_.front(), so the list must hold the current
  // paper before the first call.
  papers_.push_back(printer.pageLayout().pageSize());
  FillPapers();
  (printer.pageLayout().orientation() == QPageLayout::Portrait ? portrait_ : landscape_)->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow(tr("Printer:"), printer_);
  form->addRow(tr("File:"), pdfFile_);
  form->addRow(tr("Paper:"), paper_);
  auto* orientation = new QGroupBox(tr("Orientation"));
  auto* orientationRow = new QHBoxLayout(orientation);
  orientationRow->addWidget(portrait_);
  orientationRow->addWidget(landscape_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The controls were made without a parent; the layout set on the dialog makes them its children,
  // and it deletes them.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(orientation);
  layout->addWidget(buttons);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Connected only after the box is filled: adding its first entry already changes the current
  // index, and FillPapers would have run with papers_ still empty.
  connect(printer_, &QComboBox::currentIndexChanged, this, [this] { FillPapers(); });
  pdfFile_->setEnabled(PdfFileChosen());
}

bool PrintSetupDialog::PdfFileChosen() const { return printer_->currentData().toString().isEmpty(); }

void PrintSetupDialog::FillPapers() {
  pdfFile_->setEnabled(PdfFileChosen());
  // A copy, because papers_ is replaced below while `same` still refers to the paper.
  const QPageSize kept =
      paper_->currentIndex() >= 0 ? papers_[static_cast<size_t>(paper_->currentIndex())] : papers_.front();
  std::vector<QPageSize> papers;
  if (!PdfFileChosen()) {
    const QList<QPageSize> offered =
        QPrinterInfo::printerInfo(printer_->currentData().toString()).supportedPageSizes();
    papers.assign(offered.begin(), offered.end());
  }
  if (papers.empty()) {
    for (const QPageSize::PageSizeId id : kCommonPapers) papers.emplace_back(id);
  }
  const auto same = [&kept](const QPageSize& paper) { return paper.isEquivalentTo(kept); };
  // The kept paper goes in front when the list lacks it, so the search below finds a row. Keeping
  // A2 on a queue that offers A4 and A3 gives A2, A4, A3 with row 0 selected.
  if (std::none_of(papers.begin(), papers.end(), same)) papers.insert(papers.begin(), kept);
  papers_ = std::move(papers);
  paper_->clear();
  for (const QPageSize& paper : papers_) paper_->addItem(paper.name());
  paper_->setCurrentIndex(static_cast<int>(std::find_if(papers_.begin(), papers_.end(), same) - papers_.begin()));
}

void PrintSetupDialog::accept() {
  PrinterChoice choice;
  choice.queue = printer_->currentData().toString().toStdString();
  if (choice.IsPdfFile()) choice.pdfFile = pdfFile_->text().trimmed().toStdString();
  // A box without a selection reports -1, which becomes the first paper.
  const QPageSize paper = papers_[static_cast<size_t>(std::max(0, paper_->currentIndex()))];
  // The choice takes effect before the dialog closes, so code waiting for its result finds the new
  // printer in place.
  ChooseCurrentPrinter(std::move(choice), paper,
                       portrait_->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
  QDialog::accept();
}

}  // namespace kv
