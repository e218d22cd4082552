// Dialogs built from the program's dialog templates.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/core/resource_ids.h"
#include "platform/qt/template_dialog.h"

namespace {

using kv::TemplateDialog;

// Checks the conversion from dialog units to pixels, then dialogs created from template
// identifiers. Controls are looked up by identifier and read as Qt widgets, so a test can compare
// the template's geometry, texts and check states with what Qt holds. The modal tests queue a
// click before DoModal starts, and its event loop then delivers it.
TEST(DialogUnits, AreQuartersOfTheAverageWidthAndEighthsOfTheHeight) {
  const kv::DialogBaseUnits base{6, 13};
  EXPECT_EQ(kv::DialogUnitsToPixelsX(50, base), 75);
  EXPECT_EQ(kv::DialogUnitsToPixelsX(3, base), 5);  // 4.5 rounds up
  EXPECT_EQ(kv::DialogUnitsToPixelsY(14, base), 23);  // 22.75
  // Position and size are converted separately: 190 * 6 / 4 = 285 and 4 * 13 / 8 = 6.5, which
  // rounds up to 7.
  EXPECT_EQ(kv::DialogUnitsToPixels(190, 4, 50, 14, base), QRect(285, 7, 75, 23));
}

TEST(TemplateDialog, ThePrintDialogHasItsControlsByIdentifier) {
  TemplateDialog dialog(kv::IDD_INTERNAL_PRINT);
  ASSERT_TRUE(dialog.HasTemplate());
  EXPECT_EQ(dialog.windowTitle(), "Print");
  const kv::DialogBaseUnits& base = dialog.baseUnits();
  ASSERT_GT(base.averageCharWidth, 0);
  // The expected size is computed from the dialog's own base units, since these follow the font
  // and differ between machines.
  EXPECT_EQ(dialog.size(), QSize(kv::DialogUnitsToPixelsX(246, base), kv::DialogUnitsToPixelsY(186, base)));
  auto* ok = dialog.ItemAs<QPushButton>(kv::IDC_OK);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->geometry(), kv::DialogUnitsToPixels(190, 4, 50, 14, base));
  EXPECT_NE(dialog.ItemAs<QLineEdit>(kv::IDC_PRINT_SCALE), nullptr);
  EXPECT_NE(dialog.ItemAs<QCheckBox>(kv::IDC_PRINT_CURRENT_ONLY), nullptr);
  auto* colour = dialog.ItemAs<QComboBox>(kv::IDC_PRINT_COLOR);
  ASSERT_NE(colour, nullptr);
  EXPECT_FALSE(colour->isEditable());
  auto* label = dialog.ItemAs<QLabel>(kv::IDC_PRINT_SCALE_LABEL);
  ASSERT_NE(label, nullptr);
  // The buddy is the widget that receives the focus when the label's shortcut is used, so the
  // label must point at the scale field itself.
  EXPECT_EQ(label->buddy(), dialog.Item(kv::IDC_PRINT_SCALE));
  // An unknown identifier gives null, so callers have to test the result before using it.
  EXPECT_EQ(dialog.Item(12345), nullptr);
}

TEST(TemplateDialog, TextsAndChecksReadBack) {
  TemplateDialog dialog(kv::IDD_INTERNAL_PRINT);
  dialog.SetItemText(kv::IDC_PRINT_SCALE, "1.0000");
  // The two high bytes are not valid UTF-8. They come back unchanged only if both directions use
  // the same single-byte encoding.
  dialog.SetItemText(kv::IDC_PRINT_PRINTER, "Gr\xFC\xDF");
  EXPECT_EQ(dialog.GetItemText(kv::IDC_PRINT_SCALE), "1.0000");
  EXPECT_EQ(dialog.GetItemText(kv::IDC_PRINT_PRINTER), "Gr\xFC\xDF");
  dialog.CheckButton(kv::IDC_PRINT_AUTO_SCALE, 1);
  EXPECT_EQ(dialog.IsButtonChecked(kv::IDC_PRINT_AUTO_SCALE), 1);
  EXPECT_EQ(dialog.IsButtonChecked(kv::IDC_PRINT_CURRENT_ONLY), 0);
}

TEST(TemplateDialog, RadioButtonsOfAGroupExcludeEachOther) {
  TemplateDialog dialog(kv::IDD_SELECT_PROCESS);
  // The first two arguments bound the range of identifiers, and the third is the button to check
  // within it.
  dialog.CheckRadioButton(kv::IDC_SELECT_CURRENT_SHEET, kv::IDC_SELECT_CURRENT_SELECTION,
                          kv::IDC_SELECT_CURRENT_GROUP);
  EXPECT_EQ(dialog.GetCheckedRadioButton(kv::IDC_SELECT_CURRENT_SHEET, kv::IDC_SELECT_CURRENT_SELECTION),
            kv::IDC_SELECT_CURRENT_GROUP);
  // A real click, so the exclusion has to work in the widgets as well as in CheckRadioButton. The
  // query over the same range must then find the new button.
  dialog.ItemAs<QRadioButton>(kv::IDC_SELECT_ALL_PROJECT)->click();
  EXPECT_EQ(dialog.GetCheckedRadioButton(kv::IDC_SELECT_CURRENT_SHEET, kv::IDC_SELECT_CURRENT_SELECTION),
            kv::IDC_SELECT_ALL_PROJECT);
}

TEST(TemplateDialog, OkAndCancelEndTheDialogWithTheirIdentifiers) {
  TemplateDialog dialog(kv::IDD_INTERNAL_PRINT);
  // DoModal blocks, so the click is queued first and fires once the dialog's event loop runs. The
  // same dialog object is run three times, so a result must not carry over from the run before.
  QTimer::singleShot(0, &dialog, [&] { dialog.ItemAs<QPushButton>(kv::IDC_OK)->click(); });
  EXPECT_EQ(dialog.DoModal(), kv::IDC_OK);
  QTimer::singleShot(0, &dialog, [&] { dialog.ItemAs<QPushButton>(kv::IDC_CANCEL)->click(); });
  EXPECT_EQ(dialog.DoModal(), kv::IDC_CANCEL);
  // QDialog's own result for a rejection is 0, so the identifier of Cancel has to be supplied by
  // the dialog class.
  QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });  // Esc or the close box
  EXPECT_EQ(dialog.DoModal(), kv::IDC_CANCEL);
}

TEST(TemplateDialog, AMissingTemplateGivesAnEmptyDialog) {
  // Construction does not fail for an unknown identifier. HasTemplate is the way to find out, and
  // lookups simply give null.
  TemplateDialog dialog(4242);
  EXPECT_FALSE(dialog.HasTemplate());
  EXPECT_EQ(dialog.Item(kv::IDC_OK), nullptr);
}

}  // namespace
