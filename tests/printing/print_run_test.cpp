// Print runs and jobs on a PDF-file printer: the file a print is named
// after, the run's one file with a page per job, each page laid out as the
// printer was for its job, and a file that appears whole only when the run
// ends.

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/application.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_job.h"
#include "platform/qt/print_run.h"
#include "support/pdf_probe.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The folder is declared before the application, so the application, whose profile lies in that
// folder, is destroyed first.
class PdfFilePrinter : public ::testing::Test {
 protected:
  void SetUp() override {
    app.SetProfile(std::make_unique<kv::Profile>(QString::fromStdString(folder.file("profile.ini"))));
  }
  // The chosen printer is kept outside the fixture, so without this reset the next test would
  // start with this one's file.
  void TearDown() override { kv::ResetCurrentPrinter(); }

  // The paper and orientation hold until the next call, so a test that wants another layout calls
  // this between two jobs.
  static void Choose(const std::string& file, QPageSize::PageSizeId paper = QPageSize::A4,
                     QPageLayout::Orientation orientation = QPageLayout::Landscape) {
    kv::ChooseCurrentPrinter({"", file}, QPageSize(paper), orientation);
  }
  // Begin() gives null when the page cannot be started. Finish() is called even then, because its
  // outcome carries the reason.
  static kv::PrintOutcome PrintPage(const std::string& text) {
    kv::PrintJob job(text);
    if (QPainter* page = job.Begin()) page->drawText(600, 600, QString::fromStdString(text));
    return job.Finish();
  }
  // Counts every entry of the folder, so a leftover temporary file shows up as one too many.
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()));
  }

  kvtest::TempDir folder;
  kv::Application app{QStringLiteral("kvtest"), QStringLiteral("print_run")};
};

TEST_F(PdfFilePrinter, APrintIsNamedAfterItsSheetOrProjectUnlessAFileIsSetOrChosen) {
  kv::ResetCurrentPrinter();
  ASSERT_TRUE(kv::CurrentPrinterChoice().IsPdfFile()) << "the tests run without a CUPS queue";
  const QDir here = QDir::current();
  struct Case {
    std::string name;
    QString file;
  };
  // The endings .sch and .PRG give way to .pdf and a folder in front is dropped, but ".01" stays:
  // Sheet1.01 becomes Sheet1.01.pdf and does not collide with the Sheet1.pdf of Sheet1.sch.
  const Case named[] = {{"Sheet1.sch", here.absoluteFilePath("Sheet1.pdf")},
                        {"PLANT.PRG", here.absoluteFilePath("PLANT.pdf")},
                        {"Sheet1.01", here.absoluteFilePath("Sheet1.01.pdf")},
                        {"C:\\plans\\Motor.sch", here.absoluteFilePath("Motor.pdf")},
                        {"notes", here.absoluteFilePath("notes.pdf")}};
  for (const Case& c : named) EXPECT_EQ(kv::PdfFileFor(c.name), c.file) << c.name;

  // From here each step outranks the one before: the configured file beats the print's name, and
  // the chosen file beats the configured one, which is still set. A relative configured path
  // counts from the current folder.
  app.WriteProfileString(kv::kPrintSection, kv::kPdfFileKey, "out/all.pdf");
  EXPECT_EQ(kv::PdfFileFor("Sheet1.sch"), here.absoluteFilePath("out/all.pdf"));
  Choose(folder.file("chosen.pdf"));
  EXPECT_EQ(kv::PdfFileFor("Sheet1.sch"), QString::fromStdString(folder.file("chosen.pdf")));
}

TEST_F(PdfFilePrinter, ARunWritesOneFileWithAPagePerJobEachLaidOutAsItsJobWas) {
  REQUIRE_POPPLER();
  const std::string pdf = folder.file("run.pdf");
  Choose(pdf);
  kv::PrintRun run("Plant.prg");
  EXPECT_TRUE(PrintPage("FIRST").printed);
  Choose(pdf, QPageSize::A3, QPageLayout::Portrait);
  EXPECT_TRUE(PrintPage("SECOND").printed);
  Choose(pdf, QPageSize::A4, QPageLayout::Landscape);
  EXPECT_TRUE(PrintPage("THIRD").printed);
  EXPECT_FALSE(fs::exists(pdf)) << "not before the run ends";
  const kv::PrintRun::Written written = run.Finish();
  EXPECT_TRUE(written.outcome.printed);
  EXPECT_EQ(written.file, QString::fromStdString(pdf));

  const std::vector<std::string> texts = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[0].find("FIRST"), std::string::npos);
  EXPECT_NE(texts[1].find("SECOND"), std::string::npos);
  EXPECT_NE(texts[2].find("THIRD"), std::string::npos);
  // A4 landscape and A3 portrait are both 297 mm wide (297 / 25.4 x 72 = 842 points), so only the
  // height, 595 against 1191, tells the second page from its neighbours.
  const std::vector<kvtest::PdfPageSize> sizes = kvtest::PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_NEAR(sizes[0].width, 842, 1);  // A4 landscape, in points
  EXPECT_NEAR(sizes[0].height, 595, 1);
  EXPECT_NEAR(sizes[1].width, 842, 1);  // A3 portrait
  EXPECT_NEAR(sizes[1].height, 1191, 1);
  EXPECT_NEAR(sizes[2].width, 842, 1);
  EXPECT_NEAR(sizes[2].height, 595, 1);
}

// An older file stays as it was until the run ends, then is replaced as a
// whole; no temporary file is left beside it.
TEST_F(PdfFilePrinter, TheRunsFileReplacesAnOlderOneOnlyWhenTheRunEnds) {
  REQUIRE_POPPLER();
  const std::string pdf = folder.file("run.pdf");
  Choose(pdf);
  // No run is open here, so this job ends its own file at once, and there are old bytes to compare
  // with.
  PrintPage("OLD");
  ASSERT_EQ(kvtest::PdfPageCount(pdf), 1);
  const std::string before = kvtest::ReadFileBytes(pdf);
  {
    // Finish() is not called: leaving the block ends the run and must put the file in place just
    // the same.
    kv::PrintRun run("Plant.prg");
    PrintPage("NEW ONE");
    PrintPage("NEW TWO");
    EXPECT_EQ(kvtest::ReadFileBytes(pdf), before);
  }
  EXPECT_EQ(kvtest::PdfPageCount(pdf), 2);
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(PdfFilePrinter, ARunThatPrintedNoPageWritesNoFile) {
  const std::string pdf = folder.file("run.pdf");
  Choose(pdf);
  // A run without pages still counts as printed; the empty file name is what tells a caller that
  // nothing was written.
  const kv::PrintRun::Written written = kv::PrintRun("Plant.prg").Finish();
  EXPECT_TRUE(written.outcome.printed);
  EXPECT_TRUE(written.file.isEmpty());
  EXPECT_EQ(FilesInFolder(), 0u);
}

// A file that cannot be made leaves every job unprinted, with the reason,
// and nothing behind.
TEST_F(PdfFilePrinter, AFileThatCannotBeWrittenLeavesEveryJobUnprintedAndNothingBehind) {
  // The folder "missing" is never made, so the file cannot be created in it.
  const std::string unwritable = folder.file("missing/run.pdf");
  Choose(unwritable);
  {
    kv::PrintRun run("Plant.prg");
    for (const char* text : {"ONE", "TWO"}) {
      const kv::PrintOutcome outcome = PrintPage(text);
      EXPECT_FALSE(outcome.printed);
      // rfind() with position 0 matches at the start only, so this checks the beginning of the
      // reason and leaves the system's own words after the colon open.
      EXPECT_EQ(outcome.reason.rfind("Cannot write " + unwritable + ": ", 0), 0u) << outcome.reason;
    }
    EXPECT_TRUE(run.Finish().file.isEmpty());
  }
  // The run has ended, so this job tries a file of its own and has to fail as well.
  EXPECT_FALSE(PrintPage("ALONE").printed);
  EXPECT_EQ(FilesInFolder(), 0u);
}

}  // namespace
