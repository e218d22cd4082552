/*
 * Turns the alignment flags and the text's measures into a start offset. Each masked field is
 * compared whole, because kTaCenter contains the kTaRight bit and kTaBaseline the kTaBottom bit.
 */
#include "platform/gdi/text_placement.h"

#include "platform/gdi/gdi_constants.h"

namespace kv {

TextOffset PlaceText(uint32_t align, int32_t width, int32_t ascent, int32_t descent) {
  TextOffset offset;
  switch (align & kTaHorizontalMask) {
    case kTaCenter: offset.along = -(width / 2); break;
    case kTaRight: offset.along = -width; break;
    default: break;  // left
  }
  switch (align & kTaVerticalMask) {
    case kTaBaseline: break;
    case kTaBottom: offset.down = -descent; break;
    default: offset.down = ascent; break;  // top
  }
  return offset;
}

}  // namespace kv
