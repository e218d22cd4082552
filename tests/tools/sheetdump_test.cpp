// Runs the sheetdump tool on the sample project and on broken files and
// reads what it printed.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/records/element_kinds.h"
#include "support/element_fixture.h"
#include "support/json_reader.h"
#include "support/old_file_samples.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace {

using kvtest::JsonValue;
using kvtest::ShellQuoted;
using kvtest::ToolRun;

ToolRun Sheetdump(const std::string& path, bool json = true) {
  return kvtest::RunTool(ShellQuoted(KV_SHEETDUMP) + (json ? " --json " : " ") + ShellQuoted(path));
}

JsonValue Dump(const std::string& path, int expectedStatus) {
  ToolRun run = Sheetdump(path);
  EXPECT_EQ(run.status, expectedStatus) << path << "\n" << run.out;
  std::optional<JsonValue> value = kvtest::ParseJson(run.out);
  EXPECT_TRUE(value) << run.out;
  return value.value_or(JsonValue{});
}

std::string Sample(const std::string& name) { return std::string(KV_SAMPLE_DIR) + "/" + name; }

std::vector<std::string> Strings(const JsonValue& array) {
  std::vector<std::string> out;
  for (const JsonValue& v : array.array) out.push_back(v.string);
  return out;
}

TEST(SheetdumpTest, DumpsTheSampleSheetsWithHeaderAndEveryRecord) {
  struct Case {
    const char* file;
    int version;
    int64_t width, columns;
  };
  for (const Case& c : {Case{"Sheet1.sch", 1, 29500, 10}, Case{"Sheet2.sch", 10, 29500, 8},
                        Case{"Sheet3.sch", 1, 42000, 16}}) {
    SCOPED_TRACE(c.file);
    const JsonValue dump = Dump(Sample(c.file), 0);
    EXPECT_EQ(dump["type"].string, "sheet");
    EXPECT_EQ(dump["version"].integer(), c.version);
    const JsonValue& header = dump["header"];
    for (const char* key : {"width", "height", "columns", "rows", "origin_x", "origin_y"})
      EXPECT_EQ(header[key].type, JsonValue::Type::Number) << key;
    EXPECT_EQ(header["width"].integer(), c.width);
    EXPECT_EQ(header["columns"].integer(), c.columns);
    EXPECT_TRUE(dump["messages"].array.empty()) << Strings(dump["messages"]).front();
    int64_t next = 0;
    for (const JsonValue& e : dump["elements"].array) {
      EXPECT_EQ(e.keys(), (std::vector<std::string>{"offset", "kind", "length", "layer", "deleted"}));
      EXPECT_EQ(e["offset"].integer(), next);
      EXPECT_FALSE(e["deleted"].boolean) << "kind " << e["kind"].integer();
      next += e["length"].integer();
    }
    EXPECT_GT(next, 0);
  }
}

TEST(SheetdumpTest, TheFirstSampleSheetHoldsEveryKind) {
  const JsonValue dump = Dump(Sample("Sheet1.sch"), 0);
  std::set<int64_t> kinds;
  for (const JsonValue& e : dump["elements"].array) kinds.insert(e["kind"].integer());
  for (int kind = 0; kind <= 21; ++kind) EXPECT_TRUE(kinds.count(kind)) << kind;
  EXPECT_EQ(dump["ole_items"].integer(), 1);
}

TEST(SheetdumpTest, DumpsTheSampleProjectAndLibrary) {
  const JsonValue project = Dump(Sample("Sample.prg"), 0);
  EXPECT_EQ(project["type"].string, "project");
  EXPECT_EQ(project["version"].integer(), 1);
  ASSERT_EQ(project["groups"].array.size(), 2u);
  const JsonValue& main = project["groups"][0];
  EXPECT_EQ(main["name"].string, "Main");
  ASSERT_EQ(main["entries"].array.size(), 2u);
  EXPECT_EQ(main["entries"][0]["name"].string, "Sheet1.sch");
  EXPECT_EQ(main["entries"][0]["description"].string, "Every element kind");
  EXPECT_EQ(main["entries"][0]["number"].string, "001");
  EXPECT_EQ(main["entries"][0]["type"].integer(), 1);

  const JsonValue library = Dump(Sample("Sample.lib"), 0);
  EXPECT_EQ(library["type"].string, "library");
  EXPECT_EQ(Strings(library["symbols"]), (std::vector<std::string>{"K1", "M1", "MOD1", "S1", "X1"}));
}

TEST(SheetdumpTest, PrintsTheSameInTextForm) {
  ToolRun run = Sheetdump(Sample("Sheet2.sch"), false);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.rfind("sheet (version 10)\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("columns = 8"), std::string::npos);
}

class BrokenFilesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    kvtest::ByteWriter w;
    return w.bytes(bytes).writeTo(dir.file(name));
  }
  kvtest::TempDir dir;
};

TEST_F(BrokenFilesTest, AFileThatDoesNotLoadIsAnErrorWithItsMessages) {
  const std::string bytes = kvtest::ReadFileBytes(Sample("Sheet1.sch"));
  const std::vector<uint8_t> sheet(bytes.begin(), bytes.end());
  ASSERT_FALSE(sheet.empty());
  std::vector<uint8_t> cut(sheet.begin(), sheet.end() - 300);  // inside the OLE item's storage
  const std::vector<std::string> files = {Write("cut.sch", cut), Write("empty.sch", {}),
                                          Write("noise.sch", std::vector<uint8_t>(700, 0xA5)),
                                          dir.file("missing.sch"), dir.path()};
  for (const std::string& file : files) {
    const JsonValue dump = Dump(file, 1);
    EXPECT_EQ(dump["type"].string, "error") << file;
    EXPECT_TRUE(dump.has("version") && dump.has("messages")) << file;
  }
  EXPECT_EQ(Strings(Dump(files[0], 1)["messages"]), std::vector<std::string>{"Failed to open document."});
}

TEST_F(BrokenFilesTest, QuestionsAreAnsweredYesAndListedInOrder) {
  kvtest::SheetImage image;
  kvtest::Record overrun = kvtest::LineRecord({});
  kv::StoreLE<int32_t>(overrun.data() + 4, 400);
  // A missing symbol whose name needs escaping and recoding, then a record
  // that runs past the list.
  image.elements = {kvtest::SymbolRecord({.name = "M\xF6tor \"1\"\\\x01"}), kvtest::LineRecord({}), overrun};
  const JsonValue dump = Dump(Write("questions.sch", image.build().take()), 0);
  EXPECT_EQ(dump["type"].string, "sheet");
  EXPECT_EQ(Strings(dump["messages"]), (std::vector<std::string>{"Symbol ( M\xC3\xB6tor \"1\"\\\x01 ) Not Found - Continue?",
                                                                  "Errors in Display List - Correct?"}));
  const JsonValue& elements = dump["elements"];
  ASSERT_EQ(elements.array.size(), 2u);  // the list is cut before the overrunning record
  EXPECT_TRUE(elements[0]["deleted"].boolean);
  EXPECT_FALSE(elements[1]["deleted"].boolean);
}

// Files of the old version 2 are converted as they load, as in the viewer.
class OldFilesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const kvtest::ByteWriter& bytes) { return bytes.writeTo(dir.file(name)); }
  kvtest::TempDir dir;
};

TEST_F(OldFilesTest, AnOldSheetIsDumpedConverted) {
  const JsonValue dump = Dump(Write("old.sch", kvtest::OldSampleSheet().build()), 0);
  EXPECT_EQ(dump["type"].string, "sheet");
  EXPECT_EQ(dump["version"].integer(), 2);
  EXPECT_TRUE(dump["messages"].array.empty());
  EXPECT_EQ(dump["header"]["width"].integer(), kvtest::OldHeaderFields{}.width + 800);
  EXPECT_EQ(dump["ole_items"].integer(), 0);
  std::vector<int64_t> kinds;
  for (const JsonValue& e : dump["elements"].array) {
    kinds.push_back(e["kind"].integer());
    EXPECT_FALSE(e["deleted"].boolean);
  }
  EXPECT_EQ(kinds, (std::vector<int64_t>{kv::kElementRectangle, kv::kElementLine}));
}

TEST_F(OldFilesTest, AnOldLibraryIsDumpedWithItsSymbols) {
  const JsonValue dump = Dump(Write("old.lib", kvtest::OldSampleLibrary().build()), 0);
  EXPECT_EQ(dump["type"].string, "library");
  EXPECT_EQ(dump["version"].integer(), 2);
  EXPECT_EQ(Strings(dump["symbols"]), std::vector<std::string>{kvtest::kOldLampName});
}

TEST_F(OldFilesTest, AnOldProjectIsDumpedAsOneGroupOfSheets) {
  const JsonValue dump = Dump(Write("old.prg", kvtest::OldSampleProject().build()), 0);
  EXPECT_EQ(dump["type"].string, "project");
  EXPECT_EQ(dump["version"].integer(), 2);
  ASSERT_EQ(dump["groups"].array.size(), 1u);
  const JsonValue& sheets = dump["groups"][0];
  EXPECT_EQ(sheets["name"].string, "Sheets");
  ASSERT_EQ(sheets["entries"].array.size(), 2u);
  EXPECT_EQ(sheets["entries"][1]["name"].string, "B.SCH");
  EXPECT_EQ(sheets["entries"][1]["number"].string, "002");
  EXPECT_EQ(sheets["entries"][1]["type"].integer(), 1);
}

TEST_F(OldFilesTest, ACurrentSheetBesideAnOldLibraryKeepsItsSymbol) {
  Write("old.lib", kvtest::OldSampleLibrary().build());
  const JsonValue dump = Dump(Write("current.sch", kvtest::SheetPlacingTheOldLamp(5000, 5000).build()), 0);
  EXPECT_EQ(dump["type"].string, "sheet");
  EXPECT_TRUE(dump["messages"].array.empty()) << Strings(dump["messages"]).front();
  ASSERT_EQ(dump["elements"].array.size(), 1u);
  EXPECT_EQ(dump["elements"][0]["kind"].integer(), kv::kElementSymbol);
  EXPECT_FALSE(dump["elements"][0]["deleted"].boolean);
}

}  // namespace
