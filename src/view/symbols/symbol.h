#pragma once
// The placed symbol: joins a symbol element of a sheet (SymbolInstance) to
// its drawing in the selected symbol library (SymbolDefinition, pins,
// graphics). Attached to one element at a time, it turns the element's
// placement into a transform (mirror, quarter turns or a free angle, scale),
// transforms symbol-local points and lengths into offsets on the sheet and
// expands the codes of module symbols' texts. It owns only its own records
// and buffers, never an element or a library record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "data/library/symbol_lookup.h"
#include "data/limits.h"
#include "data/records/element_header.h"
#include "data/records/element_records.h"
#include "data/records/symbol_records.h"
#include "data/sheet/text_codes.h"
#include "platform/gdi/dc.h"

namespace kv {

class LockedLibraries;

// The placement of a free angle uses 3.14 for pi, as the editor does.
constexpr double kSymbolAnglePi = 3.14;

// Quarter turns 0 to 3; any other angle is free.
constexpr int32_t kFreeAngleQuadrant = 4;

// The drawing flag of every caller of CSymbol::Draw: graphics, pins and texts.
constexpr int32_t kSymbolDrawComplete = 0;

class CSymbol {
 public:
  // Own definition and own instance zeroed and current, no placement, the
  // default colours of kind 0, the symbol name empty.
  CSymbol();
  CSymbol(const CSymbol&) = delete;
  CSymbol& operator=(const CSymbol&) = delete;

  // The screen transform: origin and zoom (document units per pixel). The
  // unit factor of the sheet has no effect.
  void SetViewTransform(int32_t originX, int32_t originY, int32_t zoom, int32_t unitFactor);
  void SetPrintTransform(double originX, double originY, double scale);
  // Non-zero: printed y coordinates are negated.
  void SetPrintFlipY(int32_t flip) { printFlipY_ = flip; }
  void SetColors(uint32_t pen, uint32_t fill);

  // Makes the element current (its whole record: header and payload) and
  // takes its placement and symbol name.
  void Attach(std::span<uint8_t> record);

  // Position, turn (angle in degrees, any value), scale per mille and
  // mirrors (tested for non-zero).
  void SetPlacement(int32_t x, int32_t y, int32_t angle, int32_t scale, int32_t mirrorX, int32_t mirrorY);

  const std::string& GetName() const { return link_.GetName(); }
  static int32_t FindInLibraries(std::string_view name, int32_t& libraryIndex) {
    return kv::FindInLibraries(name, libraryIndex);
  }
  int Relink() { return link_.Relink(); }

  // The offset on the sheet of a symbol-local point: mirrored, turned, then
  // scaled, each coordinate truncated toward zero.
  ElementPoint TransformPoint(int32_t x, int32_t y) const;
  // A length (a radius) scaled, never turned or mirrored.
  int32_t ScaleLength(int32_t length) const;

  // The text with the codes of module symbols replaced: %a, %s, %d (sheet
  // numbers), %xa, %xs, %xd (always decimal), %gs, %gd (group names), %cs,
  // %cd (columns), %rs, %rd (rows), read from the attached element and the
  // project. Unknown codes are dropped with all their letters.
  std::string ExpandPlaceholders(std::string_view text) const;

  // Draws the attached symbol on the screen (symbol_drawer.h): its graphics
  // records, pin marks and names and its visible slot texts, in the colours
  // given and at the view transform; `document` expands the sheet codes of
  // its Sheet ID graphics (none: they are drawn as stored). Nothing is drawn
  // when its library cannot be selected. Always 1. With `libraries` the
  // library is read from those locked blocks, not selected; without
  // `storeInRecords` nothing is written into the records (SymbolPolicy).
  int Draw(Dc& dc, int32_t flag, const SheetCodeSource* document, uint8_t layer,
           const LockedLibraries* libraries = nullptr, bool storeInRecords = true);

  // Prints the attached symbol on a page (print_symbol_canvas.h) at the
  // print transform: graphics records (deleted ones too), pin names without
  // marks and the shown slot texts; colour mode 1 or 2 prints it all in
  // black. Nothing is printed when its library cannot be selected. Always 1.
  int DrawForPrint(Dc& dc, const SheetCodeSource* document, uint8_t layer, int32_t colorMode);

  // The definition the drawing reads while a symbol is drawn, and back to
  // the own one afterwards, so that no reference into a library is kept.
  void UseDefinition(const SymbolDefinition& definition) { definition_ = definition; }
  void UseOwnDefinition() { definition_ = SymbolDefinition(ownDefinition_); }

  // The state the drawing routines work from.
  SymbolInstance& CurrentInstance() { return link_.Instance(); }
  const SymbolInstance& CurrentInstance() const { return link_.Instance(); }
  const SymbolDefinition& CurrentDefinition() const { return definition_; }
  int32_t PositionX() const { return positionX_; }
  int32_t PositionY() const { return positionY_; }
  int32_t Quadrant() const { return quadrant_; }
  bool Scaled() const { return scaled_ != 0; }
  double ScaleFactor() const { return scaleFactor_; }
  double Sine() const { return sine_; }
  double Cosine() const { return cosine_; }
  bool MirrorX() const { return mirrorX_ != 0; }
  bool MirrorY() const { return mirrorY_ != 0; }
  uint32_t PenColor() const { return penColor_; }
  uint32_t FillColor() const { return fillColor_; }
  int32_t ViewOriginX() const { return viewOriginX_; }
  int32_t ViewOriginY() const { return viewOriginY_; }
  int32_t ViewZoom() const { return viewZoom_; }
  double PrintOriginX() const { return printOriginX_; }
  double PrintOriginY() const { return printOriginY_; }
  double PrintScale() const { return printScale_; }
  int32_t PrintFlipY() const { return printFlipY_; }

 private:
  static constexpr size_t kOwnInstanceBytes = kElementHeaderBytes + kSymbolInstanceFixedBytes + kSymbolOwnTextBytes;

  SymbolDefinition definition_;  // the own definition except while a symbol is drawn
  std::array<uint8_t, kSymbolDefinitionBytes> ownDefinition_{};
  int32_t printFlipY_ = 0;
  std::array<uint8_t, kOwnInstanceBytes> ownInstance_{};  // a record of kind 0 with room for texts
  SymbolLink link_;  // the current instance and its name
  int32_t positionX_ = 0;
  int32_t positionY_ = 0;
  int32_t viewOriginX_ = 0;
  int32_t viewOriginY_ = 0;
  int32_t viewZoom_ = 0;
  double printOriginX_ = 0;
  double printOriginY_ = 0;
  double printScale_ = 0;
  double scaleFactor_ = 0;
  double sine_ = 0;
  double cosine_ = 0;
  int32_t scaled_ = 0;
  int32_t quadrant_ = 0;
  int32_t mirrorX_ = 0;
  int32_t mirrorY_ = 0;
  uint32_t penColor_ = 0;
  uint32_t fillColor_ = 0;
};

}  // namespace kv
