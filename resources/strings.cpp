// The program's string table: messages, command prompts ("prompt\ntip"),
// file filters, template texts and the names of kinds, types and colours.

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

// Holds the program's texts as one flat array of string records, each found by its identifier.
// Some texts pack several fields: a newline separates the parts of document template strings and
// of command prompts, and IDR_SHEET starts with one because its first field, the window title, is
// empty. File filters alternate description and pattern between bars and end with two. The names
// of types, kinds and colour slots use a first identifier plus the value, so symbol type 5 is
// "Terminal"; inserting a name in the middle would shift the meaning of those after it.
constexpr ResourceRecord kStrings[] = {
    // Frames and document templates.
    TextRecord(IDR_MAINFRAME, "Kavo Plus for Windows - Viewer"),
    TextRecord(IDR_SHEET, "\nSheet\nSheet\nSchematic Files (*.sch)\n.sch\nKavo.Doc\nKavo Document"),
    TextRecord(IDR_PROJECT, "\nProject\nProject"),

    // Messages.
    TextRecord(IDS_OLE_INIT_FAILED, "OLE 2.0 Initialisation failed. Check OLE Version"),
    TextRecord(IDS_LIBRARY_LOAD_FAILED, "Unable to load some libraries"),
    TextRecord(IDS_INVALID_FORMAT, "Invalid Format"),
    TextRecord(IDS_OUT_OF_MEMORY, "Out Of Memory"),
    TextRecord(IDS_LOADING_LIBRARY, "Loading Library: "),
    TextRecord(IDS_PROJECT_NOT_SET, "Project Not Set or Invalid"),
    TextRecord(IDS_DEFAULT_GROUP_NAME, "Sheets"),
    TextRecord(IDS_DISPLAY_LIST_ERRORS, "Errors in Display List - Correct?"),
    TextRecord(IDS_SHEET_FILE_FILTER,
               "Schematic Files|*.sch;*.0*;*.1*;*.2*;*.3*;*.4*;*.5*;*.6*;*.7*;*.8*;*.9*|All (*.*)|*.*||"),
    TextRecord(IDS_PROJECT_FILE_FILTER, "Project (*.prg)|*.prg|All (*.*)|*.*||"),
    TextRecord(IDS_SYMBOL_NOT_FOUND, "Symbol ( %1 ) Not Found - Continue?"),
    TextRecord(IDS_FILE_NOT_IN_PROJECT, "File is not part of the current project."),
    TextRecord(IDS_UNABLE_TO_OPEN_FILE, "Unable to Open File"),
    TextRecord(IDS_INCORRECT_DLL_VERSION, "Incorrect DLLs Version - Check your installation"),
    TextRecord(IDS_PROMPT_READY, "Kavo Plus Windows - Ready"),
    TextRecord(IDS_DEFAULT_USER, "Default"),
    TextRecord(IDS_ABORT_PROCESSING, "Abort Processing"),
    TextRecord(IDS_PRINT_START_FAILED, "Failed to start print job."),
    TextRecord(IDS_COMMAND_FAILED, "Command failed."),

    // Captions of the configuration defaults (the eleventh is the language module's).
    TextRecord(10430, "Caption #1"),
    TextRecord(10431, "Caption #2"),
    TextRecord(10432, "Caption #3"),
    TextRecord(10433, "Caption #4"),
    TextRecord(10434, "Caption #5"),
    TextRecord(10435, "Caption #6"),
    TextRecord(10436, "Caption #7"),
    TextRecord(10437, "Caption #8"),
    TextRecord(10438, "Caption #9"),
    TextRecord(10439, "Caption #10"),

    // Colour conversions of the print dialog.
    TextRecord(IDS_COLOR_NO_CHANGE, "No Change"),
    TextRecord(IDS_COLOR_ALL_BLACK, "All Colors To Black"),
    TextRecord(IDS_COLOR_GRAY_SCALE, "Gray Scale"),

    // Command prompts.
    TextRecord(ID_SELECT_OBJECT, "Select Object\nSelect"),
    TextRecord(ID_VIEW_GRID, "View/Hide Grid\nView/Hide Grid"),
    TextRecord(ID_CLOSE_PROJECT, "Close Current Project"),
    TextRecord(ID_GET_SHEET, "Get Sheet"),
    TextRecord(ID_TREE_EXPAND, "View All\nView All"),
    TextRecord(ID_TREE_VIEW_NAMES, "View Names\nView Names"),
    TextRecord(ID_TREE_VIEW_NAMES_FUNCTIONS, "View Names and Funtions\nView Names and Functions"),
    TextRecord(ID_TREE_VIEW_DETAILS, "View Details\nView Details"),
    TextRecord(ID_TREE_VIEW_FUNCTIONS, "View Functions\nView Functions"),
    TextRecord(ID_TREE_OPEN_SHEET, "Open Selected Sheet\nOpen Selected Sheet"),

    // Symbol types 0 to 13.
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 0, "Part"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 1, "Coil"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 2, "Open Contact"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 3, "Close Contact"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 4, "Exchange Contact"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 5, "Terminal"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 6, "Graphic"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 7, "Table"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 8, "Input"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 9, "Output"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 10, "Module"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 11, "Package"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 12, "Connector"),
    TextRecord(IDS_SYMBOL_TYPE_FIRST + 13, "Other"),

    // Element kinds 0 to 16.
    TextRecord(IDS_ELEMENT_KIND_FIRST + 0, "Symbols"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 1, "Wire"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 2, "VWire"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 3, "Junction"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 4, "Cable"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 5, "Line"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 6, "Text"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 7, "Wire Number"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 8, "Sheet ID"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 9, "Table Text"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 10, "Rectangle"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 11, "Circle"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 12, "Arc"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 13, "Polygon"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 14, "Dimension"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 15, "Ole Object"),
    TextRecord(IDS_ELEMENT_KIND_FIRST + 16, "Wall"),

    // Colour slots 0 to 16.
    TextRecord(IDS_COLOR_SLOT_FIRST + 0, "Reference"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 1, "Comment #1"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 2, "Comment #2"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 3, "Comment #3"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 4, "Comment #4"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 5, "Comment #5"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 6, "Comment #6"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 7, "Comment #7"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 8, "Comment #8"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 9, "Comment #9"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 10, "Package"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 11, "Pin Name"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 12, "Border"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 13, "Grid"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 14, "Select"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 15, "Text Select"),
    TextRecord(IDS_COLOR_SLOT_FIRST + 16, "Background"),
};

}  // namespace

// Publishes the private array under the name declared in the header, with the count taken from the
// array, so a new text needs just its line above. Prompts share their identifier with the menu
// command they describe: the text for ID_TREE_OPEN_SHEET belongs to the command of that number in
// the tree's pop-up menu. Renumbering a command therefore moves its prompt along, as long as both
// use the constant.
const ResourceSpan kProgramStrings = SpanOf(kStrings);

}  // namespace kv
