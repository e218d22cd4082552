// Accelerator tables of the main frame, the sheet windows and the OLE modes.
// Several keys send commands that nothing handles; they do nothing.

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"
#include "resources/program_resources.h"
#include "resources/record_builders.h"

namespace kv {

namespace {

constexpr Accelerator Ctrl(uint16_t key, uint32_t command) { return {key, kAccelControl, command}; }
constexpr Accelerator Shift(uint16_t key, uint32_t command) { return {key, kAccelShift, command}; }
constexpr Accelerator Alt(uint16_t key, uint32_t command) { return {key, kAccelAlt, command}; }
constexpr Accelerator Plain(uint16_t key, uint32_t command) { return {key, 0, command}; }

constexpr std::array kEditingKeys{
    Ctrl('C', ID_EDIT_COPY),          Ctrl(kKeyInsert, ID_EDIT_COPY),  Ctrl('X', ID_EDIT_CUT),
    Ctrl('V', ID_EDIT_PASTE),         Shift(kKeyInsert, ID_EDIT_PASTE), Ctrl('Z', ID_EDIT_UNDO),
    Alt(kKeyBackspace, ID_EDIT_UNDO),
};

constexpr std::array kHelpKeys{
    Plain(kKeyF1, ID_HELP),
    Shift(kKeyF1, ID_HELP_CONTEXT),
};

constexpr std::array kPaneKeys{
    Plain(kKeyF6, ID_NEXT_PANE),
    Shift(kKeyF6, ID_PREVIOUS_PANE),
};

constexpr std::array kEscapeKey{Plain(kKeyEscape, ID_KEY_ESCAPE)};

// Table 2, the main frame; table 3 adds two keys for sheet windows.
constexpr auto kMainFrameKeys = Join(
    std::array{
        Ctrl('D', ID_REDRAW),
        Ctrl('I', ID_ZOOM_IN),
        Ctrl('L', ID_FILE_OPEN),
        Ctrl('N', ID_FILE_NEW),
        Ctrl('O', ID_ZOOM_OUT),
        Ctrl('P', ID_FILE_PRINT),
        Ctrl('S', ID_FILE_SAVE),
    },
    kHelpKeys, kEditingKeys,
    std::array{
        Ctrl('R', ID_KEY_CTRL_R),
        Ctrl('T', ID_KEY_CTRL_T),
    },
    kEscapeKey, kPaneKeys);

constexpr auto kSheetKeys = Join(kMainFrameKeys, std::array{
                                                     Plain(kKeyDelete, ID_KEY_DELETE),
                                                     Shift(kKeyDelete, ID_EDIT_CUT),
                                                 });

// Table 4: the sheet server active in place.
constexpr auto kServerInPlaceKeys = Join(kEditingKeys, std::array{Ctrl(kKeyEscape, ID_KEY_CANCEL_IN_PLACE)}, kHelpKeys);

// Table 5: the sheet server open as an embedded object.
constexpr auto kServerEmbeddedKeys = Join(
    std::array{
        Ctrl('N', ID_FILE_NEW),
        Ctrl('O', ID_FILE_OPEN),
        Ctrl('P', ID_FILE_PRINT),
        Ctrl('S', ID_FILE_UPDATE),
    },
    kEditingKeys, kEscapeKey, kHelpKeys, kPaneKeys);

// Table 6: a sheet window with an object of another program active in place.
constexpr auto kContainerInPlaceKeys = Join(
    std::array{
        Ctrl('N', ID_FILE_NEW),
        Ctrl('O', ID_FILE_OPEN),
        Ctrl('P', ID_FILE_PRINT),
        Ctrl('S', ID_FILE_SAVE),
    },
    kEscapeKey, kHelpKeys, kPaneKeys);

constexpr AcceleratorTable kMainFrameTable = TableOf(kMainFrameKeys);
constexpr AcceleratorTable kSheetTable = TableOf(kSheetKeys);
constexpr AcceleratorTable kServerInPlaceTable = TableOf(kServerInPlaceKeys);
constexpr AcceleratorTable kServerEmbeddedTable = TableOf(kServerEmbeddedKeys);
constexpr AcceleratorTable kContainerInPlaceTable = TableOf(kContainerInPlaceKeys);

constexpr ResourceRecord kAccelerators[] = {
    AcceleratorRecord(IDR_MAINFRAME, kMainFrameTable),
    AcceleratorRecord(IDR_SHEET, kSheetTable),
    AcceleratorRecord(IDR_SHEET_SERVER_IN_PLACE, kServerInPlaceTable),
    AcceleratorRecord(IDR_SHEET_SERVER_EMBEDDED, kServerEmbeddedTable),
    AcceleratorRecord(IDR_SHEET_CONTAINER_IN_PLACE, kContainerInPlaceTable),
};

}  // namespace

const ResourceSpan kProgramAccelerators = SpanOf(kAccelerators);

}  // namespace kv
