#include "outside/parlox/parlox_extras.h"

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

// Menu 209: the sheet view's float menu, opened by the right button.
constexpr std::array kFloatMenuItems{
    Popup("Float"),
    Command("&Select Object", ID_SELECT_OBJECT),
    Command("&Zoom Window", ID_ZOOM_WINDOW),
    Separator(),
    Command("Zoom &IN\tCtrl+I", ID_ZOOM_IN),
    Command("Zoom &OUT\tCtrl+O", ID_ZOOM_OUT),
    Command("A&uto", ID_ZOOM_AUTO),
    Command("&Redraw\tCtrl+D", ID_REDRAW),
    Separator(),
    Command("View/Hide &Grid", ID_VIEW_GRID),
    Separator(),
    Command("&+ Next Sheet", ID_NEXT_SHEET),
    Command("&- Previous Sheet", ID_PREVIOUS_SHEET),
};
constexpr MenuResource kFloatMenu = MenuOf(kFloatMenuItems);

constexpr ResourceRecord kExtras[] = {
    // Prompts of the sheet view's tools: 9001 select, 9004 and 9005 the two
    // corners of the zoom window; the others belong to tools this viewer lacks.
    TextRecord(IDS_PROMPT_SELECT, "Select: click an element"),
    TextRecord(9002, "Select: drag to the opposite corner"),
    TextRecord(9003, "Select: release the button to end"),
    TextRecord(IDS_PROMPT_ZOOM_FIRST_CORNER, "Zoom Window: click the first corner"),
    TextRecord(IDS_PROMPT_ZOOM_SECOND_CORNER, "Zoom Window: click the opposite corner"),
    TextRecord(9006, "Pick the start point"),
    TextRecord(9007, "Pick the next point"),
    TextRecord(9008, "Pick the end point"),
    TextRecord(9009, "Pick the centre"),
    TextRecord(9010, "Pick a point of the circle"),
    TextRecord(9011, "Pick the start of the arc"),
    TextRecord(9012, "Pick the end of the arc"),
    TextRecord(9013, "Pick the insertion point"),
    TextRecord(9014, "Pick the position of the text"),
    TextRecord(9015, "Pick the first corner"),
    TextRecord(9016, "Pick the opposite corner"),
    TextRecord(9017, "Pick the first vertex"),
    TextRecord(9018, "Pick the next vertex, double click to close"),
    TextRecord(9019, "Pick the first point to measure"),
    TextRecord(9020, "Pick the second point to measure"),
    TextRecord(9021, "Pick the position of the dimension"),
    TextRecord(9022, "Pick the reference point"),
    TextRecord(9023, "Pick the destination point"),
    TextRecord(9024, "Pick the centre of the rotation"),
    TextRecord(9025, "Pick the mirror axis"),
    TextRecord(9026, "Pick the element to copy"),
    TextRecord(9027, "Pick the element to move"),
    TextRecord(9028, "Pick the element to delete"),
    TextRecord(9029, "Pick the wire to number"),
    TextRecord(IDS_PROMPT_TOOL_LAST, "Pick the cable"),
    TextRecord(IDS_PROMPT_PROJECT, "Project: double click an entry to open it"),
    TextRecord(IDS_CONFIG_CAPTION_LAST, "Caption #11"),
    TextRecord(IDS_PROCESS_FIRST_LINE, "Printing the project"),
    TextRecord(IDS_PROCESS_SECOND_LINE, "Preparing the sheets..."),
    MenuRecord(IDR_VIEW_FLOAT_MENU, kFloatMenu),
};

}  // namespace

const ResourceSpan kLanguageExtras = SpanOf(kExtras);

}  // namespace kv
