#include "platform/qt/current_printer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace kv {

namespace {

QPrinter* g_testPrinter = nullptr;

}  // namespace

QPrinter* CurrentPrinter() {
  if (g_testPrinter) return g_testPrinter;
  static std::unique_ptr<QPrinter> printer;
  if (!printer) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    printer = std::make_unique<QPrinter>(info);
  }
  return printer.get();
}

void SetCurrentPrinterForTesting(QPrinter* printer) { g_testPrinter = printer; }

}  // namespace kv
