#pragma once
// The numbers of the device context's styles, modes and flags, as the sheet
// records, the line-type table and the metafiles store them.

#include <cstdint>

namespace kv {

// Pen styles (the line-type table holds these).
constexpr int32_t kPenSolid = 0;
constexpr int32_t kPenDash = 1;
constexpr int32_t kPenDot = 2;
constexpr int32_t kPenDashDot = 3;
constexpr int32_t kPenDashDotDot = 4;
constexpr int32_t kPenNull = 5;
constexpr int32_t kPenInsideFrame = 6;  // drawn as solid

// Brush styles.
constexpr int32_t kBrushSolid = 0;
constexpr int32_t kBrushNull = 1;
constexpr int32_t kBrushHatched = 2;

// Hatches: 8 x 8 patterns aligned to the device origin.
constexpr int32_t kHatchHorizontal = 0;  // -
constexpr int32_t kHatchVertical = 1;    // |
constexpr int32_t kHatchFDiagonal = 2;   // '\'
constexpr int32_t kHatchBDiagonal = 3;   // '/'
constexpr int32_t kHatchCross = 4;       // +
constexpr int32_t kHatchDiagCross = 5;   // x

// Stock objects.
constexpr int32_t kStockWhiteBrush = 0;
constexpr int32_t kStockLightGrayBrush = 1;
constexpr int32_t kStockGrayBrush = 2;
constexpr int32_t kStockDarkGrayBrush = 3;
constexpr int32_t kStockBlackBrush = 4;
constexpr int32_t kStockNullBrush = 5;
constexpr int32_t kStockWhitePen = 6;
constexpr int32_t kStockBlackPen = 7;
constexpr int32_t kStockNullPen = 8;
constexpr int32_t kStockSystemFont = 13;

// Binary raster operations of pens and brushes (pen P, destination D).
constexpr int32_t kRop2Black = 1;         // 0
constexpr int32_t kRop2NotMergePen = 2;   // ~(D | P)
constexpr int32_t kRop2MaskNotPen = 3;    // D & ~P
constexpr int32_t kRop2NotCopyPen = 4;    // ~P
constexpr int32_t kRop2MaskPenNot = 5;    // P & ~D
constexpr int32_t kRop2Not = 6;           // ~D
constexpr int32_t kRop2XorPen = 7;        // D ^ P
constexpr int32_t kRop2NotMaskPen = 8;    // ~(D & P)
constexpr int32_t kRop2MaskPen = 9;       // D & P
constexpr int32_t kRop2NotXorPen = 10;    // ~(D ^ P)
constexpr int32_t kRop2Nop = 11;          // D
constexpr int32_t kRop2MergeNotPen = 12;  // D | ~P
constexpr int32_t kRop2CopyPen = 13;      // P
constexpr int32_t kRop2MergePenNot = 14;  // P | ~D
constexpr int32_t kRop2MergePen = 15;     // D | P
constexpr int32_t kRop2White = 16;        // 1

// Background modes: what fills hatch gaps, dash gaps and text cells.
constexpr int32_t kBkTransparent = 1;
constexpr int32_t kBkOpaque = 2;

// Text alignment flags; one horizontal and one vertical choice.
constexpr uint32_t kTaNoUpdateCp = 0;
constexpr uint32_t kTaUpdateCp = 1;
constexpr uint32_t kTaLeft = 0;
constexpr uint32_t kTaRight = 2;
constexpr uint32_t kTaCenter = 6;
constexpr uint32_t kTaTop = 0;
constexpr uint32_t kTaBottom = 8;
constexpr uint32_t kTaBaseline = 24;
constexpr uint32_t kTaHorizontalMask = 6;
constexpr uint32_t kTaVerticalMask = 24;

// Mapping modes. The fixed metric modes have y growing upwards.
constexpr int32_t kMmText = 1;         // 1 unit = 1 pixel
constexpr int32_t kMmLoMetric = 2;     // 0.1 mm
constexpr int32_t kMmHiMetric = 3;     // 0.01 mm
constexpr int32_t kMmLoEnglish = 4;    // 0.01 inch
constexpr int32_t kMmHiEnglish = 5;    // 0.001 inch
constexpr int32_t kMmTwips = 6;        // 1/1440 inch
constexpr int32_t kMmIsotropic = 7;    // not supported
constexpr int32_t kMmAnisotropic = 8;  // window and viewport extents

// Polygon fill modes.
constexpr int32_t kFillAlternate = 1;  // odd-even
constexpr int32_t kFillWinding = 2;    // non-zero

// Graphics modes.
constexpr int32_t kGmCompatible = 1;
constexpr int32_t kGmAdvanced = 2;

// Font mapper flags: only fonts drawn for the device's pixel ratio.
constexpr uint32_t kMapperRatioFilter = 1;

// Pattern block transfers.
constexpr uint32_t kPatCopy = 0x00F00021;
constexpr uint32_t kPatInvert = 0x005A0049;
constexpr uint32_t kDstInvert = 0x00550009;
constexpr uint32_t kBlackness = 0x00000042;
constexpr uint32_t kWhiteness = 0x00FF0062;

// Bitmap block transfers: how the source pixels S meet the destination D.
constexpr uint32_t kSrcCopy = 0x00CC0020;    // S
constexpr uint32_t kSrcPaint = 0x00EE0086;   // S | D
constexpr uint32_t kSrcAnd = 0x008800C6;     // S & D
constexpr uint32_t kSrcInvert = 0x00660046;  // S ^ D

// Kinds of clipping region.
constexpr int32_t kRegionError = 0;
constexpr int32_t kNullRegion = 1;
constexpr int32_t kSimpleRegion = 2;
constexpr int32_t kComplexRegion = 3;

}  // namespace kv
