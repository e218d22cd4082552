// Printing a sheet from its window: the print dialog in place of the
// system's, the settings it stores, a batch run for more than the current
// sheet, direct printing, the preview, and the page on a PDF printer.

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "data/batch_state.h"
#include "data/config_files.h"
#include "data/config_tables.h"
#include "data/configuration_reload.h"
#include "data/library_store.h"
#include "data/project.h"
#include "framework/framework_fixture.h"
#include "sample_sheet_fixture.h"
#include "modal_answer.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/command_chain.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_info.h"
#include "platform/qt/qpainter_dc.h"
#include "support/counting_printer.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/batch_print_hook.h"
#include "view/window/sch_view.h"

namespace {

using kvtest::ModalAnswers;

using kvtest::Control;

// click() acts like a user's press, so on a check box it flips the state rather than setting it;
// the result depends on what the dialog showed before.
void Click(QWidget& dialog, int32_t id) { Control<QAbstractButton>(dialog, id).click(); }

// Replaces the whole content of the field, so whatever the dialog had filled in need not be
// cleared first.
void SetText(QWidget& dialog, int32_t id, const char* text) { Control<QLineEdit>(dialog, id).setText(text); }

// One call of the batch runner: its three arguments, and the direct flag and copy count as they
// stood during the call.
struct BatchCall {
  int operation = 0, argument = 0, range = 0, direct = 0, copies = 0;
};
// Not reset between tests, so a test must check g_batchCalls before it trusts these values.
BatchCall g_lastBatch;
int g_batchCalls = 0;

// Stands in for the batch run. It copies g_printDirect and g_printCopies at once, because by the
// time OnFilePrint returns they are back at 0 and 1 and could no longer be checked.
void RecordBatch(int operation, int argument, int range) {
  g_lastBatch = {operation, argument, range, kv::g_printDirect, kv::g_printCopies};
  ++g_batchCalls;
}

// A run that closes the sheet whose print request started it, as a batch
// run closes every sheet document.
kv::CSchDoc* g_documentToClose = nullptr;

// The deletes are flushed inside the call, so the view is gone while the print request that
// started the run is still on the stack.
void CloseSheetDuringBatch(int, int, int) {
  if (g_documentToClose) g_documentToClose->OnCloseDocument();
  kvtest::FlushDeletes();
  ++g_batchCalls;
}

class SheetPrint : public ::testing::Test {
 protected:
  // The template must be added before the sheet is opened, and batch mode cleared before that too,
  // since a view opened in batch mode starts minimised. A fatal assertion here makes gtest skip
  // the test body, so the tests use `view` without checking it.
  void SetUp() override {
    kvtest::WriteAndLoadSample(folder.path());
    kv::ResetBatchMode();
    ASSERT_TRUE(frame.exposed);
    kvtest::AddSheetViewTemplate(frame);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    // The printer is a member of this fixture and the code under test gets only its address, so
    // TearDown has to take it back.
    kv::SetCurrentPrinterForTesting(&printer);
    kv::SetBatchRunner(&RecordBatch);
    g_batchCalls = 0;
    kv::CSchView* opened = nullptr;
    kv::Document* document = frame.app.OpenDocumentFile(folder.file("Sheet1.sch"));
    if (document && !document->Views().empty()) opened = dynamic_cast<kv::CSchView*>(document->Views().front());
    ASSERT_NE(opened, nullptr);
    view = opened;
  }
  // Takes the runner and the printer out of the globals first: the printer dies with the fixture,
  // and a pointer left behind would dangle. The batch reset keeps flags such as g_printDirect,
  // which some tests leave at 1, from reaching the next test.
  void TearDown() override {
    kv::SetBatchRunner(nullptr);
    kv::SetCurrentPrinterForTesting(nullptr);
    kv::ReleaseLibraries();
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    kv::ResetBatchMode();
  }

  // Takes the printer's painter count for the pages, so no PDF has to be parsed.
  size_t PagesPrinted() const { return printer.painters; }

  kvtest::TempDir folder;
  // Built from `folder`, which must stay declared above it because members are initialised in
  // declaration order.
  const std::string pdf = folder.file("page.pdf");
  kvtest::RecordingPrompter prompter;
  kvtest::RunningFrame frame;
  kvtest::CountingPrinter printer;
  // Not owned: closing the document destroys the view and leaves this pointer dangling.
  kv::CSchView* view = nullptr;
};

TEST_F(SheetPrint, PrintsTheSheetFittedOnTheCurrentPrinterAfterTheDialog) {
  // Starts at 0 so that the single click on the auto scale box turns it to 1.
  kv::g_printSettings.fitToPage = 0;
  // The answers must be in place before OnFilePrint, which does not return until its dialogs are
  // closed. They are used in order, one for each dialog, and Unanswered() == 0 shows that none was
  // left over.
  ModalAnswers answers({[](QWidget& d) {
    Click(d, kv::IDC_PRINT_AUTO_SCALE);
    Click(d, kv::IDC_OK);
  }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 1);
  EXPECT_EQ(PagesPrinted(), 1u);
  const kv::CSchDoc* document = view->GetDocument();
  // The whole drawable area lands on the printable area.
  const kv::Rect page = kv::PrintableArea(printer);
  EXPECT_GT(view->Printer().m_state.mapping.scale, 0.0);
  // The mapping scale is sheet units per printer unit, so dividing the width with its 100 spare
  // units by it gives the right end on paper.
  EXPECT_LE(static_cast<int32_t>((document->Frame().width + 100) / view->Printer().m_state.mapping.scale), page.right);
  EXPECT_GT(kvtest::ReadFileBytes(pdf).size(), 500u);
}

TEST_F(SheetPrint, ACancelledDialogPrintsNothingAndKeepsTheSettings) {
  // Must differ from the 5 typed below, or a stored value could not be told from a kept one.
  kv::g_printSettings.scale = 2.0;
  ModalAnswers answers({[](QWidget& d) {
    SetText(d, kv::IDC_PRINT_SCALE, "5");
    Click(d, kv::IDC_CANCEL);
  }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 2.0);
  EXPECT_EQ(PagesPrinted(), 0u);
}

TEST_F(SheetPrint, StoresTheDialogsFieldsAsItReadsThem) {
  // Each field tries one reading rule: a scale of 0 becomes 1, a leading blank is skipped, text
  // that is no number reads as 0, and the third colour entry, index 2, means grey scale.
  ModalAnswers answers({[](QWidget& d) {
    SetText(d, kv::IDC_PRINT_SCALE, "0");
    SetText(d, kv::IDC_PRINT_OFFSET_X, " 12.5");
    SetText(d, kv::IDC_PRINT_OFFSET_Y, "abc");
    Control<QComboBox>(d, kv::IDC_PRINT_COLOR).setCurrentIndex(2);
    Click(d, kv::IDC_OK);
  }});
  view->OnFilePrint();
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 1.0);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.offsetX, 12.5);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.offsetY, 0.0);
  EXPECT_EQ(kv::g_printColorMode, kv::kPrintGrayScale);
  // A single sheet prints once whatever the copies say.
  EXPECT_EQ(PagesPrinted(), 1u);
  EXPECT_EQ(kv::g_printCopies, 1);
}

TEST_F(SheetPrint, MoreThanTheCurrentSheetBecomesABatchRunOfItsCopies) {
  // The click clears the current-only box, so OK leads to a second dialog that selects the sheets;
  // the second answer is for that one.
  ModalAnswers answers({[](QWidget& d) {
                          SetText(d, kv::IDC_PRINT_COPIES, "3");
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) {
                          Click(d, kv::IDC_SELECT_CURRENT_GROUP);
                          Click(d, kv::IDC_OK);
                        }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  // Fatal, because the record below means nothing if the runner was not called exactly once.
  ASSERT_EQ(g_batchCalls, 1);
  EXPECT_EQ(g_lastBatch.operation, kv::kBatchOperationPrint);
  EXPECT_EQ(g_lastBatch.argument, 1);
  EXPECT_EQ(g_lastBatch.range, 2);
  EXPECT_EQ(g_lastBatch.direct, 1);
  EXPECT_EQ(g_lastBatch.copies, 3);
  // Direct printing and the 3 copies held only during the run; afterwards both are back at their
  // resting values.
  EXPECT_EQ(kv::g_printDirect, 0);
  EXPECT_EQ(kv::g_printCopies, 1);
  EXPECT_EQ(PagesPrinted(), 0u);
}

TEST_F(SheetPrint, ABatchRunMayCloseTheSheetThatAskedForIt) {
  g_documentToClose = view->GetDocument();
  kv::SetBatchRunner(&CloseSheetDuringBatch);
  ModalAnswers answers({[](QWidget& d) {
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) { Click(d, kv::IDC_OK); }});
  // Becomes null when the view is destroyed, whereas the fixture's raw pointer must not be used
  // after the command.
  const QPointer<kv::CSchView> asked(view);
  // Sent through the command chain instead of calling OnFilePrint, so the routing code also has to
  // return correctly after its target is gone.
  kv::RouteCommandFrom(view, kv::ID_FILE_PRINT);
  // The document is closed by now, so the pointer must not outlive this test.
  g_documentToClose = nullptr;
  EXPECT_TRUE(asked.isNull());
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(g_batchCalls, 1);
  EXPECT_EQ(PagesPrinted(), 0u);
  EXPECT_EQ(kv::g_printDirect, 0);
}

TEST_F(SheetPrint, TheCurrentSheetChosenInTheSelectionPrintsIt) {
  ModalAnswers answers({[](QWidget& d) {
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) {
                          Click(d, kv::IDC_SELECT_CURRENT_SHEET);
                          Click(d, kv::IDC_OK);
                        }});
  // Choosing the current sheet falls back to the ordinary single print, without the batch runner.
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(g_batchCalls, 0);
  EXPECT_EQ(PagesPrinted(), 1u);
}

TEST_F(SheetPrint, ACancelledSelectionPrintsNothingButKeepsTheSettings) {
  ModalAnswers answers({[](QWidget& d) {
                          SetText(d, kv::IDC_PRINT_SCALE, "4");
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) { Click(d, kv::IDC_CANCEL); }});
  view->OnFilePrint();
  EXPECT_EQ(g_batchCalls, 0);
  EXPECT_EQ(PagesPrinted(), 0u);
  // The first dialog's OK had already stored the 4 before the selection opened, and cancelling the
  // selection does not undo it.
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 4.0);
}

TEST_F(SheetPrint, DirectPrintingShowsNoDialogAndPrintsEachCopy) {
  kv::g_printDirect = 1;
  kv::g_printCopies = 2;
  view->PrintCopies();
  EXPECT_EQ(PagesPrinted(), 2u);
}

TEST_F(SheetPrint, APrinterThatRefusesTheJobIsReportedOrCountedWhenNobodyWatches) {
  // The folder in this path does not exist, so the PDF file cannot be created and the job fails to
  // start.
  printer.setOutputFileName(QString::fromStdString(folder.file("no such folder/page.pdf")));
  kv::g_printDirect = 1;
  kv::g_printCopies = 2;
  view->PrintCopies();
  // Each of the two copies fails and is counted, and no message appears in direct mode.
  EXPECT_EQ(kv::g_unprintedSheets, 2);
  EXPECT_TRUE(prompter.texts.empty());

  // Leaves direct mode and clears the count, so the same failure now comes from a print with a
  // dialog: one message, and the count stays at 0.
  kv::ResetBatchMode();
  ModalAnswers answers({[](QWidget& d) { Click(d, kv::IDC_OK); }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Failed to start print job."});
  EXPECT_EQ(kv::g_unprintedSheets, 0);
}

TEST_F(SheetPrint, ThePreviewButtonStoresTheSettingsAndPreviewsWithoutTheDialogAgain) {
  // With fitting on, the scale would come from the page size and not from the 3 typed below.
  kv::g_printSettings.fitToPage = 0;
  bool previewShown = false;
  ModalAnswers answers({[](QWidget& d) {
                          SetText(d, kv::IDC_PRINT_SCALE, "3");
                          Click(d, kv::IDC_PRINT_PREVIEW);
                        },
                        [&](QWidget& d) {
                          // The second dialog has to be the preview itself; a print dialog shown
                          // again would fail this cast.
                          previewShown = qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
                          QCoreApplication::processEvents();
                          static_cast<QDialog&>(d).reject();
                        }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_TRUE(previewShown);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 3.0);
  // A lower bound, as a preview may paint the page more than once.
  EXPECT_GE(PagesPrinted(), 1u);
  // Without fitting, the mapping is 10 divided by the print scale: 3 gives about 3.33 sheet units
  // per printer unit, so a larger print scale makes a larger picture.
  EXPECT_DOUBLE_EQ(view->Printer().m_state.mapping.scale, 10.0 / 3.0);
}

TEST_F(SheetPrint, ThePreviewFromTheMenuUsesTheStoredSettings) {
  kv::g_printSettings.fitToPage = 0;
  kv::g_printSettings.scale = 2.0;
  ModalAnswers answers({[](QWidget& d) { static_cast<QDialog&>(d).reject(); }});
  view->OnFilePrintPreview();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_GE(PagesPrinted(), 1u);
  EXPECT_DOUBLE_EQ(view->Printer().m_state.mapping.scale, 5.0);
}

// The sample sheet printed, fitted, onto an image of an A4 landscape page
// at 254 dpi, one printer unit a pixel: its elements, symbols and frame
// texts appear where the page mapping puts them.
class PrintedSamplePage : public SheetPrint {
 protected:
  // Makes the printing calls by hand, in the order begin, prepare, print. The device context stays
  // open in `dc` because Pixel needs its mapping afterwards.
  void PrintOntoImage() {
    kv::g_printSettings.fitToPage = 1;
    kv::g_printColorMode = kv::kPrintNoChange;
    // 10000 dots per metre is 10 pixels per millimetre, so 2970 x 2100 pixels make 297 x 210 mm.
    // Set before the device context is built on the image, so that it starts with this resolution.
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    image.fill(Qt::white);
    kv::PrintInfo info;
    // The bottom is negative: the page runs from 0 to -2100, with y growing upwards.
    info.m_rectDraw = {0, 0, image.width(), -image.height()};
    dc = std::make_unique<kv::QPainterDc>(image, true);
    view->OnBeginPrinting(*dc, info);
    view->OnPrepareDC(*dc, &info);
    view->OnPrint(*dc, info);
    // Saves the page for viewing when the variable names a file; the checks do not depend on it.
    if (const char* keep = std::getenv("KVTEST_PRINTED_PAGE_PNG")) image.save(QString::fromLocal8Bit(keep));
  }
  // The pixel of sheet point (x, y) on the page.
  QPoint Pixel(int32_t x, int32_t y) const {
    // Converts in two steps: sheet to page units, written back into x and y, then page units to
    // pixels. PrintOntoImage must have run first, as `dc` is null until then.
    view->Printer().SheetToDevice(x, y);
    const kv::Point p = dc->LPtoDP({x, y});
    return {p.x, p.y};
  }
  // Whether a pixel within `radius` of sheet point (x, y) passes `ink`.
  template <typename Ink>
  bool InkNear(int32_t x, int32_t y, int radius, Ink ink) const {
    // Searches a square, 5 x 5 pixels for a radius of 2, to allow for rounding and line width.
    // Points off the image are skipped, so a line on the page's edge can be tested too.
    const QPoint centre = Pixel(x, y);
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        const QPoint p = centre + QPoint(dx, dy);
        if (image.rect().contains(p) && ink(QColor(image.pixel(p)))) return true;
      }
    }
    return false;
  }
  // Whether any pixel of the sheet rectangle passes `ink`.
  template <typename Ink>
  bool InkWithin(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Ink ink) const {
    // Normalised because the mapping may swap the corners, then clipped to the image. A QRect
    // includes its bottom and right, hence the <= in the loops; an empty area gives false.
    const QRect area = QRect(Pixel(x1, y1), Pixel(x2, y2)).normalized() & image.rect();
    for (int py = area.top(); py <= area.bottom(); ++py) {
      for (int px = area.left(); px <= area.right(); ++px) {
        if (ink(QColor(image.pixel(px, py)))) return true;
      }
    }
    return false;
  }
  // The limits are loose so that pixels softened at a line's edge still count; the sample's wire
  // red, 0xC0 or 192, is well above 150.
  static bool Red(const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; }
  static bool Blue(const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; }
  static bool Dark(const QColor& c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
  static bool NotWhite(const QColor& c) { return c.red() < 200 || c.green() < 200 || c.blue() < 200; }

  QImage image{2970, 2100, QImage::Format_RGB32};
  // Declared after `image` so that it is destroyed first, while the image it paints on still
  // exists.
  std::unique_ptr<kv::QPainterDc> dc;
};

TEST_F(PrintedSamplePage, ElementsSymbolsAndFrameTextsLandWhereTheMappingPutsThem) {
  PrintOntoImage();
  const kv::CSchDoc& document = *view->GetDocument();
  const kv::ReferenceFrame& frame = document.Frame();
  // Fitted: the drawable area with its 100 spare units fills the page.
  EXPECT_NEAR(view->Printer().m_state.mapping.scale, (frame.width + 100) / 2970.0, 0.5);
  // The border along the top edge.
  EXPECT_TRUE(InkNear(frame.width / 2, 0, 2, NotWhite));
  // A wire on the red layer, and white a few millimetres beside it.
  EXPECT_TRUE(InkNear(3500, 6500, 2, Red));
  EXPECT_FALSE(InkNear(3500, 6000, 2, Red));
  // The filled wall in its grey.
  const QColor wall(image.pixel(Pixel(24500, 10650)));
  EXPECT_NEAR(wall.red(), 0x80, 8);
  EXPECT_NEAR(wall.blue(), 0x80, 8);
  // The coil symbol at (2500, 3000): its body's top edge 300 units above, in the symbol's blue.
  EXPECT_TRUE(InkNear(2500, 2700, 2, Blue));
  // Nothing blue at the symbol's own anchor, so the hit above comes from the outline and not from
  // a filled body.
  EXPECT_FALSE(InkNear(2500, 3000, 2, Blue));
  // A black text right of and above its anchor.
  EXPECT_TRUE(InkWithin(14000, 14700, 16000, 15000, Dark));
  // The first column's label in the top band of the frame.
  const int32_t band = 400;
  EXPECT_TRUE(InkWithin(frame.columns[0] - 150, 0, frame.columns[0] + 150, band, NotWhite));
  // The same columns just below the band are blank, so the ink found above belongs to the label;
  // the 50 units of gap keep clear of the band's own line.
  EXPECT_FALSE(InkWithin(frame.columns[0] - 150, band + 50, frame.columns[0] + 150, band + 250, NotWhite));
}

}  // namespace
