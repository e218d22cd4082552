// The viewer's program with a PDF file in place of the system's printer, as
// the in-process batch tests have it: an unattended run of the tests prints
// into the file that KV_PRINT_PDF names and says on standard output how many
// pages it printed.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/sch_app.h"
#include "platform/qt/current_printer.h"
#include "support/counting_printer.h"

namespace {

class PdfPrintingApp final : public kv::CSchApp {
 public:
  bool InitInstance() override {
    const char* pdf = std::getenv("KV_PRINT_PDF");
    printer_ = std::make_unique<kvtest::CountingPrinter>(pdf ? pdf : "printed.pdf");
    kv::SetCurrentPrinterForTesting(printer_.get());
    return CSchApp::InitInstance();
  }
  int ExitInstance() override {
    const int status = CSchApp::ExitInstance();
    std::printf("pages printed: %zu\n", printer_ ? printer_->painters : 0);
    kv::SetCurrentPrinterForTesting(nullptr);
    printer_.reset();
    return status;
  }

 private:
  std::unique_ptr<kvtest::CountingPrinter> printer_;
};

}  // namespace

int main(int argc, char** argv) {
  PdfPrintingApp app;
  app.SetCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  return app.Run(argc, argv);
}
