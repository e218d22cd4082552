#pragma once
// What poppler's tools (pdfinfo, pdftotext, pdftoppm) read from a PDF file:
// its pages, their sizes, their texts and their pixels at a resolution.
// Every reading is empty or negative when the tool fails.

#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

// Whether the three tools are installed.
bool PopplerAvailable();

// Skips the test where they are not.
#define REQUIRE_POPPLER() \
  if (!kvtest::PopplerAvailable()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) is not installed"

// pdfinfo's page count; -1 when the file does not read as a PDF.
int PdfPageCount(const std::string& pdf);

// Each page's size in points, width by height.
struct PdfPageSize {
  double width = 0;
  double height = 0;
};
std::vector<PdfPageSize> PdfPageSizes(const std::string& pdf);

// Each page's text as pdftotext reads it.
std::vector<std::string> PdfPageTexts(const std::string& pdf);

// A grey picture of part of a page.
struct GrayPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row, 0 black to 255 white
  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// The rectangle (x, y, width, height in pixels at `dpi`, from the page's
// top-left corner) of page `page` (from 1), rasterised by pdftoppm without
// smoothing, so that every pixel is either inked or not.
GrayPicture RasterisePdfPage(const std::string& pdf, int page, int dpi, int x, int y, int width, int height);

}  // namespace kvtest
