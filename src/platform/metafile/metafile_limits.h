#pragma once
// The bounds the metafile player keeps whatever a metafile asks for. A
// picture is outside data: every count and size in it is checked against
// the bytes that hold it and against these limits.

#include <cstddef>
#include <cstdint>

namespace kv {

// Records played from one metafile; the rest is not played.
constexpr uint32_t kMaxMetafileRecords = 1u << 20;
// Entries of a metafile's object table (EMF handles 1 to this - 1).
constexpr uint32_t kMaxMetafileObjects = 65535;
// Nesting of the metafile's own saved states.
constexpr size_t kMaxMetafileSaveDepth = 256;
// Pixels of one decoded bitmap (the part of it that is drawn).
constexpr uint64_t kMaxBitmapPixels = uint64_t{1} << 22;
// Points of one open path, after curves are flattened.
constexpr size_t kMaxPathPoints = size_t{1} << 20;
// Points one shape may produce when its curves are flattened.
constexpr size_t kMaxShapePoints = size_t{1} << 20;
// Line segments per Bézier curve and per full turn of an ellipse.
constexpr int32_t kMaxBezierSegments = 256;
constexpr int32_t kMaxEllipseSegments = 4096;
// Rectangles of a clipping region.
constexpr size_t kMaxClipRects = 4096;
// Characters of one text record.
constexpr size_t kMaxTextChars = 4096;
// The drawing work one picture may ask of the device, counted in pixels
// filled (about a nanosecond each): each shape its box within the clip, and
// besides each point of a line or polygon (read, and again drawn) and each
// character of a text what its handling costs. The budget is
// kPaintedClipAreas times the clip (at least kBudgetAreaFloor pixels); the
// playback ends where it is spent, so that a picture's drawing time stays
// bounded whatever its records ask, a small one's within some 70 ms.
constexpr double kPaintedClipAreas = 256;
constexpr double kBudgetAreaFloor = 1 << 18;
constexpr double kWorkPerPoint = 256;
constexpr double kWorkPerCharacter = 8192;
// What else a picture's records cost, in the same pixels: each drawing call
// besides its area, each record played, each object it creates, each font
// the device makes for it, each rectangle a clip operation goes through.
constexpr double kWorkPerCall = 1024;
constexpr double kWorkPerRecord = 64;
constexpr double kWorkPerObject = 64;
constexpr double kWorkPerFont = 1 << 19;
constexpr double kWorkPerClipRect = 16;
// Each pixel a one-pixel line sets costs this much more than one a fill sets.
constexpr double kWorkPerLinePixel = 4;
// Device sizes: pen widths and font heights in pixels.
constexpr int32_t kMaxPenPixels = 1 << 14;
constexpr int32_t kMaxFontPixels = 1 << 14;
// Device coordinates handed to the Dc stay within +- this; shapes reaching
// further are cut at a box around the clip first.
constexpr double kMaxDeviceCoordinate = 1 << 24;

}  // namespace kv
