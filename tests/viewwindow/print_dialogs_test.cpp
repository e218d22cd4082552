// The print dialog and the selection dialog of a batch run, driven as a
// user would from inside their modal loops.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "modal_answer.h"
#include "platform/core/resource_ids.h"
#include "platform/qt/application.h"
#include "platform/qt/current_printer.h"
#include "support/temp_dir.h"
#include "view/window/internal_print_dialog.h"
#include "view/window/sel_process_dialog.h"

namespace {

using kvtest::ModalAnswers;

constexpr int32_t kScaleControls[] = {kv::IDC_PRINT_SCALE,    kv::IDC_PRINT_SCALE_LABEL,    kv::IDC_PRINT_OFFSET_X,
                                      kv::IDC_PRINT_OFFSET_X_LABEL, kv::IDC_PRINT_OFFSET_Y, kv::IDC_PRINT_OFFSET_Y_LABEL};

using kvtest::Control;

class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::ChooseCurrentPrinter({"", pdf}, QPageSize(QPageSize::A4), QPageLayout::Landscape);
  }
  void TearDown() override { kv::ResetCurrentPrinter(); }

  kvtest::TempDir folder;
  const std::string pdf = folder.file("out.pdf");
  kv::CInternalPrint dialog;
};

TEST_F(PrintDialog, AutomaticScaleDisablesTheScaleAndOffsetsUntilItIsCleared) {
  dialog.m_bAutoScale = true;
  std::vector<bool> enabledAtOpen, enabledCleared, enabledSetAgain;
  auto enabled = [](QWidget& d, std::vector<bool>& out) {
    for (const int32_t id : kScaleControls) out.push_back(Control<QWidget>(d, id).isEnabled());
  };
  ModalAnswers answers({[&](QWidget& d) {
    enabled(d, enabledAtOpen);
    Control<QAbstractButton>(d, kv::IDC_PRINT_AUTO_SCALE).click();
    enabled(d, enabledCleared);
    Control<QAbstractButton>(d, kv::IDC_PRINT_AUTO_SCALE).click();
    enabled(d, enabledSetAgain);
    Control<QAbstractButton>(d, kv::IDC_CANCEL).click();
  }});
  EXPECT_EQ(dialog.DoModal(), kv::IDC_CANCEL);
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(enabledAtOpen, std::vector<bool>(6, false));
  EXPECT_EQ(enabledCleared, std::vector<bool>(6, true));
  EXPECT_EQ(enabledSetAgain, std::vector<bool>(6, false));
}

TEST_F(PrintDialog, PreviewIsOfferedOnlyForTheCurrentSheet) {
  dialog.m_bCurrentSheetOnly = true;
  bool atOpen = false, cleared = true;
  ModalAnswers answers({[&](QWidget& d) {
    atOpen = Control<QWidget>(d, kv::IDC_PRINT_PREVIEW).isEnabled();
    Control<QAbstractButton>(d, kv::IDC_PRINT_CURRENT_ONLY).click();
    cleared = Control<QWidget>(d, kv::IDC_PRINT_PREVIEW).isEnabled();
    Control<QAbstractButton>(d, kv::IDC_OK).click();
  }});
  EXPECT_EQ(dialog.DoModal(), kv::IDC_OK);
  EXPECT_TRUE(atOpen);
  EXPECT_FALSE(cleared);
  EXPECT_FALSE(dialog.m_bCurrentSheetOnly);
  EXPECT_FALSE(dialog.m_bPreviewRequested);
}

TEST_F(PrintDialog, ShowsItsFieldsAndTheCurrentPrinterAndTransfersThemOnPreview) {
  dialog.m_bCurrentSheetOnly = true;
  dialog.m_strScale = "1.0000";
  dialog.m_strOffsetX = "0.00";
  dialog.m_strOffsetY = "2.50";
  dialog.m_strCopies = "1";
  dialog.m_nColorMode = 2;
  QString shownScale, shownColour, shownPrinter;
  QStringList colours;
  ModalAnswers answers({[&](QWidget& d) {
    shownScale = Control<QLineEdit>(d, kv::IDC_PRINT_SCALE).text();
    auto& combo = Control<QComboBox>(d, kv::IDC_PRINT_COLOR);
    for (int i = 0; i < combo.count(); ++i) colours << combo.itemText(i);
    shownColour = combo.currentText();
    shownPrinter = static_cast<kv::TemplateDialog&>(d).ItemAs<QWidget>(kv::IDC_PRINT_PRINTER)->property("text").toString();
    Control<QLineEdit>(d, kv::IDC_PRINT_SCALE).setText("2.5");
    Control<QLineEdit>(d, kv::IDC_PRINT_COPIES).setText("3");
    combo.setCurrentIndex(1);
    Control<QAbstractButton>(d, kv::IDC_PRINT_PREVIEW).click();
  }});
  EXPECT_EQ(dialog.DoModal(), kv::IDC_OK);
  EXPECT_EQ(shownScale, "1.0000");
  EXPECT_EQ(colours, (QStringList{"No Change", "All Colors To Black", "Gray Scale"}));
  EXPECT_EQ(shownColour, "Gray Scale");
  EXPECT_EQ(shownPrinter, QString::fromStdString("PDF file on " + pdf));
  EXPECT_TRUE(dialog.m_bPreviewRequested);
  EXPECT_EQ(dialog.m_strScale, "2.5");
  EXPECT_EQ(dialog.m_strOffsetY, "2.50");
  EXPECT_EQ(dialog.m_strCopies, "3");
  EXPECT_EQ(dialog.m_nColorMode, 1);
}

TEST_F(PrintDialog, AColourModeOutsideTheListLeavesNoSelection) {
  dialog.m_nColorMode = 7;
  int shownIndex = 0;
  ModalAnswers answers({[&](QWidget& d) {
    shownIndex = Control<QComboBox>(d, kv::IDC_PRINT_COLOR).currentIndex();
    Control<QAbstractButton>(d, kv::IDC_OK).click();
  }});
  EXPECT_EQ(dialog.DoModal(), kv::IDC_OK);
  EXPECT_EQ(shownIndex, -1);
  EXPECT_EQ(dialog.m_nColorMode, -1);
}

// Without a queue the printer is a PDF file named after what is printed:
// the sheet, or the project once the current sheet only is cleared.
TEST_F(PrintDialog, WithoutAQueueNamesThePdfFileOfTheSheetOrOfTheProject) {
  kv::ResetCurrentPrinter();
  ASSERT_TRUE(kv::CurrentPrinterChoice().IsPdfFile()) << "the tests run without a CUPS queue";
  dialog.m_bCurrentSheetOnly = true;
  dialog.m_strSheetName = "Sheet1.sch";
  dialog.m_strProjectName = "Plant.prg";
  QString forTheSheet, forTheProject;
  ModalAnswers answers({[&](QWidget& d) {
    auto text = [&d] { return Control<QWidget>(d, kv::IDC_PRINT_PRINTER).property("text").toString(); };
    forTheSheet = text();
    Control<QAbstractButton>(d, kv::IDC_PRINT_CURRENT_ONLY).click();
    forTheProject = text();
    Control<QAbstractButton>(d, kv::IDC_CANCEL).click();
  }});
  dialog.DoModal();
  EXPECT_EQ(forTheSheet, "PDF file on " + QDir::current().absoluteFilePath("Sheet1.pdf"));
  EXPECT_EQ(forTheProject, "PDF file on " + QDir::current().absoluteFilePath("Plant.pdf"));
}

// Print setup: the printer, a PDF file's path, the paper and the
// orientation; OK makes them the current printer, Cancel leaves it be.
class PrintSetup : public PrintDialog {
 protected:
  template <class T>
  static T& Named(QWidget& dialog, const char* name) {
    return *dialog.findChild<T*>(QString::fromLatin1(name));
  }
  static void Press(QWidget& dialog, QDialogButtonBox::StandardButton which) {
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
  }
  kv::Application app{QStringLiteral("kvtest"), QStringLiteral("print_setup")};
};

TEST_F(PrintSetup, OkMakesThePdfFileItsPathThePaperAndTheOrientationCurrent) {
  const std::string chosen = folder.file("chosen.pdf");
  bool pathEditable = false;
  ModalAnswers answers({[&](QWidget& d) {
    auto& printer = Named<QComboBox>(d, "printer");
    printer.setCurrentIndex(printer.findText("PDF file"));
    pathEditable = Named<QLineEdit>(d, "pdfFile").isEnabled();
    Named<QLineEdit>(d, "pdfFile").setText(QString::fromStdString(chosen));
    auto& paper = Named<QComboBox>(d, "paper");
    paper.setCurrentIndex(paper.findText(QPageSize(QPageSize::A3).name()));
    Named<QRadioButton>(d, "portrait").click();
    Press(d, QDialogButtonBox::Ok);
  }});
  app.OnFilePrintSetup();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_TRUE(pathEditable);
  EXPECT_TRUE(kv::CurrentPrinterChoice().IsPdfFile());
  EXPECT_EQ(kv::CurrentPrinterChoice().pdfFile, chosen);
  const QPageLayout layout = kv::CurrentPrinter().pageLayout();
  EXPECT_EQ(layout.pageSize().id(), QPageSize::A3);
  EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(kv::CurrentPrinter().resolution(), kv::kHighResolutionDpi);
}

TEST_F(PrintSetup, CancelChangesNothing) {
  ModalAnswers answers({[&](QWidget& d) {
    Named<QLineEdit>(d, "pdfFile").setText(QString::fromStdString(folder.file("other.pdf")));
    Named<QRadioButton>(d, "portrait").click();
    auto& paper = Named<QComboBox>(d, "paper");
    paper.setCurrentIndex(paper.findText(QPageSize(QPageSize::A3).name()));
    Press(d, QDialogButtonBox::Cancel);
  }});
  app.OnFilePrintSetup();
  EXPECT_EQ(answers.Unanswered(), 0u);
  EXPECT_EQ(kv::CurrentPrinterChoice().pdfFile, pdf);
  EXPECT_EQ(kv::CurrentPrinter().pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(kv::CurrentPrinter().pageLayout().orientation(), QPageLayout::Landscape);
}

struct Choice {
  int32_t button;
  int index;
};

TEST(SelectionDialog, OffersTheCheckedEntriesFirstAndCountsInTemplateOrder) {
  const Choice choices[] = {{kv::IDC_SELECT_CURRENT_SHEET, 0},
                            {kv::IDC_SELECT_CURRENT_SELECTION, 1},
                            {kv::IDC_SELECT_CURRENT_GROUP, 2},
                            {kv::IDC_SELECT_ALL_PROJECT, 3}};
  for (const Choice& choice : choices) {
    kv::CSelProcess dialog;
    dialog.m_bAllowCurrentSheet = 1;
    bool preselected = false, firstEnabled = false;
    ModalAnswers answers({[&](QWidget& d) {
      preselected = Control<QAbstractButton>(d, kv::IDC_SELECT_CURRENT_SELECTION).isChecked();
      firstEnabled = Control<QWidget>(d, kv::IDC_SELECT_CURRENT_SHEET).isEnabled();
      Control<QAbstractButton>(d, choice.button).click();
      Control<QAbstractButton>(d, kv::IDC_OK).click();
    }});
    EXPECT_EQ(dialog.DoModal(), kv::IDC_OK);
    EXPECT_TRUE(preselected);
    EXPECT_TRUE(firstEnabled);
    EXPECT_EQ(dialog.m_nChoice, choice.index);
  }
}

TEST(SelectionDialog, CanRefuseTheCurrentSheet) {
  kv::CSelProcess dialog;
  dialog.m_bAllowCurrentSheet = 0;
  std::vector<bool> enabled;
  ModalAnswers answers({[&](QWidget& d) {
    for (const int32_t id : {kv::IDC_SELECT_CURRENT_SHEET, kv::IDC_SELECT_CURRENT_SELECTION,
                             kv::IDC_SELECT_CURRENT_GROUP, kv::IDC_SELECT_ALL_PROJECT}) {
      enabled.push_back(Control<QWidget>(d, id).isEnabled());
    }
    Control<QAbstractButton>(d, kv::IDC_CANCEL).click();
  }});
  EXPECT_EQ(dialog.DoModal(), kv::IDC_CANCEL);
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, true, true}));
  EXPECT_EQ(dialog.m_nChoice, 1);
}

}  // namespace
