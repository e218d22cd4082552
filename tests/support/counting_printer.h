#pragma once
// A PDF printer that counts the painters begun on it (each asks the device
// for its engine once): one per printed page.

#include <QPrinter>
#include <QString>
#include <cstddef>
#include <string>

namespace kvtest {

class CountingPrinter final : public QPrinter {
 public:
  explicit CountingPrinter(const std::string& pdf = {}) : QPrinter(QPrinter::HighResolution) {
    setOutputFormat(QPrinter::PdfFormat);
    if (!pdf.empty()) setOutputFileName(QString::fromStdString(pdf));
  }
  QPaintEngine* paintEngine() const override {
    ++painters;
    return QPrinter::paintEngine();
  }
  mutable size_t painters = 0;
};

}  // namespace kvtest
