#include "app/display_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

std::optional<std::vector<std::string>>& FamiliesOverride() {
  static std::optional<std::vector<std::string>> families;
  return families;
}

}  // namespace

std::vector<std::string> DisplayFontFamilies() {
  if (FamiliesOverride()) return *FamiliesOverride();
  std::vector<std::string> out;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isSmoothlyScalable(family)) out.push_back(QStringToCp1252(family));
  }
  return out;
}

std::vector<LogFont> FamilyFonts(std::string_view faceName) {
  std::vector<LogFont> out;
  const QString family = Cp1252ToQString(faceName);
  if (FamiliesOverride()) {
    bool known = false;
    for (const std::string& each : *FamiliesOverride()) known = known || each == faceName;
    if (!known) return out;
  }
  if (!QFontDatabase::families().contains(family)) return out;
  for (const QString& style : QFontDatabase::styles(family)) {
    LogFont font{};
    // The height is the caller's to set; 0 leaves the font's default.
    InitLogFont(font, QStringToCp1252(family).c_str(), 0);
    font.lfWeight = QFontDatabase::weight(family, style);
    font.lfItalic = QFontDatabase::italic(family, style) ? 1 : 0;
    out.push_back(font);
  }
  return out;
}

void SetDisplayFontFamiliesForTesting(std::optional<std::vector<std::string>> families) {
  FamiliesOverride() = std::move(families);
}

}  // namespace kv
