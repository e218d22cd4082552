// Bitmaps, cursors and icons, drawn as character pictures and assembled at
// compile time.

#include <string_view>

#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

// Turns drawings made of key characters into image resources while compiling. Pictures are checked
// for width, then either set side by side into the tree bitmap or doubled in size into icons,
// while the cursor is computed from loops. Image joins a pixel array with a colour table that
// translates its keys, and kImages lists the results by kind and identifier. A picture may feed
// both the bitmap and an icon, so one edit can change two images.
constexpr int kPictureWidth = 16;
// A picture with too many rows does not compile. One with too few gets empty rows at the end,
// which WellFormed rejects because their width is 0.
constexpr int kPictureHeight = 15;
using Picture = std::array<std::string_view, kPictureHeight>;

// Keys: '.' background, 'w' white, 'k' black, 'd' dark grey, 'g' light grey,
// 'y' yellow, 'o' olive, 'b' navy.
constexpr Picture kOpenFolder{
    "................",
    "................",
    "..kkkk..........",
    ".kyyyyk.........",
    ".kyyyyykkkkkk...",
    ".kyyyyyyyyyyk...",
    ".kyykkkkkkkkkkk.",
    ".kykoooooooooook",
    ".kykooooooooook.",
    ".kkoooooooooook.",
    ".kkooooooooook..",
    ".koooooooooook..",
    ".kkkkkkkkkkkk...",
    "................",
    "................",
};

// Used twice: as picture 1 of the tree bitmap and, doubled, as the sheet icon.
constexpr Picture kSheetPage{
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwdddddwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwbbbybwk..",
    "..kwwwwbbybbwk..",
    "..kwwwwbyyybwk..",
    "..kwwwwbbybbwk..",
    "..kwwwwbybbbwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

// The three boxes have the same frame, columns 2 to 12 and rows 2 to 12, so that exchanging one
// for another in the tree does not shift the picture. Change the frame in all three together.
constexpr Picture kBoxUnchecked{
    "................",
    "................",
    "..kkkkkkkkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kkkkkkkkkkk...",
    "................",
    "................",
};

// The white inside has the bitmap's background colour, so in the tree it is transparent and only
// the frame and the tick are painted.
constexpr Picture kBoxChecked{
    "................",
    "................",
    "..kkkkkkkkkkk...",
    "..kwwwwwwwwwk...",
    "..kwwwwwwwkwk...",
    "..kwwwwwwkkwk...",
    "..kwkwwwkkkwk...",
    "..kwkkwkkkwwk...",
    "..kwkkkkkwwwk...",
    "..kwwkkkwwwwk...",
    "..kwwwkwwwwwk...",
    "..kwwwwwwwwwk...",
    "..kkkkkkkkkkk...",
    "................",
    "................",
};

// The same tick as in kBoxChecked, with each white pixel replaced by light grey. Grey is not the
// transparent colour, so the inside of this box is painted.
constexpr Picture kBoxPartly{
    "................",
    "................",
    "..kkkkkkkkkkk...",
    "..kgggggggggk...",
    "..kgggggggkgk...",
    "..kggggggkkgk...",
    "..kgkgggkkkgk...",
    "..kgkkgkkkggk...",
    "..kgkkkkkgggk...",
    "..kggkkkggggk...",
    "..kgggkgggggk...",
    "..kgggggggggk...",
    "..kkkkkkkkkkk...",
    "................",
    "................",
};

// Picture 5 of the tree bitmap and the source of the main icon.
constexpr Picture kEmblem{
    "................",
    "..kkkkkkkkkkkk..",
    "..kbbbbbbbbbbk..",
    "..kbbbbbbyybbk..",
    "..kbbbbbyybbbk..",
    "..kbbbbyybbbbk..",
    "..kbbbyyyyyybk..",
    "..kbbbbbbyybbk..",
    "..kbbbbbyybbbk..",
    "..kbbbbyybbbbk..",
    "..kbbbyybbbbbk..",
    "..kbbbbbbbbbbk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
};

// Shares the page outline of kSheetPage but has text lines in place of the small emblem, which is
// what tells the two apart in the tree. It goes into the bitmap alone, not into an icon.
constexpr Picture kTextPage{
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwdddddwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kwdddddddwwk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddddwk..",
    "..kwwwwwwwwwwk..",
    "..kwddddddwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
};

// Compares row widths and nothing else. A new key character must therefore also be entered in both
// colour tables, since some pictures are used with each of them.
consteval bool WellFormed(const Picture& picture) {
  for (std::string_view row : picture)
    if (row.size() != kPictureWidth) return false;
  return true;
}
// The copy loops below read 16 columns from every row without a check of their own, so a new
// picture has to be added to this assertion as well.
static_assert(WellFormed(kOpenFolder) && WellFormed(kSheetPage) && WellFormed(kBoxUnchecked) &&
              WellFormed(kBoxChecked) && WellFormed(kBoxPartly) && WellFormed(kEmblem) && WellFormed(kTextPage));

// Keys are stored row by row, so the pixel at x, y is at y * W + x. The array starts as zeros, and
// the builders write cells 0 to W * H - 1, which leaves the last character as the terminator.
template <int W, int H>
struct Pixels {
  std::array<char, W * H + 1> keys{};  // terminated, so the pixel data is a C string
};

// Bitmap 419: the seven pictures side by side, in the order of their indices.
constexpr int kTreePictureCount = 7;
constexpr auto kTreePixels = [] {
  // The position in this list is the picture's index in the bitmap. Inserting a picture in the
  // middle renumbers those after it; a new one goes at the end, with kTreePictureCount raised.
  const Picture pictures[kTreePictureCount] = {kOpenFolder, kSheetPage, kBoxUnchecked, kBoxChecked,
                                               kBoxPartly,  kEmblem,    kTextPage};
  constexpr int width = kPictureWidth * kTreePictureCount;
  Pixels<width, kPictureHeight> out;
  // The bitmap is 7 * 16 = 112 pixels wide, so each picture's row lands between those of its
  // neighbours. For picture 2 at x = 2, y = 2 the cell is 2 * 112 + 2 * 16 + 2 = 258.
  for (int y = 0; y < kPictureHeight; ++y)
    for (int i = 0; i < kTreePictureCount; ++i)
      for (int x = 0; x < kPictureWidth; ++x) out.keys[y * width + i * kPictureWidth + x] = pictures[i][y][x];
  return out;
}();

// A 32 x 32 icon: a picture doubled in both directions, one row of margin above.
constexpr int kIconSide = 32;
constexpr Pixels<kIconSide, kIconSide> IconFrom(const Picture& picture) {
  Pixels<kIconSide, kIconSide> out;
  // The doubled picture covers rows 1 to 30, so rows 0 and 31 are set only here. Left at zero they
  // would end the C string at its first character.
  for (int i = 0; i < kIconSide * kIconSide; ++i) out.keys[i] = '.';
  // The values 0 to 3 of d walk through a 2 x 2 block, d / 2 giving the row and d % 2 the column.
  // For x = 2, y = 1, d = 3 the target is row 1 + 2 + 1 = 4, column 4 + 1 = 5, which is cell 4 *
  // 32 + 5 = 133.
  for (int y = 0; y < kPictureHeight; ++y)
    for (int x = 0; x < kPictureWidth; ++x)
      for (int d = 0; d < 4; ++d) out.keys[(1 + 2 * y + d / 2) * kIconSide + 2 * x + d % 2] = picture[y][x];
  return out;
}

constexpr auto kMainIconPixels = IconFrom(kEmblem);
constexpr auto kSheetIconPixels = IconFrom(kSheetPage);
constexpr auto kProjectIconPixels = IconFrom(kOpenFolder);

// The tool cursor: a crosshair with an open centre at the hot spot and a
// white edge, so that it shows on dark and light backgrounds alike.
constexpr int kCursorSide = 32;
// Serves both the drawing and the hot spot given to Image. The arms run from 3 to 27, which is 12
// pixels to either side of 15, so those limits must move along with it.
constexpr int kCursorCentre = 15;
constexpr auto kToolCursorPixels = [] {
  Pixels<kCursorSide, kCursorSide> out;
  auto at = [&](int x, int y) -> char& { return out.keys[y * kCursorSide + x]; };
  for (int i = 0; i < kCursorSide * kCursorSide; ++i) out.keys[i] = '.';
  for (int t = 3; t <= 27; ++t) {
    // Skips 13 to 17, which leaves an opening of 5 x 5 pixels and arms of ten pixels each, 3 to 12
    // and 18 to 27.
    if (t >= kCursorCentre - 2 && t <= kCursorCentre + 2) continue;
    for (int side = -1; side <= 1; side += 2) {
      at(t, kCursorCentre + side) = 'w';
      at(kCursorCentre + side, t) = 'w';
    }
  }
  for (int t = 3; t <= 27; ++t) {
    if (t >= kCursorCentre - 2 && t <= kCursorCentre + 2) continue;
    at(t, kCursorCentre) = 'k';
    at(kCursorCentre, t) = 'k';
  }
  return out;
}();

// The bitmap's background and white are one colour: the project tree takes
// white as transparent. Icons and cursors keep white opaque.
constexpr std::array kBitmapColors{
    ImageColor{'.', 0xFFFFFFFF}, ImageColor{'w', 0xFFFFFFFF}, ImageColor{'k', 0xFF000000},
    ImageColor{'d', 0xFF808080}, ImageColor{'g', 0xFFC0C0C0}, ImageColor{'y', 0xFFFFFF00},
    ImageColor{'o', 0xFF808000}, ImageColor{'b', 0xFF000080},
};

// Differs from kBitmapColors in the '.' entry alone, whose alpha is 0 here. The other entries
// should be kept equal, so that a picture has the same colours in the tree and as an icon.
constexpr std::array kIconColors{
    ImageColor{'.', 0x00000000}, ImageColor{'w', 0xFFFFFFFF}, ImageColor{'k', 0xFF000000},
    ImageColor{'d', 0xFF808080}, ImageColor{'g', 0xFFC0C0C0}, ImageColor{'y', 0xFFFFFF00},
    ImageColor{'o', 0xFF808000}, ImageColor{'b', 0xFF000080},
};

// Width and height come from the type of the pixel array and cannot disagree with it. The result
// points into both arguments, so they must be static constants; a temporary would leave dangling
// pointers. The hot spot stays 0, 0 for bitmaps and icons.
template <int W, int H>
constexpr ImageResource Image(const Pixels<W, H>& pixels, const auto& colors, uint16_t hotX = 0, uint16_t hotY = 0) {
  return {W, H, hotX, hotY, static_cast<uint32_t>(colors.size()), colors.data(), pixels.keys.data()};
}

constexpr ImageResource kTreeBitmap = Image(kTreePixels, kBitmapColors);
// The hot spot 15, 15 lies in the opening of the crosshair, so the pixel being pointed at stays
// visible.
constexpr ImageResource kToolCursor = Image(kToolCursorPixels, kIconColors, kCursorCentre, kCursorCentre);
constexpr ImageResource kMainIcon = Image(kMainIconPixels, kIconColors);
constexpr ImageResource kSheetIcon = Image(kSheetIconPixels, kIconColors);
constexpr ImageResource kProjectIcon = Image(kProjectIconPixels, kIconColors);

// ImageRecord is told the kind because bitmaps, cursors and icons share one structure. The IDR_
// identifiers also name menus and strings, and the kind keeps those records apart.
constexpr ResourceRecord kImages[] = {
    ImageRecord(ResourceKind::Bitmap, IDB_PROJECT_TREE, kTreeBitmap),
    ImageRecord(ResourceKind::Cursor, IDCUR_TOOL, kToolCursor),
    ImageRecord(ResourceKind::Icon, IDR_MAINFRAME, kMainIcon),
    ImageRecord(ResourceKind::Icon, IDR_SHEET, kSheetIcon),
    ImageRecord(ResourceKind::Icon, IDR_PROJECT, kProjectIcon),
};

}  // namespace

const ResourceSpan kProgramImages = SpanOf(kImages);

}  // namespace kv
