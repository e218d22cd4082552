#include "support/paint_fixture.h"

#include <random>

#include "data/library/library_store.h"
#include "platform/core/byte_source.h"

namespace kvtest {

PaintedSheet::PaintedSheet(std::vector<uint8_t> elements) : list(std::move(elements)) {
  kv::LogFont font{};
  kv::InitLogFont(font, "Arial", 10);
  kv::InitSheetHeader(header, frame, font);
}

bool LoadLibraryImage(const LibraryImage& image, int slot) {
  kv::MemorySource source(image.build().take());
  return kv::LoadLibraryFrom(source, slot) == 1;
}

LibraryImage PartLibrary() {
  using namespace kv;
  LibrarySymbolFields part{.name = "PART", .body = {-200, -300, 200, 300}};
  part.graphics = {
      LineRecord({.x1 = -200, .y1 = -300, .x2 = 200, .y2 = -300, .lineType = 0}),
      RectangleRecord({.x1 = -200, .y1 = -300, .x2 = 200, .y2 = 300, .style = 4}),
      CircleRecord({.x = 0, .y = 0, .radius = 100, .style = 26}),
      ArcRecord({.x = 0, .y = 150, .radius = 50, .startX = 50, .endX = -50, .startY = 150, .endY = 150}),
      PolygonRecord({.corners = {{-100, 200}, {100, 200}, {0, 280}}, .style = 25}),
      TextRecord({.kind = kElementText, .x = 0, .y = -350, .alignment = 1, .text = "A1"}),
      TextRecord({.kind = kElementSheetId, .x = 0, .y = 350, .text = "%c"}),
  };
  part.pins = {
      {.x = 0, .y = -400, .name = "1", .nameX = 20, .nameY = 0, .shown = 1},
      {.x = 0, .y = 400, .name = "2", .shown = 0},
  };
  return LibraryImage{.symbols = {part}, .groups = {}};
}

std::vector<Record> GeneratedSheetRecords(size_t count, uint32_t seed) {
  using namespace kv;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int32_t> x(500, kDefaultSheetWidth - 500), y(500, kDefaultSheetHeight - 500);
  std::uniform_int_distribution<int32_t> step(-400, 400), kind(0, 99), layer(0, 3);
  std::vector<Record> records;
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const int32_t px = x(random), py = y(random), dx = step(random), dy = step(random);
    const ElementStyle style{.pen = 0x000080, .fill = 0x00C0C0, .layer = static_cast<uint8_t>(layer(random))};
    const int k = kind(random);
    if (k < 40) {
      records.push_back(LineRecord({.kind = kElementWire, .x1 = px, .y1 = py, .x2 = px + dx, .y2 = py}, style));
    } else if (k < 50) {
      records.push_back(JunctionRecord({.x = px, .y = py, .radius = 40}, style));
    } else if (k < 62) {
      records.push_back(TextRecord({.x = px, .y = py, .text = std::string("K").append(std::to_string(i % 1000))}, style));
    } else if (k < 70) {
      records.push_back(RectangleRecord({.x1 = px, .y1 = py, .x2 = px + dx, .y2 = py + dy, .style = 4}, style));
    } else if (k < 76) {
      records.push_back(CircleRecord({.x = px, .y = py, .radius = dx, .style = 26}, style));
    } else if (k < 80) {
      records.push_back(ArcRecord(
          {.x = px, .y = py, .radius = 150, .startX = px + 150, .endX = px, .startY = py, .endY = py - 150}, style));
    } else if (k < 84) {
      records.push_back(PolygonRecord({.corners = {{px, py}, {px + dx, py}, {px, py + dy}}, .style = 25}, style));
    } else if (k < 88) {
      WireNumberFields number{.pointX = px, .pointY = py, .x = px, .y = py - 50, .text = std::string("W").append(std::to_string(i % 500))};
      number.rows[0] = {.shown = true, .x = px, .y = py + 60, .text = "1.5"};
      records.push_back(WireNumberRecord(number, style));
    } else {
      SymbolFields symbol{.x = px, .y = py, .name = "PART", .angle = static_cast<int16_t>(90 * (k % 4))};
      symbol.visibleSlots = 0x0001;
      symbol.slotTexts[0] = std::string("-K").append(std::to_string(i % 100));
      symbol.textSlots[0] = {.font = Font(8), .x = 250, .y = -250, .box = StaleBox()};
      records.push_back(SymbolRecord(symbol, style));
    }
  }
  return records;
}

}  // namespace kvtest
