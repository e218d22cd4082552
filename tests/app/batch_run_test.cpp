// Batch runs over a project: which entries of a range are printed or handed
// out, in which order, what a run leaves open and current afterwards, and
// what stops or refuses it. Sheets print through a recording printer hook;
// print requests and the "/PRINT" run print through the sheet views into
// the PDF file of the current printer, read back with poppler.

#include <QApplication>
#include <QCoreApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_run.h"
#include "app/document_launch.h"
#include "app/kavo_doc_template.h"
#include "app/process_dialog.h"
#include "app/sch_app.h"
#include "app_fixture.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/command_chain.h"
#include "platform/qt/current_printer.h"
#include "support/byte_writer.h"
#include "support/element_fixture.h"
#include "support/pdf_probe.h"
#include "support/project_fixture.h"
#include "support/sheet_fixture.h"
#include "view/print/batch_print_hook.h"
#include "view/window/sch_view.h"
#include "viewwindow/modal_answer.h"

namespace {

namespace fs = std::filesystem;
using kvtest::AppFixture;
using kvtest::ProjectEntry;

// Operation passed to ProcessProject as its first argument. The first test also passes 1, which
// loads the same sheets but records no step.
constexpr int kPrint = 11;

// What each step of a run did, in order: "print G/E name" for a sheet
// printed while entry E of group G is current, "start name" for a document
// handed to another program (which a run never does).
std::vector<std::string> g_steps;
// What a sheet saw while it printed.
struct PrintMoment {
  // Value of kv::g_batchMode at the moment of printing: 1 while a run is on its way.
  int batchMode;
  int listLocks;  // the locks on the element list that the run holds
  std::string dialogLine0;
  std::string dialogLine1;
};
// Gets one entry for each RecordPrint call. A document handed to the desktop adds to g_steps but
// not here, so the indexes of the two lists can differ.
std::vector<PrintMoment> g_moments;

// Drops the folder, so that expected steps need not hold the temporary path. An empty path gives
// an empty name.
std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Searches the visible top-level widgets, because a run makes its own dialog and the tests hold no
// pointer to it. A null result therefore also shows that the dialog has gone after a run.
kv::CProcessDlg* ProgressDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = dynamic_cast<kv::CProcessDlg*>(widget); dialog && dialog->isVisible()) return dialog;
  }
  return nullptr;
}

kv::PrintOutcome RecordPrint(kv::DocumentView& view) {
  const kv::Document* document = view.GetDocument();
  g_steps.push_back("print " + std::to_string(kv::g_currentGroup) + "/" + std::to_string(kv::g_currentSheet) + " " +
                    FileName(document ? document->GetPathName() : ""));
  int locks = -1;
  if (auto* sheet = dynamic_cast<kv::CSchDoc*>(view.GetDocument()); sheet && sheet->Elements().Lock()) {
    locks = sheet->Elements().Unlock();
  }
  kv::CProcessDlg* dialog = ProgressDialog();
  g_moments.push_back({kv::g_batchMode, locks, dialog ? dialog->m_strLines[0] : "(no dialog)",
                       dialog ? dialog->m_strLines[1] : "(no dialog)"});
  return {};
}

void Click(QWidget& dialog, int32_t id) { kvtest::Control<QAbstractButton>(dialog, id).click(); }

// A sheet with a line and, when given, a text of its own.
std::vector<uint8_t> LoadableSheet(const std::string& text = {}) {
  kvtest::SheetImage sheet;
  sheet.olePart = false;
  sheet.elements = {kvtest::LineRecord({})};
  if (!text.empty()) sheet.elements.push_back(kvtest::TextRecord({.x = 5000, .y = 5000, .text = text}));
  return sheet.build().take();
}

// The current directory changed for one test, where a PDF named after what
// is printed lands.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

class BatchRun : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    g_steps.clear();
    g_moments.clear();
    kv::SetDocumentStarter([](const kv::DocumentLaunch& launch) {
      g_steps.push_back("start " + FileName(launch.file));
    });
    projectFolder = dir.makeDir("plant") + "/";
  }
  void TearDown() override {
    kv::SetDocumentStarter({});
    kv::SetSheetViewPrinter(nullptr);
    kv::ResetCurrentPrinter();
    AppFixture::TearDown();
  }

  // Each sheet carries its own name as a text.
  void WriteSheets(const std::vector<std::string>& names) {
    for (const std::string& name : names) kvtest::ByteWriter().bytes(LoadableSheet(name)).writeTo(projectFolder + name);
  }
  static void ChoosePdfFile(const std::string& path) {
    kv::ChooseCurrentPrinter({"", path}, QPageSize(QPageSize::A4), QPageLayout::Landscape);
  }
  void RequestCurrentGroupPrint(const std::string& copies);
  // The project opened as the command line does, with the recording printer
  // in place afterwards.
  bool StartOnProject(const std::vector<kvtest::ProjectGroupRecord>& groups, uint16_t currentGroup,
                      std::vector<std::string> extra = {}) {
    kvtest::ProjectImage project;
    project.groups = groups;
    project.currentGroup = currentGroup;
    project.build().writeTo(projectFolder + "Plant.prg");
    extra.push_back("/PROJECT:" + projectFolder + "Plant.prg");
    const bool run = Start(extra);
    kv::SetSheetViewPrinter(&RecordPrint);
    g_steps.clear();
    return run;
  }
  void Flush() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    for (kv::Document* document : app->m_pSheetTemplate->Documents()) {
      names.push_back(document->GetPathName().empty() ? "(untitled)" : FileName(document->GetPathName()));
    }
    return names;
  }
  void MakeCurrent(uint16_t group, int32_t entry) {
    kv::g_currentGroup = group;
    kv::g_currentSheet = entry;
  }

  std::string projectFolder;
};

using Steps = std::vector<std::string>;

// Two groups with checked and unchecked sheets and documents of every type.
const std::vector<kvtest::ProjectGroupRecord> kMixedProject = {
    {"Main",
     {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002", kv::kEntrySheet, "", {0}),
      ProjectEntry("list.pdf", "", "003", kv::kEntryPrintedDocument),
      ProjectEntry("notes.txt", "", "004", kv::kEntryDocument)}},
    {"Controls",
     {ProjectEntry("c.sch", "", "005", kv::kEntrySheet, "", {0}), ProjectEntry("d.sch", "", "006"),
      ProjectEntry("wiring.pdf", "", "007", kv::kEntryPrintedDocument, "", {0}),
      ProjectEntry("odd.sch", "", "008", 0x11)}},
};

TEST_F(BatchRun, EachRangeWalksItsEntriesInProjectOrderAndRestoresTheCurrentSheet) {
  WriteSheets({"a.sch", "b.sch", "c.sch", "d.sch", "odd.sch"});
  ASSERT_TRUE(StartOnProject(kMixedProject, 1));
  Flush();
  ASSERT_EQ(SheetNames(), Steps{"c.sch"});

  // Printable documents are walked at their place but handed to nothing.
  struct Case {
    int range;
    Steps steps;
    Steps notHandedOut;
  };
  const Case cases[] = {
      {1, {"print 0/0 a.sch", "print 1/1 d.sch"}, {"list.pdf"}},
      // The current group, although every printed sheet becomes current.
      {2, {"print 1/0 c.sch", "print 1/1 d.sch"}, {"wiring.pdf"}},
      {3, {"print 0/0 a.sch", "print 0/1 b.sch", "print 1/0 c.sch", "print 1/1 d.sch"}, {"list.pdf", "wiring.pdf"}},
      {0, {}, {}},
      {4, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("range " + std::to_string(c.range));
    g_steps.clear();
    g_moments.clear();
    MakeCurrent(1, 1);
    const kv::BatchOutcome outcome = app->ProcessProject(kPrint, c.range);
    Flush();
    EXPECT_EQ(g_steps, c.steps);
    Steps printed;
    for (const std::string& path : outcome.printed) printed.push_back(FileName(path));
    Steps notHandedOut;
    for (const kv::BatchOutcome::Miss& miss : outcome.unprinted) {
      notHandedOut.push_back(FileName(miss.path));
      EXPECT_EQ(miss.reason, kv::kDocumentNotHandedOut);
    }
    EXPECT_EQ(printed.size(), c.steps.size());
    EXPECT_EQ(notHandedOut, c.notHandedOut);
    for (const PrintMoment& moment : g_moments) EXPECT_EQ(moment.batchMode, 1);
    EXPECT_EQ(kv::g_batchMode, 0);
    EXPECT_EQ(kv::g_currentGroup, 1);
    EXPECT_EQ(kv::g_currentSheet, 1);
    EXPECT_EQ(SheetNames(), Steps{"d.sch"}) << "the current sheet is opened again";
    EXPECT_EQ(ProgressDialog(), nullptr);
  }
  EXPECT_TRUE(prompter.texts.empty());

  // Another operation opens and closes the four sheets (and the current
  // one again) and hands nothing out.
  g_steps.clear();
  const size_t loadsBefore = EventsNamed("Load Sheet").size();
  app->ProcessProject(1, 3);
  EXPECT_EQ(g_steps, Steps{});
  EXPECT_EQ(EventsNamed("Load Sheet").size(), loadsBefore + 5);
}

// With every mark at 0 the run has nothing to print, yet it still saves all, closes the sheet of
// the current entry and loads it again.
TEST_F(BatchRun, TheTreesCheckMarksDecideAndNothingCheckedPrintsNothing) {
  WriteSheets({"a.sch", "b.sch"});
  ASSERT_TRUE(StartOnProject({{"Main",
                               {ProjectEntry("a.sch", "", "001", kv::kEntrySheet, "", {0}),
                                ProjectEntry("b.sch", "", "002", kv::kEntrySheet, "", {0})}}},
                             0));
  // An untitled sheet stays open through the run; the sheet of the first
  // entry is closed and opened again from its file.
  app->OnFileNew();
  Flush();
  ASSERT_EQ(SheetNames(), (Steps{"a.sch", "(untitled)"}));
  // Kept only to compare addresses. The run closes this document, so the pointer must not be
  // followed afterwards.
  kv::Document* before = app->m_pSheetTemplate->Documents().front();
  const size_t loadsBefore = EventsNamed("Load Sheet").size();
  MakeCurrent(0, 0);  // the new sheet made no entry current

  app->ProcessProject(kPrint, 1);
  Flush();
  EXPECT_TRUE(g_steps.empty());
  EXPECT_EQ(SheetNames(), (Steps{"(untitled)", "a.sch"}));
  EXPECT_NE(app->m_pSheetTemplate->Documents().back(), before);
  EXPECT_EQ(EventsNamed("Load Sheet").size(), loadsBefore + 1);
  EXPECT_EQ(EventsNamed("Save All").size(), 1u);
  EXPECT_TRUE(prompter.texts.empty());
}

// Range 2 depends on the current group and is refused when that group is empty. Ranges 1 and 3
// walk all groups, so the empty one merely adds no steps.
TEST_F(BatchRun, AnEmptyCurrentGroupRefusesOnlyTheRunOverThatGroup) {
  WriteSheets({"a.sch", "b.sch"});
  ASSERT_TRUE(StartOnProject({{"Empty", {}}, {"Full", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}}},
                             0));
  app->OnFileNew();
  Flush();
  // Entry 0 of the second group is made current just long enough for GetSheet to open a.sch. Then
  // the empty group becomes current with no entry, while a.sch stays open.
  MakeCurrent(1, 0);
  app->GetSheet(0, 0);
  Flush();
  MakeCurrent(0, -1);
  ASSERT_EQ(SheetNames(), (Steps{"(untitled)", "a.sch"}));

  // The refusal comes before Save All and before any sheet is closed, so the open sheets keep
  // their order.
  app->ProcessProject(kPrint, 2);
  EXPECT_EQ(prompter.texts, Steps{"Project Not Set or Invalid"});
  EXPECT_EQ(SheetNames(), (Steps{"(untitled)", "a.sch"})) << "nothing is closed";
  EXPECT_TRUE(EventsNamed("Save All").empty());

  for (int range : {1, 3}) {
    g_steps.clear();
    app->ProcessProject(kPrint, range);
    Flush();
    EXPECT_EQ(g_steps, (Steps{"print 1/0 a.sch", "print 1/1 b.sch"})) << "range " << range;
    EXPECT_EQ(kv::g_currentGroup, 0);
    EXPECT_EQ(kv::g_currentSheet, -1);
    EXPECT_EQ(SheetNames(), Steps{"(untitled)"}) << "no current entry: nothing opened again";
  }
  // The single text is the one from the refused range 2; the other two runs added none.
  EXPECT_EQ(prompter.texts.size(), 1u);
}

// A missing project gives the same message as an empty current group and likewise stops before
// Save All.
TEST_F(BatchRun, WithoutAProjectNothingRuns) {
  ASSERT_TRUE(Start());
  app->ProcessProject(kPrint, 3);
  EXPECT_EQ(prompter.texts, Steps{"Project Not Set or Invalid"});
  EXPECT_TRUE(EventsNamed("Save All").empty());
}

TEST_F(BatchRun, ASheetThatDoesNotLoadStopsTheRunAndTheStateIsRestored) {
  WriteSheets({"a.sch", "c.sch"});
  kvtest::ByteWriter().fill('x', 50).u32(3).writeTo(projectFolder + "broken.sch");
  ASSERT_TRUE(StartOnProject({{"Main",
                               {ProjectEntry("a.sch", "", "001"), ProjectEntry("broken.sch", "", "002"),
                                ProjectEntry("c.sch", "", "003")}},
                              {"More", {ProjectEntry("list.pdf", "", "004", kv::kEntryPrintedDocument)}}},
                             0));
  prompter.texts.clear();
  const kv::BatchOutcome outcome = app->ProcessProject(kPrint, 3);
  Flush();
  EXPECT_EQ(g_steps, Steps{"print 0/0 a.sch"});
  EXPECT_EQ(prompter.texts, (Steps{kv::kDocumentOpenFailed, "Abort Processing"}));
  EXPECT_EQ(kv::DescribeShortfall(outcome),
            (Steps{"Not printed: " + projectFolder + "broken.sch: Failed to open document.",
                   "Not reached: " + projectFolder + "c.sch", "Not reached: " + projectFolder + "list.pdf",
                   "1 of 4 printed whole."}));
  EXPECT_EQ(kv::g_batchMode, 0);
  EXPECT_EQ(kv::g_currentGroup, 0);
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_EQ(SheetNames(), Steps{"a.sch"});
  EXPECT_EQ(ProgressDialog(), nullptr);
}

TEST_F(BatchRun, ARunHandsNoDocumentToAnotherProgramAndDoesNotOpenItAgain) {
  WriteSheets({"a.sch"});
  ASSERT_TRUE(StartOnProject({{"Docs",
                               {ProjectEntry("list.pdf", "", "001", kv::kEntryPrintedDocument),
                                ProjectEntry("plan.pdf", "", "002", kv::kEntryPrintedDocument, "viewer"),
                                ProjectEntry("notes.txt", "", "003", kv::kEntryDocument), ProjectEntry("a.sch", "", "004")}}},
                             0));
  ASSERT_EQ(g_steps, Steps{});
  MakeCurrent(0, 0);
  app->ProcessProject(kPrint, 3);
  Flush();
  EXPECT_EQ(g_steps, (Steps{"print 0/3 a.sch"}));
  EXPECT_EQ(EventsNamed("Document Not Handed Out:"),
            (Steps{"Document Not Handed Out:|list.pdf", "Document Not Handed Out:|plan.pdf"}));
  EXPECT_EQ(kv::g_currentSheet, 0);
  EXPECT_TRUE(SheetNames().empty()) << "a document entry is not opened as a sheet";
  EXPECT_TRUE(prompter.texts.empty());
}

// What the screen shows of the progress dialog's three lines while each
// sheet prints: the pixels of the screen, as the window system has them.
std::vector<std::array<QImage, kv::CProcessDlg::kLineCount>> g_linesOnScreen;

kv::PrintOutcome LookAtTheProgressDialog(kv::DocumentView&) {
  std::array<QImage, kv::CProcessDlg::kLineCount> seen;
  if (kv::CProcessDlg* dialog = ProgressDialog()) {
    const int32_t lines[] = {kv::IDC_PROCESS_LINE_0, kv::IDC_PROCESS_LINE_1, kv::IDC_PROCESS_LINE_2};
    for (size_t i = 0; i < seen.size(); ++i) {
      const QWidget* line = dialog->Item(lines[i]);
      const QRect area(line->mapToGlobal(QPoint(0, 0)), line->size());
      seen[i] = dialog->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    }
  }
  g_linesOnScreen.push_back(seen);
  return {};
}

// Pixels darker and lighter than the dialog's light grey background.
struct Shades {
  int dark = 0, light = 0, all = 0;
};

Shades ShadesOf(const QImage& image) {
  Shades shades;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(image.pixel(x, y));
      shades.dark += grey < 100 ? 1 : 0;
      shades.light += grey > 170 ? 1 : 0;
      ++shades.all;
    }
  }
  return shades;
}

// Dark text on the light background, not an unpainted hole.
bool ShowsText(const QImage& image) {
  const Shades shades = ShadesOf(image);
  return shades.dark > 20 && shades.light * 2 > shades.all;
}

bool ShowsBackgroundOnly(const QImage& image) {
  const Shades shades = ShadesOf(image);
  return shades.all > 0 && shades.light == shades.all;
}

// The run keeps no event loop going, yet its dialog is on the screen with
// its lines, the second one changing from sheet to sheet.
TEST_F(BatchRun, TheProgressDialogIsOnTheScreenWithItsLinesWhileTheSheetsPrint) {
  WriteSheets({"a.sch", "b.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}}}, 0));
  Flush();
  g_linesOnScreen.clear();
  kv::SetSheetViewPrinter(&LookAtTheProgressDialog);
  app->ProcessProject(kPrint, kv::kRangeWholeProject);
  ASSERT_EQ(g_linesOnScreen.size(), 2u);
  for (const auto& seen : g_linesOnScreen) {
    ASSERT_FALSE(seen[0].isNull()) << "the dialog is there";
    EXPECT_TRUE(ShowsText(seen[0])) << "its first line is on the screen";
    EXPECT_TRUE(ShowsText(seen[1])) << "and the path of the sheet";
    EXPECT_TRUE(ShowsBackgroundOnly(seen[2])) << "the third line is empty";
  }
  EXPECT_NE(g_linesOnScreen[0][1], g_linesOnScreen[1][1]) << "the path changed on the screen";
}

TEST_F(BatchRun, TheProgressDialogShowsThePathOfEachSheetAndCannotBeClosed) {
  WriteSheets({"a.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("a.sch", "", "001")}}}, 0));
  // As the sheet view's print request starts it.
  kv::BatchRunner run = kv::CurrentBatchRunner();
  ASSERT_NE(run, nullptr);
  run(kPrint, 1, kv::kRangeCurrentGroup);
  ASSERT_EQ(g_moments.size(), 1u);
  EXPECT_EQ(g_moments[0].dialogLine0, "Printing the project");
  EXPECT_EQ(g_moments[0].dialogLine1, projectFolder + "a.sch");
  EXPECT_EQ(g_moments[0].listLocks, 1) << "the printout locks the list inside the run's own lock";

  kv::CProcessDlg dialog;
  ASSERT_TRUE(dialog.Create());
  dialog.SetLineId(0, kv::IDS_PROCESS_FIRST_LINE);
  dialog.SetLine(2, "third");
  dialog.SetLine(3, "beyond");
  dialog.SetLine(-1, "before");
  EXPECT_EQ(dialog.m_strLines[0], "Printing the project");
  EXPECT_EQ(dialog.m_strLines[2], "third");
  EXPECT_EQ(dialog.GetItemText(kv::IDC_PROCESS_LINE_2), "third");
  // QDialog calls reject() for the Escape key, and close() returns false when the close event is
  // ignored. The dialog has to withstand both, so that only the run takes it down.
  dialog.reject();
  EXPECT_FALSE(dialog.close());
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(BatchRun, WithoutTheLanguageModuleTheDialogsFirstLineIsEmpty) {
  // SetUp has already laid out a full program folder, so it is laid out again without the module,
  // and this must happen before Start. The first line is a text from the module and turns empty;
  // the second is the sheet's path and does not depend on it.
  Prepare(kvtest::ProgramFolder{.languageModule = false});
  WriteSheets({"a.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("a.sch", "", "001")}}}, 0));
  app->ProcessProject(kPrint, 3);
  ASSERT_EQ(g_moments.size(), 1u);
  EXPECT_EQ(g_moments[0].dialogLine0, "");
  EXPECT_EQ(g_moments[0].dialogLine1, projectFolder + "a.sch");
}

// A print request for the current group, with its copies, from the open sheet's view.
void BatchRun::RequestCurrentGroupPrint(const std::string& copies) {
  // Needs an open sheet whose first view is a CSchView. The caller also chooses the sheet printer
  // and the current printer beforehand, because the whole run takes place inside this call.
  auto* view = dynamic_cast<kv::CSchView*>(app->m_pSheetTemplate->Documents().front()->Views().front());
  ASSERT_NE(view, nullptr);
  // The answers are used in the order in which the dialogs appear: first the print dialog with its
  // copies, then the selection of the range. Unanswered() being 0 later proves that both came up.
  kvtest::ModalAnswers answers({[copies](QWidget& d) {
                                  const QString text = QString::fromStdString(copies);
                                  kvtest::Control<QLineEdit>(d, kv::IDC_PRINT_COPIES).setText(text);
                                  Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                                  Click(d, kv::IDC_OK);
                                },
                                [](QWidget& d) {
                                  Click(d, kv::IDC_SELECT_CURRENT_GROUP);
                                  Click(d, kv::IDC_OK);
                                }});
  // The run closes the very view that the command is routed from, so the plain pointer must not be
  // used after the call. The QPointer turns null once the view is destroyed, which needs the Flush
  // in between.
  const QPointer<kv::CSchView> asked(view);
  kv::RouteCommandFrom(view, kv::ID_FILE_PRINT);
  Flush();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_TRUE(asked.isNull()) << "the run closed the sheet that asked for it";
}

TEST_F(BatchRun, APrintRequestForTheCurrentGroupPrintsEachSheetInTheCopiesAsked) {
  REQUIRE_POPPLER();
  WriteSheets({"a.sch", "b.sch", "c.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}},
                              {"More", {ProjectEntry("c.sch", "", "003")}}},
                             0));
  Flush();
  kv::SetSheetViewPrinter(&kv::PrintThroughSheetView);
  const std::string pdf = dir.file("out.pdf");
  ChoosePdfFile(pdf);
  ASSERT_EQ(app->m_pSheetTemplate->Documents().size(), 1u);

  RequestCurrentGroupPrint("2");
  const std::vector<std::string> pages = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 4u) << "two sheets, two copies each, one file";
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(pages[i].find(i < 2 ? "a.sch" : "b.sch"), std::string::npos) << "page " << i + 1 << ": " << pages[i];
  }
  EXPECT_EQ(kv::g_printDirect, 0);
  EXPECT_EQ(kv::g_printCopies, 1);
  EXPECT_EQ(kv::g_batchMode, 0);
  EXPECT_EQ(SheetNames(), Steps{"a.sch"});
  EXPECT_TRUE(prompter.texts.empty());
}

TEST_F(BatchRun, APrintRequestWhosePrinterRefusesTheJobSaysSoOnceAfterTheRun) {
  WriteSheets({"a.sch", "b.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}}}, 0));
  Flush();
  kv::SetSheetViewPrinter(&kv::PrintThroughSheetView);
  ChoosePdfFile(dir.file("no such folder/out.pdf"));

  RequestCurrentGroupPrint("2");
  EXPECT_EQ(prompter.texts, Steps{"Failed to start print job."});
  EXPECT_EQ(SheetNames(), Steps{"a.sch"});
}

// Without a CUPS queue a print start writes the project's PDF in the
// current folder, a page for every sheet, and says where.
TEST_F(BatchRun, APrintStartWithoutAQueueWritesTheProjectsPdfAndSaysItsPath) {
  REQUIRE_POPPLER();
  WriteSheets({"a.sch", "b.sch"});
  kvtest::ProjectImage project;
  project.groups = {{"Main", {ProjectEntry("a.sch", "", "001")}},
                    {"More", {ProjectEntry("b.sch", "", "002", kv::kEntrySheet, "", {0})}}};
  project.build().writeTo(projectFolder + "Plant.prg");
  const std::string out = dir.makeDir("out");
  InFolder here(out);
  ASSERT_TRUE(kv::CurrentPrinterChoice().IsPdfFile()) << "the tests run without a CUPS queue";

  testing::internal::CaptureStdout();
  const bool run = Start({"/PRINT", "/PROJECT:" + projectFolder + "Plant.prg"});
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(run);
  EXPECT_EQ(kv::g_batchMode, 1);
  EXPECT_EQ(kv::g_printDirect, 1);
  EXPECT_TRUE(kvtest::InOrder(Events(), {"Get Sheet:", "Save All", "Load Sheet", "Load Sheet", "Load Sheet"}));
  const std::string pdf = out + "/Plant.pdf";
  EXPECT_EQ(said, pdf + "\n");
  const std::vector<std::string> pages = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u) << "unchecked sheets too";
  EXPECT_NE(pages[0].find("a.sch"), std::string::npos);
  EXPECT_NE(pages[1].find("b.sch"), std::string::npos);
  EXPECT_EQ(SheetNames(), Steps{"a.sch"});
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(Stop(), 0);
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1) << "no temporary file is left";
}

// Whether the run's file was there after each sheet printed.
std::string g_runPdf;
std::vector<bool> g_fileSeenWhilePrinting;

kv::PrintOutcome PrintAndLookForTheFile(kv::DocumentView& view) {
  kv::PrintOutcome outcome = kv::PrintThroughSheetView(view);
  g_fileSeenWhilePrinting.push_back(fs::exists(g_runPdf));
  return outcome;
}

// A batch run to a PDF file: one page per printed sheet in the run's
// order, each with its own text, and only once the run has ended.
TEST_F(BatchRun, ARunToAPdfFileWritesOnePagePerSheetInTheRunsOrder) {
  REQUIRE_POPPLER();
  WriteSheets({"c.sch", "a.sch", "b.sch"});
  ASSERT_TRUE(StartOnProject({{"Main", {ProjectEntry("c.sch", "", "001"), ProjectEntry("a.sch", "", "002")}},
                              {"More", {ProjectEntry("b.sch", "", "003")}}},
                             0));
  kv::SetSheetViewPrinter(&PrintAndLookForTheFile);
  const std::string pdf = dir.file("run.pdf");
  g_runPdf = pdf;
  ChoosePdfFile(pdf);
  kv::g_printDirect = 1;
  const kv::BatchOutcome report = app->ProcessProject(kPrint, kv::kRangeWholeProject);
  kv::g_printDirect = 0;
  EXPECT_EQ(g_fileSeenWhilePrinting, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(report.PrintedEverything());
  EXPECT_EQ(report.pdfFile, pdf);
  const std::vector<std::string> pages = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_NE(pages[0].find("c.sch"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("a.sch"), std::string::npos) << pages[1];
  EXPECT_NE(pages[2].find("b.sch"), std::string::npos) << pages[2];
}

// A run that stops on a sheet that does not open keeps the pages printed
// before it, in a whole file.
TEST_F(BatchRun, ARunStoppedByASheetThatDoesNotOpenKeepsThePagesPrintedBeforeIt) {
  REQUIRE_POPPLER();
  WriteSheets({"a.sch", "c.sch"});
  ASSERT_TRUE(StartOnProject({{"Main",
                               {ProjectEntry("a.sch", "", "001"), ProjectEntry("missing.sch", "", "002"),
                                ProjectEntry("c.sch", "", "003")}}},
                             0));
  kv::SetSheetViewPrinter(&kv::PrintThroughSheetView);
  const std::string pdf = dir.file("run.pdf");
  ChoosePdfFile(pdf);
  prompter.texts.clear();
  kv::g_printDirect = 1;
  const kv::BatchOutcome report = app->ProcessProject(kPrint, kv::kRangeWholeProject);
  kv::g_printDirect = 0;
  EXPECT_EQ(prompter.texts.back(), "Abort Processing");
  EXPECT_EQ(report.pdfFile, pdf);
  const std::vector<std::string> pages = kvtest::PdfPageTexts(pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NE(pages[0].find("a.sch"), std::string::npos);
}

// Nobody watches a print start: what it could not print makes it end with
// a failure status instead of a dialog.
TEST_F(BatchRun, APrintStartThatCannotPrintEndsWithAFailureStatus) {
  WriteSheets({"a.sch", "b.sch"});
  kvtest::ProjectImage project;
  project.groups = {{"Main", {ProjectEntry("a.sch", "", "001"), ProjectEntry("b.sch", "", "002")}}};
  project.build().writeTo(projectFolder + "Plant.prg");
  const std::vector<std::string> start = {"/PRINT", "/PROJECT:" + projectFolder + "Plant.prg"};

  const std::string unwritable = dir.file("no such folder/out.pdf");
  ChoosePdfFile(unwritable);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Start(start));
  const std::string said = testing::internal::GetCapturedStderr();
  for (const std::string sheet : {"a.sch", "b.sch"}) {
    EXPECT_NE(said.find("Not printed: " + projectFolder + sheet + ": Cannot write " + unwritable), std::string::npos)
        << said;
  }
  EXPECT_TRUE(prompter.texts.empty());
  EXPECT_EQ(Stop(), kv::kExitPrintIncomplete);
}

TEST_F(BatchRun, APrintStartWhoseStartUpFailsEndsWithAFailureStatus) {
  Prepare(kvtest::ProgramFolder{.logoLibrary = false});
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(Start({"/PRINT", "/PROJECT:" + projectFolder + "Plant.prg"}));
  EXPECT_EQ(Stop(), kv::kExitPrintIncomplete);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Nothing printed: the program did not start.\n");
  EXPECT_EQ(prompter.texts, Steps{"Startup Failed"});
}

// The profile's PDF file is where a print start without a queue writes;
// one that cannot be written ends the run with a failure and says why.
TEST_F(BatchRun, APrintStartWhoseConfiguredPdfFileCannotBeWrittenFailsAndSaysWhy) {
  WriteSheets({"a.sch"});
  kvtest::ProjectImage project;
  project.groups = {{"Main", {ProjectEntry("a.sch", "", "001")}}};
  project.build().writeTo(projectFolder + "Plant.prg");
  kvtest::ByteWriter().fill('x', 4).writeTo(dir.file("plain file"));
  // Not even root writes below a plain file.
  const std::string unwritable = dir.file("plain file/out.pdf");
  {
    kv::Profile settings(QString::fromStdString(profilePath()));
    settings.WriteString(kv::kPrintSection, kv::kPdfFileKey, unwritable);
    settings.Sync();
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Start({"/PRINT", "/PROJECT:" + projectFolder + "Plant.prg"}));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("Cannot write " + unwritable), std::string::npos) << said;
  EXPECT_EQ(Stop(), kv::kExitPrintIncomplete);
  EXPECT_FALSE(fs::exists(unwritable));
}

}  // namespace
