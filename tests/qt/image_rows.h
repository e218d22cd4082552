#pragma once
// Pixels of a test image read back as short strings, for the Qt tests.

#include <QImage>
#include <QRect>

#include <string>

namespace kvqt {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

inline QImage Canvas(int width, int height, QRgb fill = kWhite) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(fill);
  return image;
}

// '#' for black, 'r' red, '.' white, '?' anything else, along a row.
inline std::string Row(const QImage& image, int y, int from, int to) {
  std::string out;
  for (int x = from; x < to; ++x) {
    const QRgb p = image.pixel(x, y);
    out += p == kBlack ? '#' : p == kRed ? 'r' : p == kWhite ? '.' : '?';
  }
  return out;
}

inline std::string Column(const QImage& image, int x, int from, int to) {
  std::string out;
  for (int y = from; y < to; ++y) out += image.pixel(x, y) == kBlack ? '#' : '.';
  return out;
}

// The box around every non-white pixel.
inline QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhite) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

}  // namespace kvqt
