#pragma once
// A PDF written page by page at a printer's resolution, each page with its
// own paper and orientation: into memory (a job for a CUPS queue), or into
// a file that appears whole, in place of any older one, only when the
// document is committed. Until then the pages go to a temporary file
// beside it, which is removed when the document is dropped.

#include <QByteArray>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <memory>
#include <string>

class QIODevice;
class QPdfWriter;

namespace kv {

class PdfDocument {
 public:
  // Into memory.
  PdfDocument();
  // Into the file at `path`.
  explicit PdfDocument(QString path);
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // A painter on a new page laid out as `layout`, the device at `dpi` (the
  // first page's resolution holds for the document). Null when the file
  // cannot be made; Error() says why, and every later page fails alike.
  QPainter* BeginPage(const QPageLayout& layout, int dpi, const QString& title);
  int Pages() const { return pages_; }
  // Ends the document. A file is then written whole; false (with Error())
  // when it could not be, and nothing was left in its place. A document
  // without a page writes no file.
  bool Commit();
  // The document in memory once committed.
  QByteArray Bytes() const;
  const std::string& Error() const { return error_; }
  const QString& Path() const { return path_; }

 private:
  QString path_;  // empty for memory
  std::unique_ptr<QIODevice> out_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  int pages_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace kv
