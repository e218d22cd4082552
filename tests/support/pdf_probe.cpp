/*
 * Each reading runs one poppler tool through RunProgram and parses what it wrote to standard
 * output. ToolOutput turns a failed run into an empty string, and the parsers turn that into their
 * own empty result: -1 pages, an empty list or a 0 x 0 picture. Nothing is kept between readings,
 * so each call starts its tool again.
 */
#include "support/pdf_probe.h"

#include <cstdio>
#include <sstream>

#include "support/program_run.h"

namespace kvtest {

namespace {

std::string ToolOutput(const std::vector<std::string>& argv) {
  const ProgramResult run = RunProgram(argv);
  return run.started && run.status == 0 ? run.out : std::string();
}

// The binary PGM that pdftoppm -gray writes: "P5", width, height, maximum,
// one whitespace, then the pixels.
GrayPicture ParsePgm(const std::string& bytes) {
  GrayPicture picture;
  std::istringstream header(bytes);
  std::string magic;
  int maximum = 0;
  header >> magic >> picture.width >> picture.height >> maximum;
  if (magic != "P5" || picture.width <= 0 || picture.height <= 0 || maximum != 255) return {};
  // Exactly one whitespace byte is skipped after the maximum, since a pixel may itself have the
  // value of a blank. In "P5 2 1 255 " tellg gives 10, so the pixels start at 11.
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  const size_t count = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  if (bytes.size() < start + count) return {};
  picture.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                        bytes.begin() + static_cast<std::ptrdiff_t>(start + count));
  return picture;
}

}  // namespace

bool PopplerAvailable() { return ProgramOnPath("pdfinfo") && ProgramOnPath("pdftotext") && ProgramOnPath("pdftoppm"); }

int PdfPageCount(const std::string& pdf) {
  std::istringstream lines(ToolOutput({"pdfinfo", pdf}));
  std::string line;
  while (std::getline(lines, line)) {
    int pages = 0;
    // The blank in the format matches any run of spaces, so the column padding of pdfinfo does not
    // matter.
    if (std::sscanf(line.c_str(), "Pages: %d", &pages) == 1) return pages;
  }
  return -1;
}

std::vector<PdfPageSize> PdfPageSizes(const std::string& pdf) {
  std::vector<PdfPageSize> sizes;
  const int pages = PdfPageCount(pdf);
  if (pages <= 0) return sizes;
  // Without a page range pdfinfo gives one size only, so the page count has to be known first.
  std::istringstream lines(ToolOutput({"pdfinfo", "-f", "1", "-l", std::to_string(pages), pdf}));
  std::string line;
  while (std::getline(lines, line)) {
    int page = 0;
    PdfPageSize size;
    // Other lines about a page, such as its rotation, convert fewer than three values and are
    // passed over.
    if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &size.width, &size.height) == 3) sizes.push_back(size);
  }
  return sizes;
}

std::vector<std::string> PdfPageTexts(const std::string& pdf) {
  std::vector<std::string> pages;
  const std::string all = ToolOutput({"pdftotext", "-layout", pdf, "-"});
  // A form feed ends every page.
  size_t start = 0;
  // An empty page still adds an empty string, which keeps index and page number in step.
  for (size_t feed = all.find('\f'); feed != std::string::npos; feed = all.find('\f', start)) {
    pages.push_back(all.substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

GrayPicture RasterisePdfPage(const std::string& pdf, int page, int dpi, int x, int y, int width, int height) {
  return ParsePgm(ToolOutput({"pdftoppm", "-gray", "-aa", "no", "-aaVector", "no", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                              std::to_string(page), "-x", std::to_string(x), "-y", std::to_string(y), "-W",
                              std::to_string(width), "-H", std::to_string(height), pdf}));
}

}  // namespace kvtest
