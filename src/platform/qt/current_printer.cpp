#include "platform/qt/current_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/core/strings.h"
#include "platform/qt/application.h"
#include "platform/qt/cp1252_text.h"
#include "platform/qt/cups_queues.h"

namespace kv {

namespace {

// The extensions that a PDF named after a sheet or a project leaves out.
constexpr std::string_view kNamedExtensions[] = {".sch", ".prg"};

struct PrinterState {
  PrinterChoice choice;
  std::unique_ptr<QPrinter> printer;
};

PrinterState& State() {
  static PrinterState state;
  return state;
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterChoice& choice) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  if (choice.IsPdfFile()) return printer;
  // The queue's paper and margins as CUPS describes them to Qt.
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(choice.queue));
  if (!info.isNull()) printer->setPageLayout(QPrinter(info, QPrinter::HighResolution).pageLayout());
  const int dpi = QueryCupsQueue(choice.queue).dpi;
  printer->setResolution(dpi > 0 ? dpi : kHighResolutionDpi);
  return printer;
}

PrinterState& Made() {
  PrinterState& state = State();
  if (!state.printer) {
    state.choice = {DefaultCupsQueue(), {}};
    state.printer = MakePrinter(state.choice);
  }
  return state;
}

QString Absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QPrinter& CurrentPrinter() { return *Made().printer; }

const PrinterChoice& CurrentPrinterChoice() { return Made().choice; }

void ChooseCurrentPrinter(PrinterChoice choice, const QPageSize& paper, QPageLayout::Orientation orientation) {
  PrinterState& state = State();
  state.printer = MakePrinter(choice);
  state.printer->setPageSize(paper);
  state.printer->setPageOrientation(orientation);
  state.choice = std::move(choice);
}

void ResetCurrentPrinter() {
  State().printer.reset();
  State().choice = {};
}

QString PdfFileFor(std::string_view documentName) {
  const PrinterChoice& choice = CurrentPrinterChoice();
  if (!choice.pdfFile.empty()) return Absolute(QString::fromStdString(choice.pdfFile));
  if (Application* app = Application::Instance()) {
    const std::string configured = app->GetProfileString(kPrintSection, kPdfFileKey);
    if (!configured.empty()) return Absolute(Cp1252ToQString(configured));
  }
  const size_t folderEnd = documentName.find_last_of("/\\");
  std::string name(folderEnd == std::string_view::npos ? documentName : documentName.substr(folderEnd + 1));
  for (const std::string_view extension : kNamedExtensions) {
    if (name.size() > extension.size() &&
        EqualIgnoringAsciiCase(std::string_view(name).substr(name.size() - extension.size()), extension)) {
      name.resize(name.size() - extension.size());
      break;
    }
  }
  return QDir::current().absoluteFilePath(Cp1252ToQString(name) + QStringLiteral(".pdf"));
}

std::string CurrentPrinterText(std::string_view documentName) {
  const PrinterChoice& choice = CurrentPrinterChoice();
  if (choice.IsPdfFile()) return QStringToCp1252(QStringLiteral("PDF file on ") + PdfFileFor(documentName));
  const std::string where = CupsQueueWhere(choice.queue);
  return where.empty() ? choice.queue : choice.queue + " on " + where;
}

}  // namespace kv
