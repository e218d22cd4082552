/*
 * Names the numbers that wmf_player.cpp checks headers against and switches on when it plays
 * records. Sizes appear both in bytes and in 16-bit words, so the unit in a constant's name
 * matters: the 9-word header is the 18-byte one.
 */
#pragma once
// Record functions and header fields of Windows metafiles.

#include <cstdint>

namespace kv {

constexpr uint32_t kWmfPlaceableKey = 0x9AC6CDD7;
constexpr uint64_t kWmfPlaceableBytes = 22;
constexpr uint64_t kWmfHeaderBytes = 18;
constexpr uint16_t kWmfHeaderWords = 9;
constexpr uint16_t kWmfVersion1 = 0x0100;
constexpr uint16_t kWmfVersion3 = 0x0300;
// Three words hold just the uint32 size and the uint16 function. A smaller size could not even
// cover those.
constexpr uint32_t kWmfMinRecordWords = 3;

// The high byte carries meaning too: the player derives the length of a bitmap record without its
// bitmap from it, 11 words for 0x0B41.
enum WmfFunction : uint16_t {
  kMetaEof = 0x0000,
  kMetaSaveDc = 0x001E,
  kMetaCreatePalette = 0x00F7,
  kMetaSetBkMode = 0x0102,
  kMetaSetMapMode = 0x0103,
  kMetaSetRop2 = 0x0104,
  kMetaSetPolyFillMode = 0x0106,
  kMetaRestoreDc = 0x0127,
  kMetaSelectObject = 0x012D,
  kMetaSetTextAlign = 0x012E,
  kMetaDibCreatePatternBrush = 0x0142,
  kMetaDeleteObject = 0x01F0,
  kMetaCreatePatternBrush = 0x01F9,
  kMetaSetBkColor = 0x0201,
  kMetaSetTextColor = 0x0209,
  kMetaSetWindowOrg = 0x020B,
  kMetaSetWindowExt = 0x020C,
  kMetaOffsetWindowOrg = 0x020F,
  kMetaLineTo = 0x0213,
  kMetaMoveTo = 0x0214,
  kMetaCreatePenIndirect = 0x02FA,
  kMetaCreateFontIndirect = 0x02FB,
  kMetaCreateBrushIndirect = 0x02FC,
  kMetaPolygon = 0x0324,
  kMetaPolyline = 0x0325,
  kMetaScaleWindowExt = 0x0410,
  kMetaExcludeClipRect = 0x0415,
  kMetaIntersectClipRect = 0x0416,
  kMetaEllipse = 0x0418,
  kMetaRectangle = 0x041B,
  kMetaSetPixel = 0x041F,
  kMetaTextOut = 0x0521,
  kMetaPolyPolygon = 0x0538,
  kMetaRoundRect = 0x061C,
  kMetaPatBlt = 0x061D,
  kMetaCreateRegion = 0x06FF,
  kMetaArc = 0x0817,
  kMetaPie = 0x081A,
  kMetaChord = 0x0830,
  kMetaDibBitBlt = 0x0940,
  kMetaExtTextOut = 0x0A32,
  kMetaDibStretchBlt = 0x0B41,
  kMetaStretchDib = 0x0F43,
};

}  // namespace kv
