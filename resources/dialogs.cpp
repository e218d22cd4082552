// Dialog templates: the print and selection dialogs, the batch progress
// dialog, the empty templates of the ruler bars and of the bottom bar, and
// the print preview's bar.

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

// Lays out dialogs as constant tables that need no code at run time. Control lists are written
// with Control, a template header comes from Dialog, and WithControls ties the two together by
// storing the list's address and length. DialogRecord then pairs each finished template with its
// identifier in kDialogs, and kProgramDialogs exposes that table to the rest of the program. The
// links are plain pointers, so the control lists and templates must stay namespace-scope
// constants.
constexpr char kDialogFont[] = "MS Sans Serif";
constexpr uint16_t kDialogFontPoints = 8;

// The print and selection dialogs share this style. The progress dialog spells out its own flags,
// because it has neither the system menu nor the modal frame.
constexpr uint32_t kModalDialog = kDialogPopup | kDialogCaption | kDialogSystemMenu | kDialogModalFrame;
constexpr uint32_t kBarDialog = kDialogChild;

// The values fill DialogControl by position, so their order must follow that structure's fields.
// The text is kept as a pointer, which is why callers pass string literals. Position and size are
// relative to the dialog and use the same units as its cx and cy.
constexpr DialogControl Control(int32_t id, ControlKind kind, uint16_t style, const char* text, int16_t x,
                                int16_t y, int16_t cx, int16_t cy) {
  return {id, static_cast<uint16_t>(kind), style, text, x, y, cx, cy};
}

// Starts a template with a control count of 0 and a null control pointer. That is already a
// complete empty dialog, as the ruler bars use it; WithControls overwrites both fields where there
// are controls.
constexpr DialogTemplate Dialog(uint32_t style, const char* caption, int16_t cx, int16_t cy) {
  return {style, caption, kDialogFont, kDialogFontPoints, cx, cy, 0, nullptr};
}

using enum ControlKind;

// Template 165: print settings.
constexpr std::array kPrintControls{
    Control(IDC_OK, PushButton, kControlDefault, "OK", 190, 4, 50, 14),
    Control(IDC_CANCEL, PushButton, 0, "Cancel", 190, 21, 50, 14),
    Control(IDC_HELP, PushButton, 0, "&Help", 190, 46, 50, 14),
    Control(IDC_PRINT_PREVIEW, PushButton, 0, "&Preview", 190, 99, 50, 14),
    Control(kNoControlId, GroupBox, 0, "Current Printer", 7, 10, 168, 24),
    Control(IDC_PRINT_PRINTER, StaticText, 0, "...", 12, 21, 155, 8),
    Control(kNoControlId, GroupBox, 0, "Scale  - Offset", 7, 39, 168, 75),
    Control(IDC_PRINT_AUTO_SCALE, CheckBox, kControlAuto, "&Automatic Scale - Offset", 14, 53, 114, 10),
    Control(IDC_PRINT_SCALE_LABEL, StaticText, 0, "Scal&e:", 14, 67, 30, 9),
    Control(IDC_PRINT_SCALE, Edit, kControlAutoHScroll, "", 52, 66, 59, 12),
    Control(IDC_PRINT_OFFSET_X_LABEL, StaticText, 0, "&X Offset:", 14, 81, 30, 9),
    Control(IDC_PRINT_OFFSET_X, Edit, kControlAutoHScroll, "", 52, 80, 59, 12),
    Control(IDC_PRINT_OFFSET_Y_LABEL, StaticText, 0, "&Y Offset:", 14, 95, 30, 9),
    Control(IDC_PRINT_OFFSET_Y, Edit, kControlAutoHScroll, "", 52, 94, 59, 12),
    Control(kNoControlId, GroupBox, 0, "Flags", 7, 116, 168, 62),
    Control(kNoControlId, StaticText, 0, "C&olor Conversion:", 14, 130, 60, 9),
    Control(IDC_PRINT_COLOR, ComboBox, kControlDropDownList | kControlVScroll, "", 78, 129, 86, 42),
    Control(kNoControlId, StaticText, 0, "&Copies:", 14, 146, 30, 9),
    Control(IDC_PRINT_COPIES, Edit, kControlAutoHScroll, "", 78, 145, 59, 12),
    Control(IDC_PRINT_CURRENT_ONLY, CheckBox, kControlAuto, "C&urrent Sheet Only", 14, 162, 144, 10),
};

// Template 154: which sheets a batch covers. The radio buttons count in this
// order, not by identifier.
constexpr std::array kSelectProcessControls{
    Control(IDC_OK, PushButton, kControlDefault, "OK", 191, 6, 50, 14),
    Control(IDC_CANCEL, PushButton, 0, "Cancel", 191, 23, 50, 14),
    Control(IDC_HELP, PushButton, 0, "&Help", 191, 49, 50, 14),
    Control(kNoControlId, GroupBox, 0, "Selection", 6, 5, 172, 75),
    Control(IDC_SELECT_CURRENT_SHEET, RadioButton, kControlAuto | kControlGroupStart, "Process Current &Sheet", 15,
            20, 158, 10),
    Control(IDC_SELECT_CURRENT_SELECTION, RadioButton, kControlAuto, "Process Current S&election", 15, 35, 155, 10),
    Control(IDC_SELECT_CURRENT_GROUP, RadioButton, kControlAuto, "Process Current &Group", 15, 49, 155, 10),
    Control(IDC_SELECT_ALL_PROJECT, RadioButton, kControlAuto, "Process All &Project", 15, 63, 158, 10),
};

// Template 149: the batch progress, three centred lines.
constexpr std::array kProcessControls{
    Control(IDC_PROCESS_LINE_0, StaticText, kControlCentred, "", 3, 4, 179, 8),
    Control(IDC_PROCESS_LINE_1, StaticText, kControlCentred, "", 3, 15, 179, 8),
    Control(IDC_PROCESS_LINE_2, StaticText, kControlCentred, "", 3, 26, 179, 8),
};

// Template 1533: the print preview's bar.
constexpr std::array kPreviewBarControls{
    Control(ID_PREVIEW_PRINT, PushButton, 0, "&Print...", 2, 2, 44, 14),
    Control(ID_PREVIEW_NEXT_PAGE, PushButton, 0, "&Next Page", 48, 2, 44, 14),
    Control(ID_PREVIEW_PREVIOUS_PAGE, PushButton, 0, "Pre&v Page", 94, 2, 44, 14),
    Control(ID_PREVIEW_ZOOM_IN, PushButton, 0, "Zoom &In", 140, 2, 44, 14),
    Control(ID_PREVIEW_ZOOM_OUT, PushButton, 0, "Zoom &Out", 186, 2, 44, 14),
    Control(ID_PREVIEW_CLOSE, PushButton, 0, "&Close", 232, 2, 44, 14),
};

// The size leaves a margin around the controls: the buttons end at 190 + 50 = 240 of 246 across,
// and the Flags group ends at 116 + 62 = 178 of 186 down. A control moved outwards may need a
// larger template.
constexpr DialogTemplate kPrintDialog = WithControls(Dialog(kModalDialog, "Print", 246, 186), kPrintControls);
// In its control list the first radio button alone carries kControlGroupStart, so the four buttons
// form one group in which choosing one clears the others. A new choice belongs directly after
// them, without that flag.
constexpr DialogTemplate kSelectProcessDialog =
    WithControls(Dialog(kModalDialog, "Process", 254, 86), kSelectProcessControls);
// This is the one template here with kDialogVisible. Its three lines start out empty and span 3 to
// 182 of the 185 units of width.
constexpr DialogTemplate kProcessDialog =
    WithControls(Dialog(kDialogPopup | kDialogCaption | kDialogVisible, "Processing....", 185, 38), kProcessControls);
// Built without WithControls, so the count stays 0 and the control pointer null. This ruler is 10
// units thick, the same as the left one, which has width and height the other way round.
constexpr DialogTemplate kTopRulerBar = Dialog(kBarDialog, "", 185, 10);
constexpr DialogTemplate kLeftRulerBar = Dialog(kBarDialog, "", 10, 92);
constexpr DialogTemplate kTabBar = Dialog(kBarDialog, "", 225, 32);
// Six buttons 44 wide stand at a pitch of 46, so the last ends at 232 + 44 = 276 and leaves the
// same margin of 2 as on the left. A seventh button would need a width of 278 + 46 = 324.
constexpr DialogTemplate kPreviewBar = WithControls(Dialog(kBarDialog, "", 278, 18), kPreviewBarControls);

// A record holds the address of its template, not a copy. A template defined above but not entered
// here cannot be found by its identifier through the span.
constexpr ResourceRecord kDialogs[] = {
    DialogRecord(IDD_PROCESS, kProcessDialog),
    DialogRecord(IDD_SELECT_PROCESS, kSelectProcessDialog),
    DialogRecord(IDD_INTERNAL_PRINT, kPrintDialog),
    DialogRecord(IDD_TOP_RULER_BAR, kTopRulerBar),
    DialogRecord(IDD_LEFT_RULER_BAR, kLeftRulerBar),
    DialogRecord(IDD_TAB_BAR, kTabBar),
    DialogRecord(IDD_PREVIEW_BAR, kPreviewBar),
};

}  // namespace

// The header's extern declaration gives this constant external linkage; without it a const at
// namespace scope would be private to the file. The span is computed at compile time, so it is
// ready before any start-up code runs.
const ResourceSpan kProgramDialogs = SpanOf(kDialogs);

}  // namespace kv
