#include "data/import/old_sheet_import.h"
#include "data/sheet/sheet_document.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/import/old_elements.h"
#include "data/import/old_sheet_header.h"
#include "data/import/old_text_font.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/records/element_records.h"
#include "data/records/element_validation.h"
#include "data/records/symbol_records.h"
#include "data/sheet/sheet_creation.h"
#include "resources/program_resources.h"
#include "support/file_snapshot.h"
#include "support/library_fixture.h"
#include "support/old_sheet_fixture.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kvtest::OldRecord;
using kvtest::OldSheetImage;

constexpr uint32_t PenOf(uint8_t kind) { return 0x100u + kind; }
constexpr uint32_t FillOf(uint8_t kind) { return 0x200u + kind; }

struct Converted {
  std::vector<uint8_t> bytes;
  std::vector<size_t> offsets;

  std::span<uint8_t> at(size_t i) {
    std::span<uint8_t> list(bytes);
    return kv::RecordAt(list, offsets.at(i));
  }
};

class OldSheetImportTest : public ::testing::Test {
 protected:
  OldSheetImportTest() {
    kv::UseProgramResources();
    kv::ResetConvertFontForTesting();
    kv::ResetSheetCreation();
    kv::ClearProjectForTesting();
    kv::ResetConfigDefaults();
    for (uint8_t kind = 0; kind < kv::kElementKindCount; ++kind) {
      kv::g_kindPenColors[kind] = PenOf(kind);
      kv::g_kindFillColors[kind] = FillOf(kind);
    }
  }
  ~OldSheetImportTest() override {
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    kv::ResetSheetCreation();
  }

  // Imports the image by its path; the document's list walked afterwards.
  Converted Import(const OldSheetImage& image, kv::CSchDoc& doc, bool expected = true) {
    const std::string path = image.build().writeTo(dir.file("old.sch"));
    EXPECT_EQ(doc.ImportOldSheetFile(path), expected);
    return Walk(doc);
  }

  static Converted Walk(kv::CSchDoc& doc) {
    Converted out;
    kv::WalkElements(doc.Elements(), [&](size_t offset, std::span<uint8_t>) { out.offsets.push_back(offset); });
    uint8_t* base = doc.Elements().Lock();
    out.bytes.assign(base, base + doc.Elements().used());
    doc.Elements().Unlock();
    return out;
  }

  kvtest::TempDir dir;
  kvtest::RecordingPrompter prompter;
};

TEST_F(OldSheetImportTest, TheOldHeaderBecomesTheSheetHeaderOverItsDefaults) {
  kvtest::OldHeaderFields fields;
  fields.sizeCode = 3;
  fields.labelStyle = kv::kRowsLettered;
  fields.frameSides = kv::kFrameTop | kv::kFrameLeft;
  fields.gridStep = 250;
  fields.unitFactor = 7;
  fields.decimalsIndex = 2;
  fields.columns = 14;
  fields.rows = 9;
  fields.firstRow = 3;
  fields.firstColumn = 5;
  fields.fCounterTotal = 42;
  fields.bText = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  fields.originX = -300;
  fields.originY = 600;
  fields.layerFlags = {{0, 1}, {255, 0}};
  fields.layerNames = {{0, "Power"}, {255, "Last"}};
  const std::vector<uint8_t> old = kvtest::OldSheetHeaderImage(fields);

  kv::SheetHeader header;
  kv::LogFont textFont{};
  kv::InitLogFont(textFont, "Times New Roman", 30);
  kv::SetSheetHeaderDefaults(header, kv::kFrameAllSides, textFont);
  header.SetText(kv::sheet_offset::kWText, kv::kWTextBytes, "stale w");
  header.SetText(kv::sheet_offset::kConverterText, kv::kConverterTextBytes, "stale");
  header.SetText(kv::sheet_offset::kConverterNote, kv::kConverterNoteBytes, "stale");
  header.setLayerColor(4, 0x123456);
  kv::ConvertOldSheetHeader(header, std::span<const uint8_t, kv::kOldSheetHeaderBytes>(old.data(), old.size()));

  EXPECT_EQ(header.sizeCode(), 3);
  EXPECT_EQ(header.labelStyle(), kv::kRowsLettered);
  EXPECT_EQ(header.frameSides(), kv::kFrameTop | kv::kFrameLeft);
  EXPECT_EQ(header.width(), 29500);
  EXPECT_EQ(header.drawableWidth(), 29500);
  EXPECT_EQ(header.height(), 21000);
  EXPECT_EQ(header.drawableHeight(), 21000);
  EXPECT_EQ(header.columnInsetLeft(), 500);
  EXPECT_EQ(header.rowInsetTop(), 400);
  EXPECT_EQ(header.columnInsetRight(), 300);
  EXPECT_EQ(header.rowInsetBottom(), 200);
  EXPECT_EQ(header.topMargin(), 0);
  EXPECT_EQ(header.bottomMargin(), 0);
  EXPECT_EQ(header.leftMargin(), 0);
  EXPECT_EQ(header.rightMargin(), 0);
  EXPECT_EQ(header.gridStep(), 250);
  EXPECT_EQ(header.unitFactor(), 7);
  EXPECT_EQ(header.decimalsIndex(), 2);
  EXPECT_EQ(header.columns(), 14);
  EXPECT_EQ(header.rows(), 9);
  EXPECT_EQ(header.Get<int32_t>(84), 4701);
  EXPECT_EQ(header.Get<int32_t>(88), 5101);
  EXPECT_EQ(header.Get<int32_t>(100), 6701);
  EXPECT_EQ(header.firstRow(), 3);
  EXPECT_EQ(header.firstColumn(), 5);
  EXPECT_EQ(header.Get<int32_t>(kv::sheet_offset::kFCounterTotal), 42);
  EXPECT_EQ(std::string(header.bField().data(), header.bField().size()), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(header.wText(), "");
  EXPECT_EQ(header.originX(), -300);
  EXPECT_EQ(header.originY(), 600);
  EXPECT_EQ(header.layerFlags(0), 1);
  EXPECT_EQ(header.layerFlags(1), 0);
  EXPECT_EQ(header.layerFlags(255), 0);
  EXPECT_EQ(header.layerName(0), "Power");
  EXPECT_EQ(header.layerName(1), "");
  EXPECT_EQ(header.layerName(255), "Last");
  EXPECT_EQ(header.layerColor(4), 0x123456u);
  EXPECT_EQ(header.layerColor(5), kv::kDefaultLayerColor);
  EXPECT_EQ(header.Text(kv::sheet_offset::kConverterText, kv::kConverterTextBytes), "");
  EXPECT_EQ(header.Text(kv::sheet_offset::kConverterNote, kv::kConverterNoteBytes), "");
  const kv::LogFont label = header.labelFont();
  EXPECT_EQ(label.lfHeight, 6);
  EXPECT_STREQ(label.lfFaceName, "Arial");
}

TEST_F(OldSheetImportTest, LinesJunctionsAndShapesAreMovedBy400) {
  OldSheetImage image;
  image.records = {
      kvtest::OldLineRecord({.kind = 1, .x1 = 0, .y1 = 0, .x2 = 100, .y2 = -50, .lineType = 3, .layer = 7}),
      kvtest::OldLineRecord({.kind = 2, .x1 = 10, .y1 = 20, .x2 = 30, .y2 = 40, .lineType = 5}),
      kvtest::OldLineRecord({.kind = 6, .x1 = 1, .y1 = 2, .x2 = 3, .y2 = 4, .lineType = 8}),
      kvtest::OldJunctionRecord({.x = 500, .y = 600, .radius = 25}),
      kvtest::OldRectangleRecord({.x1 = 900, .y1 = 800, .x2 = 100, .y2 = 200, .lineType = 6}),
      kvtest::OldRectangleRecord({.x1 = 0, .y1 = 0, .x2 = 10, .y2 = 10, .lineType = 255}),
      kvtest::OldCircleRecord({.x = 50, .y = 60, .radius = 70, .filled = 0}),
      kvtest::OldCircleRecord({.x = 50, .y = 60, .radius = 70, .filled = 1}),
  };
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 8u);

  kv::LineElement wire(list.at(0));
  EXPECT_EQ(wire.Header().KindWord(), kv::kElementWire);
  EXPECT_EQ(wire.Header().Length(), 40);
  EXPECT_EQ(wire.Header().PenColor(), PenOf(kv::kElementWire));
  EXPECT_EQ(wire.Header().FillColor(), FillOf(kv::kElementWire));
  EXPECT_EQ(wire.Header().Layer(), 7);
  EXPECT_EQ(wire.X1(), 400);
  EXPECT_EQ(wire.Y1(), 400);
  EXPECT_EQ(wire.X2(), 500);
  EXPECT_EQ(wire.Y2(), 350);
  EXPECT_EQ(wire.LineType(), 3);

  kv::LineElement vwire(list.at(1));
  EXPECT_EQ(vwire.Header().Kind(), kv::kElementVWire);
  EXPECT_EQ(vwire.X1(), 410);
  EXPECT_EQ(vwire.Y2(), 440);
  EXPECT_EQ(vwire.LineType(), 39);

  kv::LineElement line(list.at(2));
  EXPECT_EQ(line.Header().Kind(), kv::kElementLine);
  EXPECT_EQ(line.LineType(), 8);

  kv::JunctionElement junction(list.at(3));
  EXPECT_EQ(junction.Header().Kind(), kv::kElementJunction);
  EXPECT_EQ(junction.Header().Length(), 32);
  EXPECT_EQ(junction.X(), 900);
  EXPECT_EQ(junction.Y(), 1000);
  EXPECT_EQ(junction.Radius(), 25);

  kv::RectangleElement reversed(list.at(4));
  EXPECT_EQ(reversed.Header().Kind(), kv::kElementRectangle);
  EXPECT_EQ(reversed.X1(), 500);
  EXPECT_EQ(reversed.Y1(), 600);
  EXPECT_EQ(reversed.X2(), 1300);
  EXPECT_EQ(reversed.Y2(), 1200);
  EXPECT_EQ(reversed.Style(), 4);
  EXPECT_EQ(reversed.LineType(), 6);
  kv::RectangleElement filled(list.at(5));
  EXPECT_EQ(filled.Style(), 24);
  EXPECT_EQ(filled.LineType(), 0);

  kv::CircleElement outline(list.at(6));
  EXPECT_EQ(outline.Header().Kind(), kv::kElementCircle);
  EXPECT_EQ(outline.Header().Length(), 36);
  EXPECT_EQ(outline.X(), 450);
  EXPECT_EQ(outline.Y(), 460);
  EXPECT_EQ(outline.Radius(), 70);
  EXPECT_EQ(outline.Style(), 6);
  EXPECT_EQ(kv::CircleElement(list.at(7)).Style(), 39);
}

TEST_F(OldSheetImportTest, AnArcRunsFromItsOldEndToItsOldStartAndNeverHasNoLength) {
  OldSheetImage image;
  image.records = {kvtest::OldArcRecord({.x = 1000, .y = 2000, .radius = 500, .start = 30, .end = 30}),
                   kvtest::OldArcRecord({.x = 0, .y = 0, .radius = 100, .start = 0, .end = 90})};
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 2u);
  kv::ArcElement same(list.at(0));
  EXPECT_EQ(same.Header().Kind(), kv::kElementArc);
  EXPECT_EQ(same.Header().Length(), 52);
  EXPECT_EQ(same.X(), 1400);
  EXPECT_EQ(same.Y(), 2400);
  EXPECT_EQ(same.Radius(), 500);
  // Points on the circle at 31 and at 30 degrees, pi taken as 3.14.
  EXPECT_EQ(same.StartX(), 1828);
  EXPECT_EQ(same.StartY(), 2657);
  EXPECT_EQ(same.EndX(), 1833);
  EXPECT_EQ(same.EndY(), 2649);
  kv::ArcElement quarter(list.at(1));
  EXPECT_EQ(quarter.StartX(), 400);
  EXPECT_EQ(quarter.StartY(), 499);
  EXPECT_EQ(quarter.EndX(), 500);
  EXPECT_EQ(quarter.EndY(), 400);
}

TEST_F(OldSheetImportTest, APolygonKeepsItsCountsPointsAndSegments) {
  OldSheetImage image;
  image.records = {
      kvtest::OldPolygonRecord({.second = -2, .third = 77, .points = {{0, 0}, {100, 0}, {50, 80}},
                                .segments = {{1, 2, 3, 4}}, .lineType = 4, .secondLineType = 9}),
      kvtest::OldPolygonRecord({.points = {{5, 6}, {7, 8}}}),
  };
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 2u);
  kv::PolygonElement hatched(list.at(0));
  EXPECT_EQ(hatched.Header().Kind(), kv::kElementPolygon);
  EXPECT_EQ(hatched.Header().Length(), 20 + 20 + 3 * 8 + 16);
  EXPECT_EQ(hatched.CornerCount(), 3);
  EXPECT_EQ(kv::LoadLE<int32_t>(list.at(0).data() + 24), -2);
  EXPECT_EQ(kv::LoadLE<int32_t>(list.at(0).data() + 28), 77);
  EXPECT_EQ(hatched.HatchCount(), 1);
  EXPECT_EQ(hatched.Style(), 45);
  EXPECT_EQ(hatched.LineType(), 4);
  EXPECT_EQ(hatched.HatchLineType(), 9);
  EXPECT_EQ(hatched.Corner(0), (kv::ElementPoint{400, 400}));
  EXPECT_EQ(hatched.Corner(2), (kv::ElementPoint{450, 480}));
  EXPECT_EQ(hatched.HatchSegment(0), (kv::ElementSegment{{401, 402}, {403, 404}}));
  kv::PolygonElement plain(list.at(1));
  EXPECT_EQ(plain.Style(), 9);
  EXPECT_EQ(plain.HatchCount(), 0);
  EXPECT_EQ(plain.Corner(1), (kv::ElementPoint{407, 408}));
}

TEST_F(OldSheetImportTest, TextsTakeTheirPoolStringInAnsiAndAShiftedAnchor) {
  kvtest::OldPool pool;
  const int32_t first = pool.Add("Motor");
  // OEM 850: 0x81 u with diaeresis, 0x84 a with diaeresis, 0xE1 sharp s.
  const int32_t umlauts = pool.Add("Pr\x81""f \x84\xE1");
  OldSheetImage image;
  image.pool = pool.bytes();
  image.records = {
      kvtest::OldTextRecord({.kind = 9, .x = 1000, .y = 2000, .angle = 0, .alignment = 6, .size = 100, .poolOffset = first}),
      kvtest::OldTextRecord({.kind = 11, .x = 0, .y = 0, .angle = 90, .size = 0, .poolOffset = umlauts}),
      kvtest::OldTextRecord({.kind = 12, .x = 0, .y = 0, .size = 10, .poolOffset = 9999}),
  };
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 3u);

  kv::TextElement text(list.at(0));
  EXPECT_EQ(text.Header().KindWord(), kv::kElementText);
  EXPECT_EQ(text.Header().Length(), 20 + 113 + 5);
  EXPECT_EQ(text.X(), 1400 + 220);
  EXPECT_EQ(text.Y(), 2400 - 396);
  EXPECT_EQ(text.Alignment(), 6);
  EXPECT_EQ(text.Box().X(0), -1);
  EXPECT_EQ(text.Box().Y(0), -1);
  EXPECT_EQ(text.Font().lfHeight, 49);
  EXPECT_EQ(text.Font().lfEscapement, 0);
  EXPECT_STREQ(text.Font().lfFaceName, "Courier New");
  EXPECT_EQ(text.Text(), "Motor");

  kv::TextElement sheetId(list.at(1));
  EXPECT_EQ(sheetId.Header().Kind(), kv::kElementSheetId);
  EXPECT_EQ(sheetId.Text(), "Pr\xFC""f \xE4\xDF");
  EXPECT_EQ(sheetId.Font().lfHeight, 2);
  EXPECT_EQ(sheetId.Font().lfEscapement, 2700);

  kv::TextElement tableText(list.at(2));
  EXPECT_EQ(tableText.Header().Kind(), kv::kElementTableText);
  EXPECT_EQ(tableText.Text(), "");
  EXPECT_EQ(tableText.Header().Length(), 20 + 113);
}

TEST_F(OldSheetImportTest, ACableGetsItsLabelAtTheRightEndAndItsCodeName) {
  ASSERT_TRUE(kv::AllocProjectWorkBlocks());
  ASSERT_EQ(kv::AddCodeRecord("FIRST", "first code", 1), 0);
  ASSERT_EQ(kv::AddCodeRecord("SECOND-NAME-19-CHAR", "second code", 2), 64);
  OldSheetImage image;
  image.records = {
      kvtest::OldCableRecord({.x1 = 900, .y1 = 10, .x2 = 100, .y2 = 20, .lineType = 12, .codeOffset = 64 + 17}),
      kvtest::OldCableRecord({.x1 = 100, .y1 = 10, .x2 = 100, .y2 = 30, .codeOffset = 128}),
      kvtest::OldCableRecord({.codeOffset = -64}),
  };
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 3u);

  kv::CableElement cable(list.at(0));
  EXPECT_EQ(cable.Header().KindWord(), kv::kElementCable);
  EXPECT_EQ(cable.Header().Length(), 224);
  EXPECT_EQ(cable.X1(), 1300);
  EXPECT_EQ(cable.Y2(), 420);
  EXPECT_EQ(cable.LabelX(), 1300);
  EXPECT_EQ(cable.LabelY(), 410);
  EXPECT_EQ(kv::LoadLE<int32_t>(list.at(0).data() + 20 + 136), 1300);
  EXPECT_EQ(kv::LoadLE<int32_t>(list.at(0).data() + 20 + 140), 610);
  EXPECT_EQ(kv::LoadLE<int32_t>(list.at(0).data() + 20 + 144), -1);
  EXPECT_EQ(cable.LabelBox().X(0), -1);
  EXPECT_EQ(cable.LineType(), 12);
  EXPECT_EQ(cable.LabelAlignment(), 0);
  EXPECT_EQ(cable.Flags(), 0);
  EXPECT_EQ(cable.LabelFont().lfHeight, 5);
  EXPECT_EQ(cable.CodeOffset(), 64u);
  EXPECT_EQ(cable.Label(), "SECOND-NAME-19-CHA");

  kv::CableElement equal(list.at(1));
  EXPECT_EQ(equal.LabelX(), 500);
  EXPECT_EQ(equal.LabelY(), 430);
  EXPECT_EQ(equal.CodeOffset(), 0u);
  EXPECT_EQ(equal.Label(), "FIRST");
  EXPECT_EQ(kv::CableElement(list.at(2)).CodeOffset(), 0u);
}

TEST_F(OldSheetImportTest, ACableOfASheetWithoutCodesHasNoLabel) {
  OldSheetImage image;
  image.records = {kvtest::OldCableRecord({.codeOffset = 0})};
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 1u);
  EXPECT_EQ(kv::CableElement(list.at(0)).CodeOffset(), 0u);
  EXPECT_EQ(kv::CableElement(list.at(0)).Label(), "");
}

TEST_F(OldSheetImportTest, AWireNumberGetsTwelveHiddenRowsBelowItsText) {
  kv::g_projectHeader.Set<int32_t>(kv::project_offset::kWireNumberTextDx, 30);
  kv::g_projectHeader.Set<int32_t>(kv::project_offset::kWireNumberTextDy, -40);
  kvtest::OldPool pool;
  const int32_t offset = pool.Add("W\x94" "12");  // OEM o with diaeresis
  OldSheetImage image;
  image.header.gridStep = 250;
  image.pool = pool.bytes();
  image.records = {kvtest::OldTextRecord({.kind = 10, .x = 100, .y = 200, .angle = 90, .alignment = 3, .size = 50, .poolOffset = offset})};
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 1u);
  kv::WireNumberElement number(list.at(0));
  EXPECT_EQ(number.Header().KindWord(), kv::kElementWireNumber);
  EXPECT_EQ(number.Header().Length(), 20 + 1448 + 4 + 1 + 12);
  EXPECT_EQ(number.PointX(), 500);
  EXPECT_EQ(number.PointY(), 600);
  EXPECT_EQ(number.X(), 530);
  EXPECT_EQ(number.Y(), 560);
  EXPECT_EQ(number.Alignment(), 3);
  EXPECT_EQ(number.Box().X(0), -1);
  EXPECT_EQ(number.Box().Y(0), -1);
  EXPECT_EQ(number.Font().lfHeight, 25);
  EXPECT_EQ(number.Font().lfEscapement, 2700);
  EXPECT_EQ(number.MainText(), "W\xF6" "12");
  EXPECT_EQ(number.RowMask(), 0);
  for (size_t k = 0; k < kv::kWireNumberRows; ++k) {
    EXPECT_EQ(number.RowFont(k).lfEscapement, 2700) << k;
    EXPECT_EQ(number.RowAlignment(k), 0) << k;
    EXPECT_EQ(number.RowLineCount(k), 1) << k;
    EXPECT_EQ(number.RowX(k), 930) << k;
    EXPECT_EQ(number.RowY(k), 560 + 250 * static_cast<int32_t>(k + 1) + 400) << k;
    EXPECT_EQ(number.RowBox(k).X(0), -1) << k;
    EXPECT_EQ(number.RowText(k), "") << k;
  }
}

TEST_F(OldSheetImportTest, ADimensionMovesItsPointsByItsTerminatorType) {
  kvtest::OldPool pool;
  const int32_t offset = pool.Add("12.5");
  kvtest::OldDimensionFields fields{.line = {0, 10, 20, 30},
                                    .extX = {1, 2, 3, 4},
                                    .extY = {5, 6, 7, 8},
                                    .termX = {10, 11, 12, 13, 14, 15},
                                    .termY = {20, 21, 22, 23, 24, 25},
                                    .textX = 1000,
                                    .textY = 2000,
                                    .poolOffset = offset,
                                    .alignment = 9,
                                    .size = 100,
                                    .angle = 0,
                                    .flags = 0x22};
  OldSheetImage image;
  image.pool = pool.bytes();
  image.records = {kvtest::OldDimensionRecord(fields)};
  fields.flags = 0x14;
  image.records.push_back(kvtest::OldDimensionRecord(fields));
  fields.flags = 0x06;
  image.records.push_back(kvtest::OldDimensionRecord(fields));
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 3u);

  kv::DimensionElement arrows(list.at(0));
  EXPECT_EQ(arrows.Header().KindWord(), kv::kElementDimension);
  EXPECT_EQ(arrows.Header().Length(), 20 + 213 + 4);
  EXPECT_EQ(arrows.X1(), 400);
  EXPECT_EQ(arrows.Y1(), 410);
  EXPECT_EQ(arrows.X2(), 420);
  EXPECT_EQ(arrows.Y2(), 430);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(arrows.ExtensionX(i), 401 + static_cast<int32_t>(i));
    EXPECT_EQ(arrows.ExtensionY(i), 405 + static_cast<int32_t>(i));
  }
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(arrows.TerminatorX(i), 410 + static_cast<int32_t>(i));
    EXPECT_EQ(arrows.TerminatorY(i), 420 + static_cast<int32_t>(i));
  }
  EXPECT_EQ(arrows.TextX(), 1400 + 220);
  EXPECT_EQ(arrows.TextY(), 2400 - 396);
  EXPECT_EQ(arrows.Flags(), 0x22);
  EXPECT_EQ(arrows.Alignment(), 9);
  EXPECT_EQ(arrows.LineCount(), 0);
  EXPECT_EQ(arrows.LineType(), 0);
  EXPECT_EQ(arrows.Box().X(0), -1);
  EXPECT_EQ(arrows.Font().lfHeight, 49);
  EXPECT_EQ(arrows.Text(), "12.5");

  kv::DimensionElement circles(list.at(1));
  const int32_t expectedX[] = {410, 11, 412, 13, 0, 0};
  const int32_t expectedY[] = {420, 21, 422, 23, 0, 0};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(circles.TerminatorX(i), expectedX[i]) << i;
    EXPECT_EQ(circles.TerminatorY(i), expectedY[i]) << i;
  }
  kv::DimensionElement none(list.at(2));
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(none.TerminatorX(i), 0) << i;
}

TEST_F(OldSheetImportTest, ASymbolGetsItsElevenTextSlotsAndThirteenStrings) {
  kvtest::OldPool pool;
  const int32_t first = pool.Add("-K1");
  pool.Add("Sch\x81tz");
  for (int i = 2; i < 13; ++i) pool.Add(i == 11 ? "RELAY" : "");
  kvtest::OldSymbolFields fields{.x = 100, .y = 200, .angle = 90, .scale = 750, .mirror = 2, .poolOffset = first};
  for (size_t k = 0; k < 11; ++k) {
    fields.angles[k] = static_cast<int16_t>(k == 1 ? 180 : 0);
    fields.textX[k] = static_cast<int32_t>(10 * k);
    fields.textY[k] = static_cast<int32_t>(-10 * k);
    fields.sizes[k] = k == 1 ? 50 : 100;
    fields.alignments[k] = static_cast<uint8_t>(k);
  }
  fields.visible = 0x0403;
  OldSheetImage image;
  image.pool = pool.bytes();
  image.records = {kvtest::OldSymbolRecord(fields)};
  kv::CSchDoc doc;
  Converted list = Import(image, doc);
  ASSERT_EQ(list.offsets.size(), 1u);

  kv::SymbolInstance symbol(list.at(0));
  EXPECT_EQ(symbol.Header().KindWord(), kv::kElementSymbol);
  EXPECT_EQ(symbol.Header().PenColor(), PenOf(kv::kElementSymbol));
  EXPECT_EQ(symbol.Header().Length(), 20 + 1276 + 4 + 7 + 10 * 1 + 6);
  EXPECT_EQ(symbol.X(), 500);
  EXPECT_EQ(symbol.Y(), 600);
  EXPECT_EQ(symbol.Angle(), 90);
  EXPECT_EQ(symbol.Scale(), 750);
  EXPECT_TRUE(symbol.MirrorY());
  EXPECT_EQ(symbol.LibrarySlot(), 0);
  EXPECT_EQ(symbol.DefinitionOffset(), 0);
  EXPECT_EQ(symbol.VisibleSlots(), 0x0403);
  EXPECT_EQ(symbol.SlotX(0), 0 + 220);
  EXPECT_EQ(symbol.SlotY(0), 0 - 396);
  EXPECT_EQ(symbol.SlotX(1), 10 - 112);
  EXPECT_EQ(symbol.SlotY(1), -10 + 202);
  EXPECT_EQ(symbol.SlotFont(1).lfHeight, 25);
  EXPECT_EQ(symbol.SlotFont(1).lfEscapement, 1800);
  EXPECT_EQ(symbol.SlotFont(10).lfHeight, 49);
  for (size_t k = 0; k < 11; ++k) {
    EXPECT_EQ(symbol.SlotAlignment(k), k) << k;
    EXPECT_EQ(symbol.SlotBox(k).X(0), -1) << k;
  }
  EXPECT_EQ(symbol.SlotText(0), "-K1");
  EXPECT_EQ(symbol.SlotText(1), "Sch\xFCtz");
  EXPECT_EQ(symbol.Name(), "RELAY");
}

TEST_F(OldSheetImportTest, KindsWithoutACounterpartAreDropped) {
  OldSheetImage image;
  for (uint8_t kind : {4, 7, 8, 13, 14, 20, 255}) {
    kvtest::ByteWriter payload;
    payload.zeros(40);
    image.records.push_back(kvtest::MakeOldRecord(kind, 0, payload));
  }
  kv::g_sheetCreation = {kv::kSheetCreateImportOld, image.build().writeTo(dir.file("dropped.sch"))};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(doc.Elements().used(), 0u);
  EXPECT_EQ(doc.Header().width(), 29500);
  EXPECT_EQ(doc.Header().columns(), 12);
  EXPECT_GT(doc.Frame().columns[1], doc.Frame().columns[0]);
}

TEST_F(OldSheetImportTest, AnImportedSheetOpensCheckedAndTheFileStaysAsItWas) {
  kvtest::OldPool pool;
  const int32_t text = pool.Add("Note");
  OldSheetImage image;
  image.pool = pool.bytes();
  image.records = {kvtest::OldLineRecord({.kind = 1, .x2 = 100}), kvtest::OldTextRecord({.poolOffset = text}),
                   kvtest::OldArcRecord({.radius = 10, .end = 90}), kvtest::OldCableRecord({}),
                   kvtest::OldPolygonRecord({.points = {{0, 0}, {1, 1}, {2, 0}}}),
                   kvtest::OldDimensionRecord({.flags = 1})};
  const std::string path = image.build().writeTo(dir.file("checked.sch"));
  const kvtest::FileSnapshot before(path);
  kv::g_sheetCreation = {kv::kSheetCreateImportOld, path};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(doc.GetPathName(), path);
  Converted list = Walk(doc);
  ASSERT_EQ(list.offsets.size(), 6u);
  for (size_t i = 0; i < list.offsets.size(); ++i)
    EXPECT_FALSE(kv::ElementHeader(list.at(i)).IsDeleted()) << i;
  EXPECT_TRUE(before.unchanged());
}

TEST_F(OldSheetImportTest, TheSheetDocumentLoadsAnOldSheetThroughItsArchive) {
  OldSheetImage image;
  image.header.columns = 20;
  image.records = {kvtest::OldLineRecord({.kind = 6, .x1 = 5, .x2 = 50})};
  kv::MemorySource source(image.build().take());
  kv::LoadArchive archive{source, ""};
  kv::CSchDoc doc;
  ASSERT_TRUE(doc.Serialize(archive));
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(doc.Header().columns(), 20);
  Converted list = Walk(doc);
  ASSERT_EQ(list.offsets.size(), 1u);
  EXPECT_EQ(kv::LineElement(list.at(0)).X1(), 405);
}

TEST_F(OldSheetImportTest, AFileThatCannotBeOpenedGivesNoMessage) {
  kv::CSchDoc doc;
  EXPECT_FALSE(doc.ImportOldSheetFile(dir.file("missing.sch")));
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(doc.Elements().used(), 0u);
}

// Broken files: each converts what lies inside its blocks, ends, and leaves a
// list that walks inside its used size.
TEST_F(OldSheetImportTest, BrokenFilesEndTheConversionCleanly) {
  const OldRecord line = kvtest::OldLineRecord({.kind = 1, .x2 = 100});
  auto withLength = [](OldRecord record, uint16_t length) {
    record[2] = static_cast<uint8_t>(length);
    record[3] = static_cast<uint8_t>(length >> 8);
    return record;
  };
  kvtest::OldPolygonFields tooMany{.storedPoints = 30000, .points = {{0, 0}}};
  kvtest::OldPolygonFields negative{.storedPoints = -3, .points = {{0, 0}}};
  kvtest::OldSymbolFields unterminated{.poolOffset = 2};
  kvtest::OldTextFields negativeOffset{.poolOffset = -5};
  const struct Case {
    const char* name;
    std::vector<OldRecord> records;
    std::vector<uint8_t> pool;
    std::optional<uint32_t> blockBytes;
    std::optional<uint32_t> poolBytes;
    size_t cutTo;       // 0: not cut
    size_t cutFromEnd;  // bytes taken off the end
    size_t converted;
  } cases[] = {
      {"zero_length_record", {line, withLength(line, 0), line}, {}, {}, {}, 0, 0, 1},
      {"length_below_header", {line, withLength(line, 3), line}, {}, {}, {}, 0, 0, 1},
      {"length_beyond_block", {line, withLength(line, 60000)}, {}, {}, {}, 0, 0, 1},
      {"block_size_beyond_file", {line, line}, {}, 0x7FFFFFFF, {}, 0, 0, 2},
      {"pool_size_beyond_file", {kvtest::OldTextRecord({})}, {'a', 'b'}, {}, 0xFFFFFFFF, 0, 0, 1},
      {"polygon_counts_beyond_record", {kvtest::OldPolygonRecord(tooMany), line}, {}, {}, {}, 0, 0, 1},
      {"polygon_negative_count", {kvtest::OldPolygonRecord(negative), line}, {}, {}, {}, 0, 0, 1},
      {"symbol_strings_run_off_the_pool", {kvtest::OldSymbolRecord(unterminated)}, {'x', 'y', 'z', 'w'}, {}, {}, 0, 0, 1},
      {"pool_offset_negative", {kvtest::OldTextRecord(negativeOffset)}, {'a', 0}, {}, {}, 0, 0, 1},
      {"cut_in_header", {line}, {}, {}, {}, 50 + 1000, 0, 0},
      // The pool size and one line and a half missing: two lines remain.
      {"cut_in_block", {line, line, line}, {}, {}, {}, 0, 4 + 37, 1},
      {"only_banner", {line}, {}, {}, {}, 50, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OldSheetImage image;
    image.records = c.records;
    image.pool = c.pool;
    image.storedBlockBytes = c.blockBytes;
    image.storedPoolBytes = c.poolBytes;
    kvtest::ByteWriter bytes = image.build();
    if (c.cutTo) bytes.truncate(c.cutTo);
    if (c.cutFromEnd) bytes.truncate(bytes.size() - c.cutFromEnd);
    const std::string path = bytes.writeTo(dir.file(std::string(c.name) + ".sch"));
    kv::CSchDoc doc;
    EXPECT_TRUE(doc.ImportOldSheetFile(path));
    Converted list = Walk(doc);
    EXPECT_EQ(list.offsets.size(), c.converted);
    for (size_t offset : list.offsets) {
      std::span<const uint8_t> rest(list.bytes.data() + offset, list.bytes.size() - offset);
      EXPECT_EQ(kv::ValidateElementRecord(rest), kv::RecordCheck::kOk) << offset;
    }
  }
  EXPECT_TRUE(prompter.texts.empty());
}

}  // namespace
