#pragma once
// The face of the coordinate panel. The form asks for "MS Sans Serif", a
// narrow face of the platform; where it is not installed, the panel takes the
// first narrow face that is, at the largest pixel size up to the form's at
// which the longest coordinate text fits the room beside the panel's icon.

#include <QFont>

namespace kv::tabrix {

// The longest text that the panel shows for a point of the largest standard
// sheet (A0, 1189 x 841 mm) seen from its far corner, at the default two
// decimals.
inline constexpr char kLongestCoordinateText[] = "(-1188.88) - (-840.88)";

// The panel's font for text that must fit `room` pixels.
QFont CoordinateFont(int pixelSize, int room);

}  // namespace kv::tabrix
