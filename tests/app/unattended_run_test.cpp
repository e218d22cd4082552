// "/PRINT" runs as processes of their own, offscreen, as nobody watches them:
// every message goes to standard error with the answer taken, no box waits,
// the run ends by itself, and when it did not print everything it ends with
// status 1 and names what it did not print. With no CUPS server to be found
// the sheets print into the project's PDF file in the working folder; a run
// that waits fails at its time limit.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/sch_app.h"
#include "app_fixture.h"
#include "data/project/project.h"
#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/marker_program.h"
#include "support/pdf_probe.h"
#include "support/program_run.h"
#include "support/project_fixture.h"
#include "support/sheet_fixture.h"
#include "support/sheet_versions.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"

namespace {

using kvtest::WithLength;

namespace fs = std::filesystem;
using kvtest::InOrder;
using kvtest::ProjectEntry;
using Lines = std::vector<std::string>;

// Far beyond the second or so that a run takes: reaching it means the run waits.
constexpr int kRunLimitSeconds = 60;

// The initial values describe a run that did not end. Status, pages and texts mean something only
// when `ended` is true, which is why the tests assert it first.
struct Ended {
  bool ended = false;
  int status = -1;
  std::string out;
  Lines errors;
  int pages = 0;  // in the PDF file the run wrote; 0 when it wrote none
};

// Splits at line feeds and drops them: "a\nb\n" gives two lines, not three. A last line without a
// line feed still counts, and an empty text gives no lines.
Lines LinesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// rfind from position 0 can match only at the very start, so this tests a prefix without searching
// the rest of the line.
bool AnyStartsWith(const Lines& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return true;
  }
  return false;
}

// Builds a sheet file without its OLE part, from exactly the records given, damaged ones included.
std::vector<uint8_t> SheetOf(std::vector<kvtest::Record> elements) {
  kvtest::SheetImage sheet;
  sheet.olePart = false;
  sheet.elements = std::move(elements);
  return sheet.build().take();
}

// One diagonal line is enough for a sheet that opens and prints whole.
std::vector<uint8_t> GoodSheet() { return SheetOf({kvtest::LineRecord({.x1 = 100, .y1 = 100, .x2 = 900, .y2 = 900})}); }

// Each test has three folders: the sample, used for its configuration, the printed project with
// its sheets, and the working folder in which the PDF file appears.
class UnattendedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    kvsample::WriteSampleProject(dir.file("sample"));
    // The slash at the end is needed because Project() and Sheet() append names directly. The
    // working folder has none, so PdfFile() adds its own.
    projectFolder = dir.makeDir("plant") + "/";
    work = dir.makeDir("work");
  }

  std::string Project() const { return projectFolder + "Plant.prg"; }
  std::string Sheet(const std::string& name) const { return projectFolder + name; }
  void WriteProject(const std::vector<kvtest::ProjectGroupRecord>& groups) {
    kvtest::ProjectImage project;
    project.groups = groups;
    project.build().writeTo(Project());
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    kvtest::ByteWriter().bytes(bytes).writeTo(Sheet(name));
  }
  // Three sheets a, b and c, with b as given (none: missing).
  void WriteThreeSheets(const std::vector<uint8_t>* second) {
    // The third sheet is in a second group, so a run that prints everything has to go on past the
    // end of the first one.
    WriteProject({{"Main", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}},
                  {"More", {ProjectEntry("c.sch", "", "003")}}});
    WriteFile("a.sch", GoodSheet());
    // Null only skips the writing: a b.sch left by an earlier call stays on disk. A test that
    // needs it missing must remove it first.
    if (second) WriteFile("b.sch", *second);
    WriteFile("c.sch", GoodSheet());
  }

  // The PDF file takes its name from the project file: Plant.prg gives Plant.pdf.
  std::string PdfFile() const { return work + "/Plant.pdf"; }

  // A "/PRINT" run of the program on the project, in its own working folder,
  // on this machine's display-less platform, with no CUPS server to be found.
  Ended PrintRun(const std::string& project) {
    // Everything the run could take from the machine is replaced: home and configuration folders,
    // printer choice, print server and display. The event log goes to a file of the test's folder,
    // where it can be read after the run.
    const kvtest::ProgramResult result = kvtest::RunProgram(
        {KV_KAVOVIEW, "/PRINT", "/PROJECT:" + project},
        {.environment = {{"QT_QPA_PLATFORM", "offscreen"},
                         {"HOME", dir.makeDir("home")},
                         {"XDG_CONFIG_HOME", dir.file("home")},
                         {"CUPS_SERVER", dir.file("no-cups-here")},
                         {"PRINTER", std::nullopt},
                         {"LPDEST", std::nullopt},
                         {"KAVOCFG2", dir.file("sample/config/")},
                         {"KAVODEB_LOG", dir.file("events.log")}},
         .workingFolder = work,
         .timeoutSeconds = kRunLimitSeconds});
    Ended ended;
    // A program that could not be started counts as not ended, just like one stopped at the time
    // limit.
    ended.ended = result.started && !result.timedOut;
    ended.status = result.status;
    ended.out = result.out;
    ended.errors = LinesOf(result.err);
    // The pages must be counted before the file is removed. The removal keeps a later run in the
    // same test from counting an old file; when there is none, it does nothing.
    if (fs::exists(PdfFile())) ended.pages = kvtest::PdfPageCount(PdfFile());
    fs::remove(PdfFile());
    return ended;
  }
  // What a run that printed writes on standard output: its file's path.
  std::string PdfFileSaid() const { return PdfFile() + "\n"; }

  kvtest::TempDir dir;
  std::string projectFolder;
  std::string work;
};

TEST_F(UnattendedRun, ARunThatPrintsEverythingEndsWithStatusZero) {
  REQUIRE_POPPLER();
  WriteThreeSheets(nullptr);
  // Fills the gap that the null argument left, so all three sheets are good.
  WriteFile("b.sch", GoodSheet());
  const Ended run = PrintRun(Project());
  ASSERT_TRUE(run.ended) << "the run waits";
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.pages, 3);
  // Standard output carries the path of the PDF file and nothing else; messages would show up in
  // run.errors.
  EXPECT_EQ(run.out, PdfFileSaid());
  // The prefix with its blank covers both "Not printed:" and "Not reached:".
  EXPECT_FALSE(AnyStartsWith(run.errors, "Not ")) << ::testing::PrintToString(run.errors);
}

TEST_F(UnattendedRun, AProjectThatGivesNothingToPrintEndsWithStatusOneAndSaysWhy) {
  struct Case {
    const char* what;
    std::string project;
    std::string line;
  };
  // Both groups exist but have no entries, so this project can be read and still gives nothing to
  // print. It serves the second case; the first names a file that is not there.
  WriteProject({{"Main", {}}, {"More", {}}});
  const Case cases[] = {
      {"a project path that does not exist", "/nonexistent/x.prg",
       "Nothing printed: the project /nonexistent/x.prg could not be read."},
      {"a project whose groups are empty", Project(), "Nothing printed: the project holds nothing to print."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ended run = PrintRun(c.project);
    ASSERT_TRUE(run.ended) << "the run waits";
    EXPECT_EQ(run.status, kv::kExitPrintIncomplete);
    EXPECT_TRUE(InOrder(run.errors, {c.line}));
  }
}

TEST_F(UnattendedRun, ASheetThatDoesNotOpenStopsTheRunWhichNamesWhatItDidNotPrint) {
  REQUIRE_POPPLER();
  struct Case {
    const char* what;
    bool written;
    std::vector<uint8_t> bytes;
  };
  // Of a version whose sheet is not read, a file opens only when what
  // follows its banner reads as an OLE part.
  const std::vector<uint8_t> olderWithItsOwnBody =
      kvtest::ByteWriter().banner({0x01, 0x04, 0x04, 0x02, 0x00}).u32(12).u16(0x1234).take();
  const Case cases[] = {
      {"missing", false, {}},
      {"garbage", true, kvtest::SheetOfVersion(0)},
      {"version 3", true, olderWithItsOwnBody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case wrote, without which "missing" would depend on its place in
    // the list.
    fs::remove(Sheet("b.sch"));
    WriteThreeSheets(c.written ? &c.bytes : nullptr);
    const Ended run = PrintRun(Project());
    ASSERT_TRUE(run.ended) << "the run waits";
    EXPECT_EQ(run.status, kv::kExitPrintIncomplete);
    // The one page is a.sch. The failure of b.sch ends the run, so c.sch is listed as not reached
    // although it is good.
    EXPECT_EQ(run.pages, 1);
    EXPECT_TRUE(InOrder(run.errors, {"Failed to open document.", "Abort Processing",
                                     "Not printed: " + Sheet("b.sch") + ": Failed to open document.",
                                     "Not reached: " + Sheet("c.sch"), "1 of 3 printed whole."}));
  }
}

TEST_F(UnattendedRun, ASheetOfAVersionThatIsNotReadPrintsEmptyAndIsNamed) {
  REQUIRE_POPPLER();
  // Unlike the files of the test before, these open, so the run goes on to c.sch. All three pages
  // come out, but the empty one is not whole: 2 of 3, and status 1.
  for (int version : {3, 5, 7}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const std::vector<uint8_t> second = kvtest::SheetOfVersion(version);
    WriteThreeSheets(&second);
    const Ended run = PrintRun(Project());
    ASSERT_TRUE(run.ended) << "the run waits";
    EXPECT_EQ(run.status, kv::kExitPrintIncomplete);
    EXPECT_EQ(run.pages, 3);
    EXPECT_TRUE(InOrder(run.errors, {"Printed incompletely: " + Sheet("b.sch") + ": " + kv::kFormatNotRead,
                                     "2 of 3 printed whole."}));
  }
}

TEST_F(UnattendedRun, AFirstSheetThatDoesNotOpenIsSaidAtTheProjectsOpeningAndInTheRun) {
  REQUIRE_POPPLER();
  WriteThreeSheets(nullptr);
  // Removes the sheet that is both the project's first entry and the first to be printed, so it is
  // met twice: when the project opens and again in the run.
  fs::remove(Sheet("a.sch"));
  WriteFile("b.sch", GoodSheet());
  const Ended run = PrintRun(Project());
  ASSERT_TRUE(run.ended) << "the run waits";
  EXPECT_EQ(run.status, kv::kExitPrintIncomplete);
  // Nothing was printed, so there is no PDF file and no path to write.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.pages, 0);
  EXPECT_TRUE(InOrder(run.errors, {"Unable to Open File", "Failed to open document.", "Abort Processing",
                                   "Not printed: " + Sheet("a.sch") + ": Failed to open document.",
                                   "Not reached: " + Sheet("b.sch"), "Not reached: " + Sheet("c.sch"),
                                   "0 of 3 printed whole."}));
}

TEST_F(UnattendedRun, ASheetPrintedWithSomethingLeftOutTakesTheQuestionsDefaultAndIsNamed) {
  REQUIRE_POPPLER();
  const kvtest::Record line = kvtest::LineRecord({.x2 = 500});
  struct Case {
    const char* what;
    std::vector<uint8_t> second;
    std::string question;
  };
  // Each case keeps one good line and adds one fault: a symbol with no library to find it in, or a
  // record whose stated length is one byte more than it has.
  const Case cases[] = {
      {"a missing library", SheetOf({line, kvtest::SymbolRecord({.name = "K1"})}),
       "Symbol ( K1 ) Not Found - Continue?"},
      {"a damaged element list", SheetOf({line, WithLength(line, static_cast<int32_t>(line.size()) + 1)}),
       "Errors in Display List - Correct?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteThreeSheets(&c.second);
    const Ended run = PrintRun(Project());
    ASSERT_TRUE(run.ended) << "the run waits";
    EXPECT_EQ(run.status, kv::kExitPrintIncomplete);
    EXPECT_EQ(run.pages, 3) << "the default answer goes on";
    // The question appears twice: at once with the answer taken, and at the end as the reason why
    // the sheet is incomplete.
    EXPECT_TRUE(InOrder(run.errors, {c.question + " [Yes]", "Printed incompletely: " + Sheet("b.sch") + ": " + c.question,
                                     "2 of 3 printed whole."}));
  }
}

TEST_F(UnattendedRun, ARunStartsNoProgramOfTheProjectAndHandsNoDocumentOut) {
  REQUIRE_POPPLER();
  // The marker program leaves a mark whenever it is started, so an empty list at the end shows
  // that nobody ran it.
  const kvtest::MarkerProgram marker = kvtest::WriteMarkerProgram(dir.makeDir("tools"));
  // Entries of both document kinds name the program, and one printed document names none. The
  // sheet comes last, so its page also shows that the documents did not stop the run.
  WriteProject({{"Plant",
                 {ProjectEntry("first doc.txt", "", "001", kv::kEntryDocument, marker.program),
                  ProjectEntry("list.pdf", "", "002", kv::kEntryPrintedDocument, marker.program),
                  ProjectEntry("notes.pdf", "", "003", kv::kEntryPrintedDocument), ProjectEntry("a.sch", "", "004")}}});
  WriteFile("first doc.txt", {'x'});
  WriteFile("list.pdf", {'x'});
  WriteFile("notes.pdf", {'x'});
  WriteFile("a.sch", GoodSheet());
  const Ended run = PrintRun(Project());
  ASSERT_TRUE(run.ended) << "the run waits";
  EXPECT_EQ(run.pages, 1);
  EXPECT_EQ(run.status, kv::kExitPrintIncomplete) << "the documents were not printed";
  // Four entries but a total of three: the plain document first doc.txt is not counted, the two
  // printed documents and the sheet are.
  EXPECT_TRUE(InOrder(run.errors, {"Not printed: " + Sheet("list.pdf") + ": " + kv::kDocumentNotHandedOut,
                                   "Not printed: " + Sheet("notes.pdf") + ": " + kv::kDocumentNotHandedOut,
                                   "1 of 3 printed whole."}));
  // In the log file a tab stands between an event's name and its text.
  const std::string events = kvtest::ReadFileBytes(dir.file("events.log"));
  EXPECT_EQ(events.find("Get Sheet:\t" + Sheet("first doc.txt")), std::string::npos) << "opening passes it by";
  EXPECT_NE(events.find("Get Sheet:\t" + Sheet("a.sch")), std::string::npos) << events;
  EXPECT_NE(events.find("Document Not Handed Out:\tlist.pdf"), std::string::npos);
  EXPECT_TRUE(marker.Marks().empty());
}

}  // namespace
