#include "tools/sample_generator/sample_project.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/config/config_files.h"
#include "data/limits.h"
#include "data/records/element_kinds.h"
#include "data/records/symbol_records.h"
#include "data/sheet/sheet_header.h"
#include "platform/core/byte_order.h"
#include "platform/core/log_font.h"
#include "support/byte_writer.h"
#include "support/config_fixture.h"
#include "support/element_fixture.h"
#include "support/library_fixture.h"
#include "support/ole_presentation_fixture.h"
#include "support/project_fixture.h"
#include "support/sample_emf.h"
#include "support/sheet_fixture.h"

namespace kvsample {

namespace {

using kvtest::Record;

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0x0000C0;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kBlue = 0xC00000;
constexpr uint32_t kBrown = 0x004080;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kYellow = 0x80FFFF;

// Text heights are given in document units; the font's height counts steps
// of 45 of them (a height of 300 units is lfHeight 6).
constexpr int32_t kDocumentUnitsPerFontStep = 45;
kv::LogFont TextFont(int32_t height) { return kvtest::Font(height / kDocumentUnitsPerFontStep, "Arial"); }

// A symbol element of the sample library, its first slot text shown above it.
Record PlacedSymbol(const std::string& name, int32_t x, int32_t y, int16_t angle, int16_t scale, uint8_t mirror,
                    const std::string& label) {
  kvtest::SymbolFields f{.x = x, .y = y, .name = name, .angle = angle, .scale = scale, .flags = mirror};
  f.slotTexts[0] = label;
  f.slotTexts[1] = "%c/%r";
  Record record = kvtest::SymbolRecord(f, {.pen = kBlue});
  kv::SymbolInstance instance(record);
  for (size_t s = 0; s < 2; ++s) instance.SetSlotFont(s, TextFont(250));
  uint8_t* payload = record.data() + kv::kElementHeaderBytes;
  kv::StoreLE<int32_t>(payload + kv::symbol_offset::kSlotX, -300);
  kv::StoreLE<int32_t>(payload + kv::symbol_offset::kSlotY, -700);
  kv::StoreLE<int32_t>(payload + kv::symbol_offset::kSlotX + 4, -300);
  kv::StoreLE<int32_t>(payload + kv::symbol_offset::kSlotY + 4, 700);
  kv::StoreLE<uint16_t>(payload + kv::symbol_offset::kVisibleSlots, 0x0003);
  return record;
}

Record Text(uint8_t kind, int32_t x, int32_t y, const std::string& text, int32_t height = 300, uint8_t layer = 0) {
  return kvtest::TextRecord({.kind = kind, .x = x, .y = y, .lineCount = 1, .font = TextFont(height), .text = text},
                            {.pen = kBlack, .layer = layer});
}

std::vector<Record> EveryKindElements() {
  using namespace kv;
  std::vector<Record> r;
  // Row 1: the symbols, turned, mirrored and scaled.
  r.push_back(PlacedSymbol("K1", 2500, 3000, 0, 1000, 0, "-K1"));
  r.push_back(PlacedSymbol("K1", 6500, 3000, 90, 1000, 0, "-K2"));
  r.push_back(PlacedSymbol("S1", 10500, 3000, 45, 1000, 0, "-S1"));
  r.push_back(PlacedSymbol("S1", 14500, 3000, 0, 1000, kSymbolMirrorX, "-S2"));
  r.push_back(PlacedSymbol("M1", 19000, 3000, 0, 1500, 0, "-M1"));
  r.push_back(PlacedSymbol("X1", 23500, 3000, 0, 1000, kSymbolMirrorY, "-X1"));
  kvtest::SymbolFields module{.x = 26500, .y = 3000, .name = "MOD1"};
  module.slotTexts[0] = "-A1";
  module.referenceS = {.sheet = 1, .group = 0, .column = "3", .row = "B"};
  module.referenceD = {.sheet = 0, .group = 1, .column = "7", .row = "D"};
  r.push_back(kvtest::SymbolRecord(module, {.pen = kBrown}));

  // Row 2: connections.
  r.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = 1500, .y1 = 6500, .x2 = 9500, .y2 = 6500},
                                 {.pen = kRed, .layer = 1}));
  r.push_back(kvtest::LineRecord({.kind = kElementVWire, .x1 = 5500, .y1 = 6500, .x2 = 5500, .y2 = 9000, .lineType = 1},
                                 {.pen = kRed}));
  r.push_back(kvtest::JunctionRecord({.x = 5500, .y = 6500, .radius = 60}, {.pen = kRed, .fill = kRed}));
  r.push_back(kvtest::CableRecord({.x1 = 11000, .y1 = 6500, .x2 = 18000, .y2 = 6500, .labelX = 14500, .labelY = 6300,
                                   .font = TextFont(250), .lineType = 4, .lineCount = 1, .label = "W1"},
                                  {.pen = kGreen}));
  r.push_back(kvtest::CableRecord({.kind = kElementFlaggedCable, .x1 = 11000, .y1 = 8000, .x2 = 18000, .y2 = 8000,
                                   .labelX = 14500, .labelY = 7800, .font = TextFont(250), .lineCount = 1,
                                   .flags = kCableShowLabel, .label = "W2"},
                                  {.pen = kGreen}));
  kvtest::WireNumberFields number{.pointX = 20000, .pointY = 6500, .x = 20000, .y = 6300, .lineCount = 1,
                                  .font = TextFont(250), .text = "101"};
  number.rows[0] = {.shown = true, .lineCount = 1, .font = TextFont(200), .x = 20000, .y = 6900, .text = "1.5 mm2"};
  r.push_back(kvtest::WireNumberRecord(number, {.pen = kRed}));
  r.push_back(kvtest::LineRecord({.kind = kElementLine, .x1 = 22000, .y1 = 6000, .x2 = 28000, .y2 = 9000, .lineType = 2},
                                 {.pen = kBlack, .layer = 2}));

  // Row 3: shapes.
  r.push_back(kvtest::RectangleRecord({.x1 = 1500, .y1 = 10500, .x2 = 4500, .y2 = 12500}, {.pen = kBlack}));
  r.push_back(kvtest::CircleRecord({.x = 6500, .y = 11500, .radius = 1000}, {.pen = kBlue, .fill = kYellow}));
  r.push_back(kvtest::ArcRecord({.x = 9500, .y = 11500, .radius = 1000, .startX = 10500, .endX = 9500, .startY = 11500,
                                 .endY = 10500},
                                {.pen = kBlue}));
  r.push_back(kvtest::PolygonRecord({.corners = {{11500, 12500}, {13500, 10500}, {15500, 12500}},
                                     .hatches = {{{12500, 12000}, {14500, 12000}}}},
                                    {.pen = kBrown, .fill = kYellow}));
  kvtest::DimensionFields dimension{.x1 = 16500, .y1 = 12500, .x2 = 20500, .y2 = 12500, .textX = 18500, .textY = 12300,
                                    .font = TextFont(250), .lineCount = 1, .flags = 1, .text = "40 mm"};
  dimension.extensionX = {16500, 16500, 20500, 20500};
  dimension.extensionY = {12700, 11800, 12700, 11800};
  r.push_back(kvtest::DimensionRecord(dimension, {.pen = kBlack}));
  kvtest::WallFields wall{.filled = true};
  wall.edges[0] = {{{21500, 10500}, {27500, 10500}}, true};
  wall.edges[1] = {{{21500, 10800}, {27500, 10800}}, true};
  r.push_back(kvtest::WallRecord(wall, {.pen = kGrey, .fill = kGrey}));

  // Row 4: texts, with codes.
  r.push_back(Text(kElementText, 1500, 15000, "Project %p, group %g, sheet %s of %k"));
  r.push_back(Text(kElementText, 1500, 15600, "Date %d, column %c, row %r, plant %ia<Plant>", 300, 1));
  r.push_back(Text(kElementSheetId, 1500, 16200, "%p / %s"));
  r.push_back(Text(kElementTableText, 14000, 15000, "Table cell"));
  r.push_back(kvtest::TextRecord({.kind = kElementTextPair, .x = 14000, .y = 15600, .lineCount = 1,
                                  .box = {{0, 2000, 2000, 0, 0}, {0, 0, 300, 300, 300}}, .font = TextFont(300),
                                  .text = "First", .second = "Second"},
                                 {.pen = kGreen}));

  // Row 5: an embedded picture, an OLE object and the kinds nothing draws.
  r.push_back(kvtest::MetafileRecord({.left = 1500, .top = 17500, .right = 5500, .bottom = 20000,
                                      .picture = kvtest::SampleEmf(400, 250)}));
  r.push_back(kvtest::OleObjectRecord({.ordinal = 0, .left = 7000, .top = 17500, .right = 11000, .bottom = 20000}));
  r.push_back(kvtest::ElementRecord(kElementUnread17, {}));
  r.push_back(kvtest::ElementRecord(kElementUnread19, {}));
  return r;
}

kvtest::SheetHeaderFields SampleHeader() {
  kvtest::SheetHeaderFields header;
  header.frameSides = kv::kFrameAllSides;
  header.bText = "Sample";
  header.wText = "Demo works";
  header.layerNames[0] = "Wiring";
  header.layerNames[1] = "Notes";
  header.layerColors[0] = kRed;
  header.layerColors[1] = kGreen;
  kv::StoreLogFont(header.labelFont.data(), TextFont(250));
  return header;
}

std::vector<uint8_t> Sheet1() {
  kvtest::SheetImage image;
  image.header = SampleHeader();
  image.elements = EveryKindElements();
  // The OLE object shows its cached picture: the same drawing as the metafile beside it.
  image.oleItems = {{.storage = kvtest::StorageWithPresentations({{.format = 14, .data = kvtest::SampleEmf(400, 250)}})}};
  return image.build().take();
}

std::vector<uint8_t> Sheet2() {
  kvtest::SheetImage image;
  image.version = 10;
  image.header = SampleHeader();
  image.header.columns = 8;
  image.header.rows = 6;
  image.elements = {PlacedSymbol("M1", 8000, 8000, 0, 1000, 0, "-M2"),
                    PlacedSymbol("K1", 15000, 8000, 270, 1000, 0, "-K3"),
                    kvtest::LineRecord({.kind = kv::kElementWire, .x1 = 8000, .y1 = 11000, .x2 = 15000, .y2 = 11000},
                                       {.pen = kRed}),
                    Text(kv::kElementText, 2000, 18000, "Previous version sheet %s")};
  return image.build().take();
}

std::vector<uint8_t> Sheet3() {
  kvtest::SheetImage image;
  image.olePart = false;
  image.header = SampleHeader();
  image.header.labelStyle = kv::kColumnsLettered;
  image.header.width = 42000;
  image.header.height = 29700;
  image.header.columns = 16;
  image.header.rows = 12;
  image.elements = {PlacedSymbol("S1", 10000, 10000, 180, 2000, 0, "-S3"),
                    kvtest::RectangleRecord({.x1 = 5000, .y1 = 5000, .x2 = 37000, .y2 = 24700}, {.pen = kBlue}),
                    Text(kv::kElementText, 6000, 26000, "Lettered columns, sheet %s of group %g")};
  return image.build().take();
}

kvtest::LibraryPinFields Pin(int32_t x, int32_t y, const std::string& name) {
  return {.x = x, .y = y, .name = name, .font = TextFont(180), .nameX = 100, .nameY = -100};
}

kvtest::LibraryImage SampleLibrary() {
  using kvtest::LineRecord;
  kvtest::LibraryImage library;
  kvtest::LibrarySymbolFields coil{.name = "K1", .type = 1, .body = {-400, -600, 400, 600}};
  coil.defaultTexts[0] = "-K";
  coil.graphics = {kvtest::RectangleRecord({.x1 = -400, .y1 = -300, .x2 = 400, .y2 = 300}),
                   LineRecord({.x1 = 0, .y1 = -600, .x2 = 0, .y2 = -300}),
                   LineRecord({.x1 = 0, .y1 = 300, .x2 = 0, .y2 = 600})};
  coil.pins = {Pin(0, -600, "A1"), Pin(0, 600, "A2")};
  kvtest::LibrarySymbolFields contact{.name = "S1", .type = 2, .body = {-300, -600, 300, 600}};
  contact.graphics = {LineRecord({.x1 = 0, .y1 = -600, .x2 = 0, .y2 = -250}),
                      LineRecord({.x1 = 0, .y1 = -250, .x2 = 250, .y2 = 250}),
                      LineRecord({.x1 = 0, .y1 = 250, .x2 = 0, .y2 = 600}),
                      kvtest::ArcRecord({.radius = 150, .startX = 150, .endX = -150})};
  contact.pins = {Pin(0, -600, "13"), Pin(0, 600, "14")};
  kvtest::LibrarySymbolFields motor{.name = "M1", .type = 0, .body = {-600, -600, 600, 600}};
  motor.graphics = {kvtest::CircleRecord({.radius = 600}),
                    kvtest::TextRecord({.x = 0, .y = 0, .alignment = 6, .lineCount = 1, .font = TextFont(400), .text = "M"}),
                    kvtest::PolygonRecord({.corners = {{-200, 300}, {200, 300}, {0, 500}}})};
  motor.pins = {Pin(-600, 0, "U"), Pin(0, -600, "V"), Pin(600, 0, "W")};
  kvtest::LibrarySymbolFields terminal{.name = "X1", .type = 5, .body = {-150, -150, 150, 150}};
  terminal.graphics = {kvtest::CircleRecord({.radius = 150}),
                       kvtest::TextRecord({.kind = kv::kElementSheetId, .y = 400, .lineCount = 1,
                                           .font = TextFont(150), .text = "%s"})};
  terminal.pins = {Pin(0, 0, "1")};
  kvtest::LibrarySymbolFields module{.name = "MOD1", .type = kv::kSymbolTypeModule, .body = {-800, -500, 800, 500}};
  module.defaultTexts[0] = "%gs %cs/%rs";
  module.graphics = {kvtest::RectangleRecord({.x1 = -800, .y1 = -500, .x2 = 800, .y2 = 500})};
  module.pins = {Pin(-800, 0, "IN"), Pin(800, 0, "OUT")};
  library.symbols = {motor, coil, terminal, contact, module};
  library.groups = {{.names = {"K1", "S1"}}, {.names = {"M1", "X1", "MOD1"}}};
  return library;
}

kvtest::ConfigTables SampleTables() {
  kvtest::ConfigTables tables;
  const char* styles[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Wide"};
  for (int i = 0; i < 40; ++i) {
    const int style = i < 4 ? i : 0;
    tables.lineTypes.push_back({.penStyle = style, .width = i == 4 ? 40 : 0, .name = i < 5 ? styles[i] : "Solid"});
  }
  tables.kindWords1.assign(22, 0);
  tables.kindWords2.assign(22, 0);
  tables.kindPen.assign(22, kBlack);
  tables.kindSpare1.assign(22, 0);
  tables.kindFill.assign(22, kWhite);
  tables.kindSpare2.assign(22, 0);
  // Reference, comments 1 to 9, package, pin name, border, grid, select,
  // text select, background; then further colours.
  tables.colors = {kBlack, kBlue,  kGreen, kRed,  kBrown, kBlue, kGreen, kRed, kBrown, kBlack,
                   kGreen, kBrown, kBlack, 0xC0C0C0, 0x0000FF, 0xFF0000, kWhite};
  tables.colors.resize(40, kGrey);
  tables.extraColors.assign(16, kGrey);
  return tables;
}


}  // namespace

std::vector<SampleFile> SampleSheets() {
  return {{"Sheet1.sch", Sheet1()}, {"Sheet2.sch", Sheet2()}, {"Sheet3.sch", Sheet3()}};
}

std::vector<uint8_t> SampleLibraryBytes() { return SampleLibrary().build().take(); }

std::vector<uint8_t> SampleProjectBytes() {
  kvtest::ProjectImage project;
  project.settings.zoneNumbering(0, 1, 1, 0).infoText(0, "Sample plant").variable(0, "Plant", "North hall");
  project.groups = {{"Main", {kvtest::ProjectEntry("Sheet1.sch", "Every element kind", "001"),
                              kvtest::ProjectEntry("Sheet2.sch", "Previous version", "002")}},
                    {"Controls", {kvtest::ProjectEntry("Sheet3.sch", "Without OLE part", "101")}}};
  project.currentGroup = 0;
  return project.build().take();
}

std::vector<SampleFile> SampleConfigFiles(const std::string& sampleFolder) {
  const std::string configFolder = sampleFolder + kSampleConfigFolder + "/";
  kvtest::ConfigBlockImage block;
  // Paths of this machine fit the folder records as they are; a longer
  // folder is left to the project folder, which opening the project imposes.
  if (sampleFolder.size() < 128)
    for (int record = 1; record <= 3; ++record) block.folder(record, "", sampleFolder);
  if (configFolder.size() < 80) block.lineFileDirectory(configFolder);
  std::vector<uint8_t> font(kv::kLogFontBytes);
  kv::StoreLogFont(font.data(), TextFont(300));
  block.lastTextFont(font).gridShown(1).rulersShown(1);
  const kvtest::ConfigTables tables = SampleTables();
  return {
      {std::string(kSampleConfigFolder) + "/" + kv::kUserConfigPrefix + "0.CFG",
       kvtest::UserConfigImage(block.bytes(), kvtest::PrintSettingsBytes(1, 1.0, 0, 0, 0), tables).take()},
      {std::string(kSampleConfigFolder) + "/" + kv::kLinesAndColorsFileName,
       kvtest::LinesAndColorsImage(tables, 1, 48).take()},
  };
}

void WriteSampleProject(const std::string& folder) {
  std::filesystem::path root = std::filesystem::absolute(folder);
  std::filesystem::create_directories(root / kSampleConfigFolder);
  std::string sampleFolder = root.lexically_normal().string();
  if (sampleFolder.empty() || sampleFolder.back() != '/') sampleFolder += '/';
  std::vector<SampleFile> files = SampleSheets();
  files.push_back({kSampleLibraryName, SampleLibraryBytes()});
  files.push_back({kSampleProjectName, SampleProjectBytes()});
  for (SampleFile& file : SampleConfigFiles(sampleFolder)) files.push_back(std::move(file));
  for (const SampleFile& file : files) {
    kvtest::ByteWriter writer;
    writer.bytes(file.bytes).writeTo((root / file.name).string());
  }
}

namespace {

// One circuit of the large sheet: a contact and a coil (now and then a motor
// or a module) between a top and a bottom rail, with their wires, the
// junctions on the rails, a wire number on the middle wire, an address text
// and now and then a terminal with its sheet number or a cable.
constexpr int32_t kCircuitWidth = 1500;
constexpr int32_t kCircuitHeight = 3400;
constexpr int32_t kLargeSheetBorder = 1500;  // frame band and room around the circuits
constexpr size_t kCircuitElements = 11;
constexpr int32_t kFrameLabelPitch = 3000;   // sheet units per frame column or row

// A symbol of a circuit, its name shown left of it.
Record CircuitSymbol(const std::string& name, int32_t x, int32_t y, int16_t angle, const std::string& label) {
  kvtest::SymbolFields f{.x = x, .y = y, .name = name, .angle = angle};
  f.slotTexts[0] = label;
  f.visibleSlots = 0x0001;
  f.textSlots[0] = {.font = TextFont(150), .x = -350, .y = 50, .box = kvtest::StaleBox(), .alignment = 2};
  return kvtest::SymbolRecord(f, {.pen = kBlue});
}

void AddCircuit(std::vector<kvtest::Record>& out, size_t n, int32_t left, int32_t top) {
  using namespace kv;
  const int32_t x = left + kCircuitWidth / 2;
  const std::string number = std::to_string(n + 1);
  out.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = left, .y1 = top + 100, .x2 = left + kCircuitWidth,
                                    .y2 = top + 100},
                                   {.pen = kRed}));
  out.push_back(kvtest::JunctionRecord({.x = x, .y = top + 100, .radius = 40}, {.pen = kRed, .fill = kRed}));
  out.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = x, .y1 = top + 100, .x2 = x, .y2 = top + 300},
                                   {.pen = kRed}));
  out.push_back(CircuitSymbol("S1", x, top + 900, 0, "-S" + number));
  out.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = x, .y1 = top + 1500, .x2 = x, .y2 = top + 1800},
                                   {.pen = kRed}));
  if (n % 13 == 5) {
    // A terminal on the middle wire, labelled with its sheet.
    out.push_back(CircuitSymbol("X1", x, top + 1650, 0, "X" + number));
  } else if (n % 29 == 7) {
    out.push_back(kvtest::CableRecord({.x1 = x - 600, .y1 = top + 1650, .x2 = x + 600, .y2 = top + 1650,
                                       .labelX = x + 100, .labelY = top + 1600, .font = TextFont(150), .lineType = 4,
                                       .lineCount = 1, .label = "W" + number},
                                      {.pen = kGreen}));
  } else {
    kvtest::WireNumberFields wire{.pointX = x, .pointY = top + 1650, .x = x - 60, .y = top + 1700, .alignment = 2,
                                  .lineCount = 1, .font = TextFont(150), .text = number + ".1"};
    if (n % 5 == 0) {
      wire.rows[0] = {.shown = true, .alignment = 2, .lineCount = 1, .font = TextFont(100), .x = x - 60,
                      .y = top + 1800, .text = "1.5 mm2"};
    }
    out.push_back(kvtest::WireNumberRecord(wire, {.pen = kRed}));
  }
  const char* lower = n % 97 == 11 ? "MOD1" : n % 7 == 3 ? "M1" : "K1";
  out.push_back(CircuitSymbol(lower, x, top + 2400, n % 17 == 4 ? 90 : 0, "-K" + number));
  out.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = x, .y1 = top + 3000, .x2 = x, .y2 = top + 3300},
                                   {.pen = kRed}));
  out.push_back(kvtest::LineRecord({.kind = kElementWire, .x1 = left, .y1 = top + 3300, .x2 = left + kCircuitWidth,
                                    .y2 = top + 3300},
                                   {.pen = kBlue}));
  out.push_back(kvtest::JunctionRecord({.x = x, .y = top + 3300, .radius = 40}, {.pen = kBlue, .fill = kBlue}));
  out.push_back(Text(kElementText, left + 60, top + 250, "Q" + std::to_string(n / 8) + "." + std::to_string(n % 8),
                     150, n % 3 == 0 ? 2 : 0));
}

}  // namespace

std::vector<uint8_t> LargeSheetBytes(size_t elements) {
  // As many circuits as the elements need, in rows, the sheet about as wide
  // against its height as a drawing sheet.
  const size_t circuits = std::max<size_t>(1, (elements + kCircuitElements - 1) / kCircuitElements);
  const double aspect = 1.41 * kCircuitHeight / kCircuitWidth;
  const size_t columns = std::max<size_t>(1, static_cast<size_t>(std::ceil(std::sqrt(circuits * aspect))));
  const size_t rows = (circuits + columns - 1) / columns;
  kvtest::SheetImage image;
  image.header = SampleHeader();
  image.olePart = false;
  const int64_t width = int64_t{kCircuitWidth} * static_cast<int64_t>(columns) + 2 * kLargeSheetBorder;
  const int64_t height = int64_t{kCircuitHeight} * static_cast<int64_t>(rows) + 2 * kLargeSheetBorder;
  image.header.width = static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX / 2));
  image.header.height = static_cast<int32_t>(std::min<int64_t>(height, INT32_MAX / 2));
  image.header.drawableWidth = image.header.width - image.header.leftMargin - image.header.rightMargin;
  image.header.drawableHeight = image.header.height - image.header.topMargin - image.header.bottomMargin;
  image.header.columns = static_cast<int32_t>(std::clamp<int64_t>(width / kFrameLabelPitch, 1, kv::kMaxFrameColumns));
  image.header.rows = static_cast<int32_t>(std::clamp<int64_t>(height / kFrameLabelPitch, 1, kv::kMaxFrameRows));
  image.elements.reserve(elements + kCircuitElements);
  // The title: the project and the sheet.
  image.elements.push_back(Text(kv::kElementSheetId, kLargeSheetBorder, kLargeSheetBorder - 600, "%p / %s of %k", 300));
  for (size_t n = 0; image.elements.size() < elements; ++n) {
    const auto left = static_cast<int32_t>(kLargeSheetBorder + kCircuitWidth * static_cast<int64_t>(n % columns));
    const auto top = static_cast<int32_t>(kLargeSheetBorder + kCircuitHeight * static_cast<int64_t>(n / columns));
    AddCircuit(image.elements, n, left, top);
  }
  image.elements.resize(std::min(image.elements.size(), elements));
  return image.build().take();
}

}  // namespace kvsample
