/*
 * Pages are painted through one QPainter that stays open on a QPdfWriter, which writes into a
 * QBuffer or a QSaveFile held behind one QIODevice pointer. The first BeginPage opens the device
 * and starts the writer and the painter; later calls add pages to them. A failure sets failed_,
 * after which BeginPage and Commit return at once.
 */
#include "platform/qt/pdf_document.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

namespace kv {

namespace {

std::string CannotWrite(const QString& path, const QString& why) {
  return "Cannot write " + path.toStdString() + ": " + why.toStdString();
}

}  // namespace

PdfDocument::PdfDocument() : out_(std::make_unique<QBuffer>()) {}

PdfDocument::PdfDocument(QString path) : path_(std::move(path)), out_(std::make_unique<QSaveFile>(path_)) {}

PdfDocument::~PdfDocument() {
  // The painter has to end while its writer still exists, and the writer has to go before the
  // device it writes to.
  if (painter_.isActive()) painter_.end();
  // A file not committed leaves nothing behind.
  if (auto* file = qobject_cast<QSaveFile*>(out_.get())) file->cancelWriting();
  writer_.reset();
}

QPainter* PdfDocument::BeginPage(const QPageLayout& layout, int dpi, const QString& title) {
  if (failed_) return nullptr;
  if (!writer_) {
    if (!out_->open(QIODevice::WriteOnly)) {
      failed_ = true;
      error_ = CannotWrite(path_, out_->errorString());
      return nullptr;
    }
    writer_ = std::make_unique<QPdfWriter>(out_.get());
    writer_->setTitle(title);
    writer_->setResolution(dpi);
    writer_->setPageLayout(layout);
    if (!painter_.begin(writer_.get())) {
      failed_ = true;
      error_ = CannotWrite(path_, QStringLiteral("the PDF could not be started"));
      return nullptr;
    }
  } else {
    // A new layout applies from the next newPage on, so it is set first.
    writer_->setPageLayout(layout);
    writer_->newPage();
  }
  ++pages_;
  return &painter_;
}

bool PdfDocument::Commit() {
  if (failed_) return false;
  if (!writer_) return true;
  painter_.end();
  auto* file = qobject_cast<QSaveFile*>(out_.get());
  // A buffer has nothing to commit: ending the painter completed its bytes.
  if (!file) return true;
  if (!file->commit()) {
    failed_ = true;
    error_ = CannotWrite(path_, file->errorString());
    return false;
  }
  return true;
}

QByteArray PdfDocument::Bytes() const {
  if (auto* buffer = qobject_cast<QBuffer*>(out_.get())) return buffer->data();
  return {};
}

}  // namespace kv
