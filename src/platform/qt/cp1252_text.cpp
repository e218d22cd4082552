#include "platform/qt/cp1252_text.h"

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

}  // namespace kv
