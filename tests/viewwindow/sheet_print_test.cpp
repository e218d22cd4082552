// Printing a sheet from its window: the print dialog in place of the
// system's, the settings it stores, a batch run for more than the current
// sheet, direct printing, the preview, and the page in the PDF file of the
// current printer, read back with poppler.

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/config/configuration_reload.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "framework/framework_fixture.h"
#include "modal_answer.h"
#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/command_chain.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/print_info.h"
#include "platform/qt/print_run.h"
#include "platform/qt/qpainter_dc.h"
#include "sample_sheet_fixture.h"
#include "support/element_fixture.h"
#include "support/pdf_probe.h"
#include "support/recording_prompter.h"
#include "support/sheet_fixture.h"
#include "support/temp_dir.h"
#include "tools/sample_generator/sample_project.h"
#include "view/print/batch_print_hook.h"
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

kv::BatchOutcome RecordBatch(int operation, int argument, int range) {
  g_lastBatch = {operation, argument, range, kv::g_printDirect, kv::g_printCopies};
  ++g_batchCalls;
  return {};
}

// A run that closes the sheet whose print request started it, as a batch
// run closes every sheet document.
kv::CSchDoc* g_documentToClose = nullptr;

kv::BatchOutcome CloseSheetDuringBatch(int, int, int) {
  if (g_documentToClose) g_documentToClose->OnCloseDocument();
  kvtest::FlushDeletes();
  ++g_batchCalls;
  return {};
}

class SheetPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    kvtest::WriteAndLoadSample(folder.path());
    kv::ResetBatchMode();
    ASSERT_TRUE(frame.exposed);
    kvtest::AddSheetViewTemplate(frame);
    ChoosePdfFile(pdf);
    kv::SetBatchRunner(&RecordBatch);
    g_batchCalls = 0;
    kv::CSchView* opened = nullptr;
    kv::Document* document = frame.app.OpenDocumentFile(folder.file("Sheet1.sch"));
    if (document && !document->Views().empty()) opened = dynamic_cast<kv::CSchView*>(document->Views().front());
    ASSERT_NE(opened, nullptr);
    view = opened;
  }
  void TearDown() override {
    kv::SetBatchRunner(nullptr);
    kv::ResetCurrentPrinter();
    kv::ReleaseLibraries();
    kv::ResetConfigDefaults();
    kv::ClearProjectForTesting();
    kv::ResetBatchMode();
  }

  static void ChoosePdfFile(const std::string& path) {
    kv::ChooseCurrentPrinter({"", path}, QPageSize(QPageSize::A4), QPageLayout::Landscape);
  }
  // The pages in the PDF file; 0 when there is none.
  int PagesPrinted() const { return std::filesystem::exists(pdf) ? kvtest::PdfPageCount(pdf) : 0; }

  kvtest::TempDir folder;
  const std::string pdf = folder.file("page.pdf");
  kvtest::RecordingPrompter prompter;
  kvtest::RunningFrame frame;
  kv::CSchView* view = nullptr;
};

TEST_F(SheetPrint, PrintsTheSheetFittedOnTheCurrentPrinterAfterTheDialog) {
  REQUIRE_POPPLER();
  kv::g_printSettings.fitToPage = 0;
  ModalAnswers answers({[](QWidget& d) {
    Click(d, kv::IDC_PRINT_AUTO_SCALE);
    Click(d, kv::IDC_OK);
  }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(kv::g_printSettings.fitToPage, 1);
  EXPECT_EQ(PagesPrinted(), 1);
  const kv::CSchDoc* document = view->GetDocument();
  // The whole drawable area lands on the printable area.
  const kv::Rect page = kv::PrintableArea(kv::CurrentPrinter());
  EXPECT_GT(view->Printer().m_state.mapping.scale, 0.0);
  EXPECT_LE(static_cast<int32_t>((document->Frame().width + 100) / view->Printer().m_state.mapping.scale), page.right);
  const std::vector<kvtest::PdfPageSize> sizes = kvtest::PdfPageSizes(pdf);
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_NEAR(sizes[0].width, 842, 1) << "A4 landscape";
  EXPECT_NEAR(sizes[0].height, 595, 1);
}

TEST_F(SheetPrint, ACancelledDialogPrintsNothingAndKeepsTheSettings) {
  REQUIRE_POPPLER();
  kv::g_printSettings.scale = 2.0;
  ModalAnswers answers({[](QWidget& d) {
    SetText(d, kv::IDC_PRINT_SCALE, "5");
    Click(d, kv::IDC_CANCEL);
  }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 2.0);
  EXPECT_EQ(PagesPrinted(), 0);
}

TEST_F(SheetPrint, StoresTheDialogsFieldsAsItReadsThem) {
  REQUIRE_POPPLER();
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
  EXPECT_EQ(PagesPrinted(), 1);
  EXPECT_EQ(kv::g_printCopies, 1);
}

TEST_F(SheetPrint, MoreThanTheCurrentSheetBecomesABatchRunOfItsCopies) {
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
  ASSERT_EQ(g_batchCalls, 1);
  EXPECT_EQ(g_lastBatch.operation, kv::kBatchOperationPrint);
  EXPECT_EQ(g_lastBatch.argument, 1);
  EXPECT_EQ(g_lastBatch.range, 2);
  EXPECT_EQ(g_lastBatch.direct, 1);
  EXPECT_EQ(g_lastBatch.copies, 3);
  EXPECT_EQ(kv::g_printDirect, 0);
  EXPECT_EQ(kv::g_printCopies, 1);
  EXPECT_EQ(PagesPrinted(), 0);
}

TEST_F(SheetPrint, ABatchRunMayCloseTheSheetThatAskedForIt) {
  g_documentToClose = view->GetDocument();
  kv::SetBatchRunner(&CloseSheetDuringBatch);
  ModalAnswers answers({[](QWidget& d) {
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) { Click(d, kv::IDC_OK); }});
  const QPointer<kv::CSchView> asked(view);
  kv::RouteCommandFrom(view, kv::ID_FILE_PRINT);
  g_documentToClose = nullptr;
  EXPECT_TRUE(asked.isNull());
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(g_batchCalls, 1);
  EXPECT_EQ(PagesPrinted(), 0);
  EXPECT_EQ(kv::g_printDirect, 0);
}

TEST_F(SheetPrint, TheCurrentSheetChosenInTheSelectionPrintsIt) {
  REQUIRE_POPPLER();
  ModalAnswers answers({[](QWidget& d) {
                          Click(d, kv::IDC_PRINT_CURRENT_ONLY);
                          Click(d, kv::IDC_OK);
                        },
                        [](QWidget& d) {
                          Click(d, kv::IDC_SELECT_CURRENT_SHEET);
                          Click(d, kv::IDC_OK);
                        }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(g_batchCalls, 0);
  EXPECT_EQ(PagesPrinted(), 1);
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
  EXPECT_EQ(PagesPrinted(), 0);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 4.0);
}

// Each copy is a job of its own: in a run to a PDF file, a page of its own.
TEST_F(SheetPrint, DirectPrintingShowsNoDialogAndPrintsEachCopy) {
  REQUIRE_POPPLER();
  kv::g_printDirect = 1;
  kv::g_printCopies = 2;
  {
    kv::PrintRun run("page.pdf");
    EXPECT_TRUE(view->PrintCopies().printed);
    EXPECT_EQ(PagesPrinted(), 0) << "the file appears when the run ends";
  }
  EXPECT_EQ(PagesPrinted(), 2);
}

TEST_F(SheetPrint, APrinterThatRefusesTheJobIsReportedOrNamedWhenNobodyWatches) {
  const std::string unwritable = folder.file("no such folder/page.pdf");
  ChoosePdfFile(unwritable);
  kv::g_printDirect = 1;
  kv::g_printCopies = 2;
  const kv::PrintOutcome outcome = view->PrintCopies();
  EXPECT_FALSE(outcome.printed);
  EXPECT_NE(outcome.reason.find("Cannot write " + unwritable), std::string::npos) << outcome.reason;
  EXPECT_TRUE(prompter.texts.empty());

  kv::ResetBatchMode();
  ModalAnswers answers({[](QWidget& d) { Click(d, kv::IDC_OK); }});
  EXPECT_FALSE(view->OnFilePrint().printed);
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(prompter.texts, std::vector<std::string>{"Failed to start print job."});
  EXPECT_FALSE(std::filesystem::exists(folder.file("no such folder")));
}

// Print setup's PDF file and path is where the next print goes.
TEST_F(SheetPrint, APdfFileChosenInPrintSetupIsWhereThePrintGoes) {
  REQUIRE_POPPLER();
  const std::string chosen = folder.file("chosen.pdf");
  ModalAnswers answers({[&](QWidget& d) {
                          auto& printer = *d.findChild<QComboBox*>(QStringLiteral("printer"));
                          printer.setCurrentIndex(printer.findText("PDF file"));
                          d.findChild<QLineEdit*>(QStringLiteral("pdfFile"))->setText(QString::fromStdString(chosen));
                          d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                        },
                        [](QWidget& d) { Click(d, kv::IDC_OK); }});
  frame.app.OnFilePrintSetup();
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(kvtest::PdfPageCount(chosen), 1);
  EXPECT_EQ(PagesPrinted(), 0);
}

TEST_F(SheetPrint, ThePreviewButtonStoresTheSettingsAndPreviewsWithoutTheDialogAgain) {
  kv::g_printSettings.fitToPage = 0;
  bool previewShown = false;
  ModalAnswers answers({[](QWidget& d) {
                          SetText(d, kv::IDC_PRINT_SCALE, "3");
                          Click(d, kv::IDC_PRINT_PREVIEW);
                        },
                        [&](QWidget& d) {
                          previewShown = qobject_cast<QPrintPreviewDialog*>(&d) != nullptr;
                          QCoreApplication::processEvents();
                          static_cast<QDialog&>(d).reject();
                        }});
  view->OnFilePrint();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_TRUE(previewShown);
  EXPECT_DOUBLE_EQ(kv::g_printSettings.scale, 3.0);
  EXPECT_DOUBLE_EQ(view->Printer().m_state.mapping.scale, 10.0 / 3.0) << "the preview drew the page";
  EXPECT_EQ(PagesPrinted(), 0);
}

TEST_F(SheetPrint, ThePreviewFromTheMenuUsesTheStoredSettings) {
  kv::g_printSettings.fitToPage = 0;
  kv::g_printSettings.scale = 2.0;
  int previewDpi = 0;
  ModalAnswers answers({[&](QWidget& d) {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&d)) previewDpi = preview->printer()->resolution();
    static_cast<QDialog&>(d).reject();
  }});
  view->OnFilePrintPreview();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_DOUBLE_EQ(view->Printer().m_state.mapping.scale, 5.0);
  EXPECT_EQ(previewDpi, kv::kHighResolutionDpi) << "the preview is drawn at the printer's resolution";
}

// The preview's Print asks for the print as the menu's Print does: the
// print dialog, then the job on the current printer.
TEST_F(SheetPrint, ThePreviewsPrintGoesThroughThePrintDialogToTheCurrentPrinter) {
  REQUIRE_POPPLER();
  bool found = false;
  ModalAnswers answers({[&](QWidget& d) {
                          for (QAction* action : d.findChildren<QAction*>()) {
                            if (action->text() != "Print" || found) continue;
                            found = true;
                            action->trigger();
                          }
                        },
                        [](QWidget& d) { Click(d, kv::IDC_OK); }});
  view->OnFilePrintPreview();
  EXPECT_TRUE(found);
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(PagesPrinted(), 1);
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

// The page as a printer receives it: a sheet printed at scale 1 on the
// current printer, a PDF file made exactly as for a CUPS queue, read back
// by poppler at 1200 dpi. Lines keep their widths in millimetres and a
// text its height, which a printer driven at screen resolution loses.
class PrintedPdfPage : public SheetPrint {
 protected:
  static constexpr int kDpi = 1200;
  // The line types printed, their widths in sheet units (1/100 mm).
  static constexpr int32_t kWidths[] = {1, 20, 40, 90};
  static constexpr int32_t kFirstLineY = 4000, kLineStep = 2000, kLineX1 = 2000, kLineX2 = 12000;
  static constexpr int32_t kTextX = 20000, kTextY = 10000;
  static constexpr int32_t kTextHeight = 7;  // lfHeight: an em of 7 x 40 / 10 tenths of a millimetre

  void SetUp() override {
    SheetPrint::SetUp();
    savedLineTypes = kv::g_lineTypes;
    kvtest::SheetImage sheet;
    sheet.olePart = false;
    sheet.header.leftMargin = 0;
    sheet.header.topMargin = 0;
    for (size_t i = 0; i < std::size(kWidths); ++i) {
      const uint8_t type = static_cast<uint8_t>(kFirstLineType + i);
      kv::g_lineTypes[type] = {0, kWidths[i], {}};
      const int32_t y = kFirstLineY + static_cast<int32_t>(i) * kLineStep;
      sheet.elements.push_back(kvtest::LineRecord({.x1 = kLineX1, .y1 = y, .x2 = kLineX2, .y2 = y, .lineType = type}));
    }
    sheet.elements.push_back(
        kvtest::TextRecord({.x = kTextX, .y = kTextY, .font = kvtest::Font(kTextHeight), .text = "H"}));
    sheet.build().writeTo(folder.file("widths.sch"));
    kv::Document* document = frame.app.OpenDocumentFile(folder.file("widths.sch"));
    ASSERT_TRUE(document && !document->Views().empty());
    page = dynamic_cast<kv::CSchView*>(document->Views().front());
    ASSERT_NE(page, nullptr);
  }
  void TearDown() override {
    kv::g_lineTypes = savedLineTypes;
    SheetPrint::TearDown();
  }

  void PrintAtScaleOne() {
    kv::g_printSettings.fitToPage = 0;
    kv::g_printSettings.scale = 1.0;
    kv::g_printSettings.offsetX = 0;
    kv::g_printSettings.offsetY = 0;
    kv::g_printColorMode = kv::kPrintAllColorsBlack;
    kv::g_printDirect = 1;
    ASSERT_TRUE(page->OnFilePrint().printed);
    ASSERT_EQ(PagesPrinted(), 1);
  }
  // A sheet point's place on the paper in pixels at kDpi: the printable
  // area's corner plus the point at scale 1 (1/100 mm a unit).
  static int PixelX(int32_t x) { return ToPixels(PaperOrigin().x() + x / 100.0); }
  static int PixelY(int32_t y) { return ToPixels(PaperOrigin().y() + y / 100.0); }
  static QPointF PaperOrigin() { return kv::CurrentPrinter().pageLayout().paintRect(QPageLayout::Millimeter).topLeft(); }
  static int ToPixels(double mm) { return static_cast<int>(mm / 25.4 * kDpi + 0.5); }
  static double ToMillimetres(int pixels) { return pixels * 25.4 / kDpi; }

  static constexpr uint8_t kFirstLineType = 30;
  std::array<kv::LineType, kv::kLineTypeCount> savedLineTypes{};
  kv::CSchView* page = nullptr;
};

TEST_F(PrintedPdfPage, LinesKeepTheirWidthsInMillimetres) {
  REQUIRE_POPPLER();
  PrintAtScaleOne();
  const double expected[] = {0.1, 0.2, 0.4, 0.9};
  for (size_t i = 0; i < std::size(kWidths); ++i) {
    SCOPED_TRACE("line type width " + std::to_string(kWidths[i]));
    const int32_t y = kFirstLineY + static_cast<int32_t>(i) * kLineStep;
    const int span = ToPixels(2.0);
    const kvtest::GrayPicture strip =
        kvtest::RasterisePdfPage(pdf, 1, kDpi, PixelX((kLineX1 + kLineX2) / 2), PixelY(y) - span, 20, 2 * span);
    ASSERT_GT(strip.width, 0);
    std::vector<int> darkPerColumn;
    for (int x = 0; x < strip.width; ++x) {
      int dark = 0;
      for (int row = 0; row < strip.height; ++row) dark += strip.at(x, row) < 128 ? 1 : 0;
      darkPerColumn.push_back(dark);
    }
    std::sort(darkPerColumn.begin(), darkPerColumn.end());
    EXPECT_NEAR(ToMillimetres(darkPerColumn[darkPerColumn.size() / 2]), expected[i], 0.05);
  }
}

TEST_F(PrintedPdfPage, ATextKeepsItsHeightInMillimetres) {
  REQUIRE_POPPLER();
  PrintAtScaleOne();
  // A capital's ink: the em of 2.8 mm times the face's capital height,
  // 1409 of 2048 units in Liberation Sans (the face that "Arial" finds).
  const double capital = 2.8 * 1409 / 2048;
  const int above = ToPixels(6.0), below = ToPixels(2.0);
  const kvtest::GrayPicture box =
      kvtest::RasterisePdfPage(pdf, 1, kDpi, PixelX(kTextX) - ToPixels(1.0), PixelY(kTextY) - above, ToPixels(6.0),
                               above + below);
  ASSERT_GT(box.width, 0);
  int first = -1, last = -1;
  for (int row = 0; row < box.height; ++row) {
    for (int x = 0; x < box.width; ++x) {
      if (box.at(x, row) >= 128) continue;
      if (first < 0) first = row;
      last = row;
    }
  }
  ASSERT_GE(first, 0) << "the text was printed";
  EXPECT_NEAR(ToMillimetres(last - first + 1), capital, 0.05);
  EXPECT_NEAR(last, above, ToPixels(0.05)) << "on its baseline";
}

}  // namespace
