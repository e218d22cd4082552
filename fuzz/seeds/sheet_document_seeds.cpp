#include "seed_registry.h"
#include "support/element_fixture.h"
#include "support/sheet_fixture.h"
#include "tools/sample_generator/sample_project.h"

namespace {

using kvtest::Record;

Record WithLength(Record record, int32_t length) {
  kv::StoreLE<int32_t>(record.data() + 4, length);
  return record;
}

std::vector<uint8_t> Sheet(std::vector<Record> elements, std::vector<kvtest::OleItemFields> items = {},
                           int version = 1, bool olePart = true) {
  kvtest::SheetImage image;
  image.version = version;
  image.olePart = olePart;
  image.elements = std::move(elements);
  image.oleItems = std::move(items);
  return image.build().take();
}

std::vector<kvseeds::Seed> SheetDocumentSeeds() {
  std::vector<kvseeds::Seed> seeds;
  for (const kvsample::SampleFile& file : kvsample::SampleSheets()) seeds.push_back({file.name, file.bytes});
  seeds.push_back({"large_sheet", kvsample::LargeSheetBytes(300)});

  const Record line = kvtest::LineRecord({.x2 = 100});
  const Record symbol = kvtest::SymbolRecord({.name = "K1"});
  const Record missing = kvtest::SymbolRecord({.name = "Missing"});
  const Record ole0 = kvtest::OleObjectRecord({.ordinal = 0});
  seeds.push_back({"every_kind", Sheet(kvtest::OneRecordOfEachKind(), {{}})});
  seeds.push_back({"overrun", Sheet({line, WithLength(line, 41)})});
  seeds.push_back({"zero_length", Sheet({line, WithLength(line, 0), line})});
  seeds.push_back({"negative_length", Sheet({line, WithLength(line, -40), line})});
  seeds.push_back({"below_header", Sheet({line, WithLength(line, 7), line})});
  seeds.push_back({"missing_symbols", Sheet({symbol, missing, line, missing})});
  seeds.push_back({"two_ole_ordinal_0", Sheet({ole0, ole0, line}, {{}})});
  seeds.push_back({"previous_without_ole", Sheet({ole0, line}, {}, 10, false)});
  seeds.push_back({"current_without_ole", Sheet({ole0, symbol}, {}, 1, false)});
  std::vector<uint8_t> cut = Sheet({line, ole0}, {{}, {}});
  cut.resize(cut.size() - 200);
  seeds.push_back({"ole_part_cut", cut});
  kvtest::SheetImage longer;
  longer.elements = {line, line};
  longer.storedLength = 1 << 30;
  longer.olePart = false;
  seeds.push_back({"length_beyond_file", longer.build().take()});
  kvtest::ByteWriter unknown;
  unknown.fill('x', 50).u32(0);
  seeds.push_back({"unknown_version_empty_ole", unknown.take()});
  // Version-2 sheets behind their banner, as the document reaches the converter.
  for (const kvseeds::Seed& old : kvseeds::SeedsOf("old_sheet_import")) {
    seeds.push_back({"old_" + old.name, kvtest::ByteWriter().banner(kvtest::kSheetOldSignature).bytes(old.bytes).take()});
  }
  return seeds;
}

KV_REGISTER_SEEDS("sheet_document", SheetDocumentSeeds);

}  // namespace
