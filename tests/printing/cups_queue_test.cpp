// Print jobs on a CUPS queue of the tests' own scheduler: a job the queue
// takes reaches its spool as the page that was drawn; a queue that refuses
// jobs, a stopped queue and a server that cannot be reached leave the job
// unprinted with the reason. The user's default queue, how the print
// dialog names a queue and what print setup offers come from CUPS too.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cups_fixture.h"
#include "platform/qt/application.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_info.h"
#include "platform/qt/print_job.h"
#include "support/pdf_probe.h"
#include "support/temp_dir.h"
#include "viewwindow/modal_answer.h"

namespace {

using kvtest::CupsFixture;

class CupsQueue : public CupsFixture {
 protected:
  void SetUp() override {
    CupsFixture::SetUp();
    if (IsSkipped()) return;
    queue = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(Server().AddQueue(queue));
  }
  void Choose(const std::string& name) {
    kv::ChooseCurrentPrinter({name, {}}, QPageSize(QPageSize::A4), QPageLayout::Landscape);
  }
  // One page with a text on the current printer.
  static kv::PrintOutcome PrintPage(const std::string& text) {
    kv::PrintJob job("Sheet1.sch");
    if (QPainter* page = job.Begin()) page->drawText(600, 600, QString::fromStdString(text));
    return job.Finish();
  }
  std::string Jobs() const {
    std::string out;
    Server().Run({"lpstat", "-W", "all", "-o", queue}, &out);
    return out;
  }

  std::string queue;
};

TEST_F(CupsQueue, AJobTheQueueTakesIsPrintedAndItsDocumentIsThePage) {
  REQUIRE_POPPLER();
  Choose(queue);
  const size_t before = Server().SpooledDocuments().size();
  const kv::PrintOutcome outcome = PrintPage("THE PAGE");
  EXPECT_TRUE(outcome.printed) << outcome.reason;
  const std::vector<std::string> documents = Server().SpooledDocuments();
  ASSERT_EQ(documents.size(), before + 1);
  const std::vector<std::string> pages = kvtest::PdfPageTexts(documents.back());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("THE PAGE"), std::string::npos) << pages[0];
  const std::vector<kvtest::PdfPageSize> sizes = kvtest::PdfPageSizes(documents.back());
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_GT(sizes[0].width, sizes[0].height) << "landscape";
  EXPECT_NE(Jobs().find(queue + "-"), std::string::npos);
}

TEST_F(CupsQueue, AQueueThatRefusesJobsLeavesTheJobUnprintedWithItsReason) {
  ASSERT_TRUE(Server().Run({"cupsreject", "-r", "closed for the test", queue}));
  Choose(queue);
  const size_t before = Server().SpooledDocuments().size();
  const kv::PrintOutcome outcome = PrintPage("REFUSED");
  EXPECT_FALSE(outcome.printed);
  EXPECT_NE(outcome.reason.find("not accepting jobs"), std::string::npos) << outcome.reason;
  EXPECT_EQ(Server().SpooledDocuments().size(), before);
}

// A stopped queue would keep the job waiting: none is sent.
TEST_F(CupsQueue, AStoppedQueueTakesNoJobAndSaysWhy) {
  ASSERT_TRUE(Server().Run({"cupsdisable", "-r", "paper jam", queue}));
  Choose(queue);
  const kv::PrintOutcome outcome = PrintPage("STOPPED");
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(outcome.reason, "The printer \"" + queue + "\" is stopped: paper jam.");
  EXPECT_EQ(Jobs().find(queue + "-"), std::string::npos) << Jobs();
}

TEST_F(CupsQueue, AnUnknownQueueAndAServerThatCannotBeReachedSayWhy) {
  Choose("no-such-queue");
  kv::PrintOutcome outcome = PrintPage("NOWHERE");
  EXPECT_FALSE(outcome.printed);
  EXPECT_FALSE(outcome.reason.empty());

  Choose(queue);
  kvtest::TempDir nowhere;
  PointAt(nowhere.file("cups.sock"));
  outcome = PrintPage("NOWHERE");
  EXPECT_FALSE(outcome.printed);
  EXPECT_NE(outcome.reason.find("Unable to connect to the print server " + nowhere.file("cups.sock")),
            std::string::npos)
      << outcome.reason;
}

// LPDEST, then PRINTER, then the server's default pick the queue, as for lp;
// a queue they name is taken even when the server cannot be asked, so that
// printing says why it fails instead of writing a file.
TEST_F(CupsQueue, TheUsersDefaultQueueIsTheCurrentPrinter) {
  ASSERT_TRUE(Server().AddQueue("other"));
  struct Case {
    const char* lpdest;
    const char* printer;
    bool serverDefault;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, false, ""},     {nullptr, nullptr, true, queue},   {nullptr, "other", true, "other"},
      {"other", nullptr, true, "other"}, {"other", "lp", false, "other"},   {nullptr, "lp", false, ""},
      {"gone/instance", nullptr, false, "gone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LPDEST ") + (c.lpdest ? c.lpdest : "-") + ", PRINTER " + (c.printer ? c.printer : "-"));
    if (c.serverDefault) {
      ASSERT_TRUE(Server().Run({"lpadmin", "-d", queue}));
    } else {
      ASSERT_TRUE(Server().Run({"lpadmin", "-x", queue}));
      ASSERT_TRUE(Server().AddQueue(queue));
    }
    c.lpdest ? ::setenv("LPDEST", c.lpdest, 1) : ::unsetenv("LPDEST");
    c.printer ? ::setenv("PRINTER", c.printer, 1) : ::unsetenv("PRINTER");
    kv::ResetCurrentPrinter();
    EXPECT_EQ(kv::CurrentPrinterChoice().queue, c.expected);
  }
}

// The print dialog shows where a queue prints, without the user name and
// password that a device may carry.
TEST_F(CupsQueue, ThePrintDialogNamesAQueueAndWhereItPrintsButNoPassword) {
  Choose(queue);
  EXPECT_EQ(kv::CurrentPrinterText("Sheet1.sch"), queue + " on file:///dev/null");
  ASSERT_TRUE(Server().Run({"lpadmin", "-p", "guarded", "-E", "-v", "ipp://printer:secret@192.0.2.1/ipp/print", "-m",
                            "raw"}));
  Choose("guarded");
  EXPECT_EQ(kv::CurrentPrinterText("Sheet1.sch"), "guarded on ipp://192.0.2.1:631/ipp/print");
}

// A printer description of a 600-dpi printer on A4 whose printable area
// leaves 18 points at the sides, 36 at the bottom and top.
constexpr const char* kPrinter600Dpi = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "KV600.PPD"
*Manufacturer: "Test"
*Product: "(Test)"
*ModelName: "Test 600"
*ShortNickName: "Test 600"
*NickName: "Test 600"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 DPI: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
)ppd";

// A printer is driven at its own resolution and within its own printable
// area, in the preview too (whose device is the current printer).
TEST_F(CupsQueue, AQueueIsDrivenAtItsOwnResolutionWithinItsPrintableArea) {
  kvtest::TempDir descriptions;
  const std::string ppd = descriptions.file("kv600.ppd");
  {
    QFile file(QString::fromStdString(ppd));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPrinter600Dpi);
  }
  ASSERT_TRUE(Server().Run({"lpadmin", "-p", "fine", "-E", "-v", "file:///dev/null", "-P", ppd}));
  kv::ChooseCurrentPrinter({"fine", {}}, QPageSize(QPageSize::A4), QPageLayout::Portrait);
  EXPECT_EQ(kv::CurrentPrinter().resolution(), 600);
  // 559 by 770 points, in tenths of a millimetre.
  const kv::Rect area = kv::PrintableArea(kv::CurrentPrinter());
  EXPECT_NEAR(area.right, 1972, 1);
  EXPECT_NEAR(area.bottom, -2716, 1);
  EXPECT_TRUE(PrintPage("FINE").printed);
}

TEST_F(CupsQueue, PrintSetupOffersEveryQueueAndAPdfFileAndMakesTheChosenQueueCurrent) {
  kv::Application app(QStringLiteral("kvtest"), QStringLiteral("print_setup"));
  QStringList offered;
  kvtest::ModalAnswers answers({[&](QWidget& d) {
    auto& printer = *d.findChild<QComboBox*>(QStringLiteral("printer"));
    for (int i = 0; i < printer.count(); ++i) offered << printer.itemData(i).toString();
    printer.setCurrentIndex(printer.findData(QString::fromStdString(queue)));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  }});
  app.OnFilePrintSetup();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_TRUE(offered.contains(QString::fromStdString(queue)));
  EXPECT_EQ(offered.back(), QString()) << "the PDF file comes last";
  EXPECT_EQ(kv::CurrentPrinterChoice().queue, queue);
  // A raw queue reports no resolution of its own.
  EXPECT_EQ(kv::CurrentPrinter().resolution(), kv::kHighResolutionDpi);
  EXPECT_EQ(kv::CurrentPrinter().outputFormat(), QPrinter::PdfFormat) << "jobs go through libcups, not Qt";
}

}  // namespace
