#include "platform/qt/text_measures.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/qt/cp1252_text.h"

namespace kv {

namespace {

constexpr size_t kMaxKeptWidths = 16384;

}  // namespace

int32_t TextWidth(const LogFont& deviceFont, const RealizedFont& font, std::string_view text) {
  thread_local std::unordered_map<std::string, int32_t> widths;
  std::string key(reinterpret_cast<const char*>(&deviceFont), sizeof deviceFont);
  key.append(text);
  const auto found = widths.find(key);
  if (found != widths.end()) return found->second;
  if (widths.size() >= kMaxKeptWidths) widths.clear();
  const int32_t width = font.metrics.horizontalAdvance(Cp1252ToQString(text));
  widths.emplace(std::move(key), width);
  return width;
}

TextMetrics LogicalMetrics(const RealizedFont& font, const LogFont& logical, const Mapping& m) {
  TextMetrics tm;
  tm.tmHeight = m.HeightToLogical(font.height());
  tm.tmAscent = m.HeightToLogical(font.ascent);
  tm.tmDescent = m.HeightToLogical(font.descent);
  tm.tmInternalLeading = m.HeightToLogical(font.height() - font.em);
  tm.tmExternalLeading = m.HeightToLogical(font.externalLeading);
  tm.tmAveCharWidth = m.WidthToLogical(font.aveCharWidth);
  tm.tmMaxCharWidth = m.WidthToLogical(font.maxCharWidth);
  tm.tmWeight = logical.lfWeight <= 0 ? 400 : logical.lfWeight;
  tm.tmItalic = logical.lfItalic;
  tm.tmUnderlined = logical.lfUnderline;
  tm.tmStruckOut = logical.lfStrikeOut;
  return tm;
}

}  // namespace kv
