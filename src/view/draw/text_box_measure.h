#pragma once
// The box of a text, measured on any renderer's device context with the
// text's font at its document size (cell height 45 x lfHeight), and the
// character width that the configuration's width mode gives a font.

#include <cstdint>
#include <string_view>

#include "data/records/text_box.h"
#include "platform/core/log_font.h"
#include "platform/gdi/dc.h"

namespace kv {

constexpr int32_t kTextHeightUnits = 45;  // document units per step of lfHeight
constexpr int32_t kMinMeasureHeight = 3;
constexpr int32_t kMaxMeasureHeight = 16000;
constexpr const char* kEmptyTextStandIn = "A";
constexpr const char* kDefaultMeasureFace = "Arial";

// The part of a text that is drawn and measured: up to its first zero byte.
inline std::string_view ShownText(std::string_view text) { return text.substr(0, text.find('\0')); }

// lfWidth for a text of lfHeight `height` shown at `zoom` (1 when measuring)
// by the character-width mode of g_config: mode 1 |height x 20 / zoom|,
// mode 2 |(percentage x 45 / 100) x height / zoom|, each step an integer
// operation in that order; other modes 0 (the font's natural width).
int32_t ScaledCharWidth(int32_t height, int32_t zoom);

// Fills `box` with the text's corners relative to its anchor (0 top left,
// 1 top right, 2 bottom right, 3 bottom left of the unturned text) and the
// step from one line's anchor to the next (point 4), turned by the font's
// escapement, and returns the number of lines. The box reaches from the top
// of the first line to the baseline of the last. Only the codes 0, 1 and 2
// set X[0..3]; others leave them as they were. Without a Dc the box is the
// fixed (0, 100, 100, 0, 0) / (0, 100, 100, 0, 100); when the font cannot be
// made the box stays as it was; both give 1.
int32_t GetTextBox(Dc* dc, std::string_view text, const LogFont& font, TextBox& box, int32_t code);

// The longest line of a '\n'-separated text (the first of equal ones) and
// the number of lines; a text ending in '\n' has an empty last line. The
// result is a part of `text`.
std::string_view GetLongestLine(std::string_view text, int32_t& lines);

}  // namespace kv
