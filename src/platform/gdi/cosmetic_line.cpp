/*
 * Maps a pen style to its table of dash lengths, or to an empty span.
 */
#include "platform/gdi/cosmetic_line.h"

#include "platform/gdi/gdi_constants.h"

namespace kv {

namespace {

// Each table has an even count, so wrapping round goes from a gap to a dash.
constexpr uint8_t kDash[] = {18, 6};
constexpr uint8_t kDot[] = {3, 3};
constexpr uint8_t kDashDot[] = {9, 6, 3, 6};
constexpr uint8_t kDashDotDot[] = {9, 3, 3, 3, 3, 3};

}  // namespace

std::span<const uint8_t> DashRuns(int32_t penStyle) {
  switch (penStyle) {
    case kPenDash: return kDash;
    case kPenDot: return kDot;
    case kPenDashDot: return kDashDot;
    case kPenDashDotDot: return kDashDotDot;
    default: return {};
  }
}

}  // namespace kv
