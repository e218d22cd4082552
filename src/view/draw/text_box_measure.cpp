#include "view/draw/text_box_measure.h"

#include <cstdlib>
#include <cstring>

#include "data/config/config_block.h"
#include "data/geometry.h"
#include "platform/core/strings.h"
#include "view/draw/saturate.h"

namespace kv {

namespace {

void SetCornersX(TextBox& box, int32_t left, int32_t right) {
  box.x[0] = left;
  box.x[1] = right;
  box.x[2] = right;
  box.x[3] = left;
}

}  // namespace

int32_t ScaledCharWidth(int32_t height, int32_t zoom) {
  const int64_t z = zoom < 1 ? 1 : zoom;
  switch (g_config.charWidthMode()) {
    case kCharWidthFixedFactor: return SaturateInt32(std::abs(static_cast<int64_t>(height) * 20 / z));
    case kCharWidthPercentage: {
      const int64_t factor = static_cast<int64_t>(g_config.charWidthPercent()) * kTextHeightUnits / 100;
      return SaturateInt32(std::abs(factor * height / z));
    }
    default: return 0;
  }
}

std::string_view GetLongestLine(std::string_view text, int32_t& lines) {
  lines = 1;
  std::string_view longest;
  std::string_view rest = text;
  for (size_t i = rest.find('\n'); i != std::string_view::npos; i = rest.find('\n')) {
    if (i > longest.size()) longest = rest.substr(0, i);
    rest.remove_prefix(i + 1);
    ++lines;
  }
  if (rest.size() > longest.size()) longest = rest;
  return longest;
}

int32_t GetTextBox(Dc* dc, std::string_view text, const LogFont& font, TextBox& box, int32_t code) {
  if (!dc) {
    box = TextBox{{0, 100, 100, 0, 0}, {0, 100, 100, 0, 100}};
    return 1;
  }
  text = ShownText(text);
  if (text.empty()) text = kEmptyTextStandIn;

  const int32_t h = font.lfHeight;
  LogFont measured = font;
  measured.lfEscapement = 0;
  measured.lfOrientation = 0;
  measured.lfWidth = ScaledCharWidth(h, 1);
  int64_t height = static_cast<int64_t>(h) * kTextHeightUnits;
  if (height == 0) height = kMinMeasureHeight;
  if (height > kMaxMeasureHeight) height = kMaxMeasureHeight;
  measured.lfHeight = SaturateInt32(height);
  measured.lfClipPrecision |= kClipLhAngles;
  measured.lfQuality = kDraftQuality;
  if (BoundedLength(std::span<const char>(measured.lfFaceName)) == 0) {
    CopyStringLimited(measured.lfFaceName, kDefaultMeasureFace);
  }

  const GdiObject created = dc->CreateFontIndirect(measured);
  if (!created) return 1;

  int32_t lines = 1;
  const std::string_view longest = text.find('\n') != std::string_view::npos ? GetLongestLine(text, lines) : text;

  const GdiObject previous = dc->SelectObject(created);
  const TextMetrics metrics = dc->GetTextMetrics();
  const int32_t w = dc->GetTextExtentPoint32(longest).cx;
  const int32_t a = metrics.tmAscent;
  const int64_t lineStep = static_cast<int64_t>(a) + metrics.tmDescent;
  const int32_t lastBaseline = SaturateInt32(lineStep * (lines - 1));

  box.y[0] = -a;
  box.y[1] = -a;
  box.y[2] = lastBaseline;
  box.y[3] = lastBaseline;
  box.y[4] = SaturateInt32(lineStep);
  box.x[4] = 0;
  switch (code) {
    case 0: SetCornersX(box, 0, w); break;
    case 1: SetCornersX(box, -(w / 2), w / 2); break;
    case 2: SetCornersX(box, -w, 0); break;
    default: break;  // the other codes keep their X corners
  }

  // 3.14, not pi: the stored boxes were turned with it.
  const double angle = -(font.lfEscapement / 10.0) / 180.0 * 3.14;
  for (size_t i = 0; i < kTextBoxPoints; ++i) RotatePoint(box.x[i], box.y[i], angle);

  dc->SelectObject(previous);
  dc->DeleteObject(created);
  return lines;
}

}  // namespace kv
