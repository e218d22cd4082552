// The program started with "/PRINT" and "/PROJECT:", as a user starts it,
// on a project of three sheets that each carry their own name as a text:
// to the default queue of the tests' own CUPS scheduler (every sheet a job
// of its own, each reaching the spool as its page), to a queue that refuses
// jobs and to a stopped one (status 1, the sheets and the reason on
// standard error), and without any queue (the project's PDF file, its path
// on standard output; a configured file that cannot be written: status 1).

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "cups_fixture.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/profile.h"
#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/pdf_probe.h"
#include "support/program_run.h"
#include "support/project_fixture.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSheets = {"first.sch", "second.sch", "third.sch"};

// A project folder with the sample configuration, the three sheets and a
// project listing them in one group, and a home of the program's own.
class PrintStart : public kvtest::CupsFixture {
 protected:
  void SetUp() override {
    CupsFixture::SetUp();
    if (IsSkipped()) return;
    kvsample::WriteSampleProject(project);
    for (const std::string& name : kSheets) {
      kvtest::SheetImage sheet;
      sheet.olePart = false;
      sheet.elements = {kvtest::TextRecord({.x = 5000, .y = 5000, .text = name})};
      sheet.build().writeTo(project + name);
    }
    kvtest::ProjectImage image;
    std::vector<kvtest::ProjectEntryRecord> entries;
    for (const std::string& name : kSheets) entries.push_back(kvtest::ProjectEntry(name, "", ""));
    image.groups = {{"Main", entries}};
    image.build().writeTo(project + "Plant.prg");
  }

  kvtest::ProgramResult Start(kvtest::EnvironmentChanges environment) const {
    environment.insert(environment.end(), {{"QT_QPA_PLATFORM", "offscreen"},
                                           {"KAVOCFG2", project + kvsample::kSampleConfigFolder + "/"},
                                           {"HOME", home.path()},
                                           {"XDG_CONFIG_HOME", home.file("config")},
                                           {"XDG_RUNTIME_DIR", std::nullopt},
                                           {"KAVODEB_LOG", std::nullopt}});
    kvtest::ProgramOptions options;
    options.environment = std::move(environment);
    options.workingFolder = work.path();
    return kvtest::RunProgram({KV_PROGRAM, "/PRINT", "/PROJECT:" + project + "Plant.prg"}, options);
  }
  kvtest::ProgramResult StartOnQueue(const std::string& queue) const {
    return Start({{"CUPS_SERVER", Server().Socket()}, {"PRINTER", queue}, {"LPDEST", std::nullopt}});
  }
  kvtest::ProgramResult StartWithoutCups() const {
    return Start({{"CUPS_SERVER", home.file("no-cups.sock")}, {"PRINTER", std::nullopt}, {"LPDEST", std::nullopt}});
  }
  // The sheets that standard error names as not printed, each with `reason`.
  static void ExpectEverySheetNamed(const std::string& err, const std::string& path, const std::string& reason) {
    for (const std::string& name : kSheets) {
      EXPECT_NE(err.find("Not printed: " + path + name + ": " + reason), std::string::npos) << err;
    }
  }

  kvtest::TempDir folder;
  const std::string project = folder.makeDir("plant") + "/";
  kvtest::TempDir home;
  kvtest::TempDir work;
};

TEST_F(PrintStart, EverySheetIsAJobOfItsOwnOnTheDefaultQueue) {
  REQUIRE_POPPLER();
  ASSERT_TRUE(Server().AddQueue("office"));
  const size_t before = Server().SpooledDocuments().size();
  const kvtest::ProgramResult run = StartOnQueue("office");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "") << "nothing was written to a file";
  const std::vector<std::string> documents = Server().SpooledDocuments();
  ASSERT_EQ(documents.size(), before + kSheets.size());
  for (size_t i = 0; i < kSheets.size(); ++i) {
    const std::vector<std::string> pages = kvtest::PdfPageTexts(documents[before + i]);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find(kSheets[i]), std::string::npos) << pages[0];
  }
}

TEST_F(PrintStart, AQueueThatRefusesJobsEndsTheRunWithStatusOneAndTheReason) {
  ASSERT_TRUE(Server().AddQueue("closed"));
  ASSERT_TRUE(Server().Run({"cupsreject", "closed"}));
  const size_t before = Server().SpooledDocuments().size();
  const kvtest::ProgramResult run = StartOnQueue("closed");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 1);
  ExpectEverySheetNamed(run.err, project, "Destination \"closed\" is not accepting jobs.");
  EXPECT_NE(run.err.find("0 of 3 printed whole."), std::string::npos) << run.err;
  EXPECT_EQ(Server().SpooledDocuments().size(), before);
}

TEST_F(PrintStart, AStoppedQueueEndsTheRunWithStatusOneAndTheReason) {
  ASSERT_TRUE(Server().AddQueue("jammed"));
  ASSERT_TRUE(Server().Run({"cupsdisable", "-r", "paper jam", "jammed"}));
  const kvtest::ProgramResult run = StartOnQueue("jammed");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 1);
  ExpectEverySheetNamed(run.err, project, "The printer \"jammed\" is stopped: paper jam.");
  std::string jobs;
  Server().Run({"lpstat", "-o", "jammed"}, &jobs);
  EXPECT_EQ(jobs, "") << "no job waits in the stopped queue";
}

TEST_F(PrintStart, WithoutAQueueTheProjectsPdfIsWrittenAndItsPathSaid) {
  REQUIRE_POPPLER();
  const kvtest::ProgramResult run = StartWithoutCups();
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string pdf = work.file("Plant.pdf");
  EXPECT_EQ(run.out, pdf + "\n");
  const std::vector<std::string> pages = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), kSheets.size());
  for (size_t i = 0; i < kSheets.size(); ++i) EXPECT_NE(pages[i].find(kSheets[i]), std::string::npos) << pages[i];
}

TEST_F(PrintStart, AConfiguredPdfFileThatCannotBeWrittenEndsTheRunWithStatusOneAndSaysWhy) {
  kvtest::ByteWriter().fill('x', 4).writeTo(work.file("plain file"));
  const std::string unwritable = work.file("plain file/plant.pdf");
  {
    fs::create_directories(home.file("config/Kavo"));
    kv::Profile profile(QString::fromStdString(home.file("config/Kavo/KavoView.ini")));
    profile.WriteString(kv::kPrintSection, kv::kPdfFileKey, unwritable);
    profile.Sync();
  }
  const kvtest::ProgramResult run = StartWithoutCups();
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  ExpectEverySheetNamed(run.err, project, "Cannot write " + unwritable);
}

}  // namespace
