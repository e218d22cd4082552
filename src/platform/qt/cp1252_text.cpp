#include "platform/qt/cp1252_text.h"

#include <array>

#include "platform/core/code_pages.h"

namespace kv {

QString Cp1252ToQString(std::string_view text) {
  QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* chars = out.data();
  for (size_t i = 0; i < text.size(); ++i) {
    chars[i] = QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<uint8_t>(text[i]))));
  }
  return out;
}

std::string QStringToCp1252(const QString& text) {
  // The 32 bytes 0x80-0x9F decode to characters above 0xFF or to C1 controls.
  static const std::array<char32_t, 32> kHigh = [] {
    std::array<char32_t, 32> high{};
    for (int i = 0; i < 32; ++i) high[i] = Cp1252ToUnicode(static_cast<uint8_t>(0x80 + i));
    return high;
  }();
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    char byte = '?';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      byte = static_cast<char>(u);
    } else {
      for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == u) byte = static_cast<char>(0x80 + i);
      }
    }
    out.push_back(byte);
  }
  return out;
}

}  // namespace kv
