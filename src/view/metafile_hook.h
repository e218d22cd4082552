#pragma once
// The player of embedded metafile pictures (kind 18), installed by whoever
// links it; while none is installed the pictures draw nothing.

#include <cstdint>
#include <span>

#include "platform/gdi/dc.h"

namespace kv {

// Plays the picture data into the device rectangle; false when the data
// make no picture (nothing is then drawn).
using MetafilePlayer = bool (*)(Dc& dc, std::span<const uint8_t> picture, const Rect& target);

// Installs the player; null removes it.
void SetMetafilePlayer(MetafilePlayer player);
MetafilePlayer CurrentMetafilePlayer();

}  // namespace kv
