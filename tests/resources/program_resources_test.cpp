#include "resources/program_resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/command_ids.h"
#include "platform/core/resource_ids.h"

namespace {

using kv::ResourceKind;

class ProgramResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override { kv::UseProgramResources(); }
  void TearDown() override { kv::SetResourceSource(nullptr); }
};

struct TextCase {
  uint32_t id;
  const char* text;
};

TEST_F(ProgramResourcesTest, TextsByIdentifier) {
  const TextCase cases[] = {
      {2, "Kavo Plus for Windows - Viewer"},
      {3, "\nSheet\nSheet\nSchematic Files (*.sch)\n.sch\nKavo.Doc\nKavo Document"},
      {100, "OLE 2.0 Initialisation failed. Check OLE Version"},
      {101, "Select Object\nSelect"},
      {300, "View/Hide Grid\nView/Hide Grid"},
      {305, "Unable to load some libraries"},
      {306, "Invalid Format"},
      {307, "Out Of Memory"},
      {308, "Loading Library: "},
      {310, "Project Not Set or Invalid"},
      {311, "Sheets"},
      {2103, "Errors in Display List - Correct?"},
      {3004, "Schematic Files|*.sch;*.0*;*.1*;*.2*;*.3*;*.4*;*.5*;*.6*;*.7*;*.8*;*.9*|All (*.*)|*.*||"},
      {3007, "Project (*.prg)|*.prg|All (*.*)|*.*||"},
      {5000, "Symbol ( %1 ) Not Found - Continue?"},
      {5001, "File is not part of the current project."},
      {5002, "Unable to Open File"},
      {8007, "Incorrect DLLs Version - Check your installation"},
      {9000, "Kavo Plus Windows - Ready"},
      {10001, "Default"},
      {14080, "No Change"},
      {14081, "All Colors To Black"},
      {14082, "Gray Scale"},
      {32803, "Close Current Project"},
      {32805, "Get Sheet"},
      {32996, "View Names and Funtions\nView Names and Functions"},
      {33001, "Abort Processing"},
      {33100, "Part"},
      {33110, "Module"},
      {33113, "Other"},
      {34000, "Symbols"},
      {34015, "Ole Object"},
      {34016, "Wall"},
      {34050, "Reference"},
      {34059, "Comment #9"},
      {34066, "Background"},
      {40009, "Open Selected Sheet\nOpen Selected Sheet"},
      {61705, "Command failed."},
  };
  for (const TextCase& c : cases) EXPECT_EQ(kv::LoadResourceString(c.id), c.text) << c.id;
  for (uint32_t id = 10430; id <= 10439; ++id) EXPECT_NE(kv::LoadResourceString(id), "") << id;
}

// The tool prompts, the project prompt, the eleventh caption, the progress
// lines and the float menu are the language module's alone.
TEST_F(ProgramResourcesTest, LacksWhatOnlyTheLanguageModuleCarries) {
  for (uint32_t id = 9001; id <= 9031; ++id) EXPECT_EQ(kv::LoadResourceString(id), "") << id;
  for (uint32_t id : {10440u, 10514u, 10515u}) EXPECT_EQ(kv::LoadResourceString(id), "") << id;
  EXPECT_EQ(kv::FindMenu(kv::IDR_VIEW_FLOAT_MENU), nullptr);
}

TEST_F(ProgramResourcesTest, EachKindAndIdentifierOccursOnce) {
  std::set<std::pair<uint16_t, uint32_t>> seen;
  for (const kv::ResourceSpan& span : kv::ProgramResourceSpans())
    for (uint32_t i = 0; i < span.count; ++i)
      EXPECT_TRUE(seen.insert({span.records[i].kind, span.records[i].id}).second)
          << "kind " << span.records[i].kind << " id " << span.records[i].id;
}

// The popups of the menu bar, each with the texts of its items.
std::vector<std::pair<std::string, std::vector<std::string>>> Bar(uint32_t menuId) {
  std::vector<std::pair<std::string, std::vector<std::string>>> bar;
  const kv::MenuResource* menu = kv::FindMenu(menuId);
  if (!menu) return bar;
  for (const kv::MenuItem& item : kv::Items(*menu)) {
    if (item.depth == 0)
      bar.push_back({item.flags & kv::kMenuSeparator ? "-" : item.text, {}});
    else if (item.depth == 1)
      bar.back().second.push_back(item.flags & kv::kMenuSeparator ? "-" : item.text);
  }
  return bar;
}

using Popups = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST_F(ProgramResourcesTest, SheetWindowMenu) {
  const Popups expected = {
      {"&File",
       {"&Open...\tCtrl+L", "&Close", "-", "Ope&n Project...", "&+ Next Sheet", "&- Previous Sheet", "-",
        "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup", "-", "Recent File", "-", "E&xit"}},
      {"&View",
       {"&Project Window", "-", "Zoom &IN\tCtrl+I", "Zoom &OUT\tCtrl+O", "&Zoom Window", "A&uto", "-",
        "&Redraw\tCtrl+D"}},
      {"&Window", {"&New", "&Cascade", "&Tile Horizontal", "Tile &Vertical", "&Arrange Icons"}},
      {"&Help", {"&Contents", "-", "&About"}},
  };
  EXPECT_EQ(Bar(kv::IDR_SHEET), expected);
}

TEST_F(ProgramResourcesTest, MenuBarsOfTheOtherFrames) {
  const Popups main = {
      {"&File", {"&Open...\tCtrl+L", "Ope&n Project...", "-", "P&rint Setup...", "-", "Recent File", "-", "&Exit"}},
      {"&Help", {"&Contents", "-", "&About"}},
  };
  EXPECT_EQ(Bar(kv::IDR_MAINFRAME), main);
  const Popups project = {
      {"&File", {"&Open Project", "-", "O&pen Sheet...\tCtrl+L", "-", "E&xit"}},
      {"&View", {"&Names", "N&ames && Functions", "&Functions", "&Details", "-", "&Select All"}},
      {"&Window", {"&Cascade", "&Tile Horizontal", "Tile &Vertical", "&Arrange Icons"}},
      {"&Help", {"&Contents", "-", "&About"}},
  };
  EXPECT_EQ(Bar(kv::IDR_PROJECT), project);
  EXPECT_EQ(Bar(kv::IDR_SHEET_SERVER_IN_PLACE),
            (Popups{{"&Help", {"&Index", "&Using Help", "-", "&About..."}}}));
  const std::vector<std::string> serverFile = {"&Open...\tCtrl+O", "&Close", "-", "&Print...\tCtrl+P",
                                               "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-",
                                               "E&xit"};
  const Popups embedded = {
      {"&File", serverFile},
      {"&Window",
       {"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "-", "Zoom &IN\tCtrl+I", "Zoom &OUT\tCtrl+O",
        "&Zoom Window", "A&uto", "-", "&Redraw\tCtrl+D"}},
      {"&Help", {"&Index", "-", "&About..."}},
  };
  EXPECT_EQ(Bar(kv::IDR_SHEET_SERVER_EMBEDDED), embedded);
  const Popups container = {
      {"&File", serverFile},
      {"-", {}},
      {"-", {}},
      {"&Window", {"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}},
  };
  EXPECT_EQ(Bar(kv::IDR_SHEET_CONTAINER_IN_PLACE), container);
}

TEST_F(ProgramResourcesTest, MenuCommandsReachTheirHandlers) {
  struct Case {
    uint32_t menu;
    const char* text;
    uint32_t command;
  };
  const Case cases[] = {
      {2, "&Open...\tCtrl+L", kv::ID_FILE_OPEN},   {2, "P&rint Setup...", kv::ID_FILE_PRINT_SETUP},
      {2, "Recent File", kv::ID_FILE_RECENT_FIRST}, {2, "&Exit", kv::ID_APP_EXIT},
      {3, "&+ Next Sheet", 32868},                 {3, "&- Previous Sheet", 32869},
      {3, "&Project Window", 33015},               {3, "Zoom &IN\tCtrl+I", 32788},
      {3, "Zoom &OUT\tCtrl+O", 32789},             {3, "&Zoom Window", 32870},
      {3, "A&uto", 32835},                         {3, "&Redraw\tCtrl+D", 32840},
      {3, "Print Pre&view", 57609},                {3, "&New", 57648},
      {3, "&Arrange Icons", 57649},                {229, "E&xit", 32978},
      {229, "&Functions", 40003},                  {229, "&Select All", 32962},
      {4, "&Using Help", 57668},                   {5, "&Tile", 57651},
      {235, "&Open Sheet", 40009},                 {235, "Expand", 32992},
      {235, "&Details", 32997},
  };
  for (const Case& c : cases) {
    const kv::MenuResource* menu = kv::FindMenu(c.menu);
    ASSERT_NE(menu, nullptr) << c.menu;
    bool found = false;
    for (const kv::MenuItem& item : kv::Items(*menu))
      if (!(item.flags & (kv::kMenuPopup | kv::kMenuSeparator)) && std::string(item.text) == c.text) {
        EXPECT_EQ(item.command, c.command) << c.menu << " " << c.text;
        found = true;
      }
    EXPECT_TRUE(found) << c.menu << " " << c.text;
  }
}

TEST_F(ProgramResourcesTest, TreePopupNestsItsViewSubmenu) {
  const kv::MenuResource* menu = kv::FindMenu(kv::IDR_TREE_POPUP);
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> lines;
  for (const kv::MenuItem& item : kv::Items(*menu))
    lines.push_back(std::string(item.depth, ' ') + (item.flags & kv::kMenuSeparator ? "-" : item.text));
  const std::vector<std::string> expected = {
      "Project", " &Open Sheet", " -", " Expand", " -", " &View",
      "  &Names", "  N&ames && Functions", "  &Functions", "  &Details",
  };
  EXPECT_EQ(lines, expected);
}

uint32_t CommandOfKey(uint32_t table, uint16_t key, uint16_t modifiers) {
  const kv::AcceleratorTable* keys = kv::FindAccelerators(table);
  if (!keys) return 0;
  for (const kv::Accelerator& a : kv::Entries(*keys))
    if (a.key == key && a.modifiers == modifiers) return a.command;
  return 0;
}

TEST_F(ProgramResourcesTest, AcceleratorKeys) {
  struct Case {
    uint32_t table;
    uint16_t key;
    uint16_t modifiers;
    uint32_t command;  // 0: not bound
  };
  constexpr uint16_t ctrl = kv::kAccelControl, shift = kv::kAccelShift, alt = kv::kAccelAlt;
  const Case cases[] = {
      {2, 'D', ctrl, 32840},  {2, 'I', ctrl, 32788},  {2, 'L', ctrl, 57601},
      {2, 'N', ctrl, 57600},  {2, 'O', ctrl, 32789},  {2, 'P', ctrl, 57607},
      {2, 'S', ctrl, 57603},  {2, kv::kKeyF1, 0, 57670}, {2, kv::kKeyF1, shift, 57669},
      {2, 'C', ctrl, 57634},  {2, kv::kKeyInsert, ctrl, 57634}, {2, 'X', ctrl, 57635},
      {2, 'V', ctrl, 57637},  {2, kv::kKeyInsert, shift, 57637}, {2, 'Z', ctrl, 57643},
      {2, kv::kKeyBackspace, alt, 57643}, {2, 'R', ctrl, 32946}, {2, 'T', ctrl, 32877},
      {2, kv::kKeyEscape, 0, 32767}, {2, kv::kKeyF6, 0, 57680}, {2, kv::kKeyF6, shift, 57681},
      {2, kv::kKeyDelete, 0, 0},
      {3, kv::kKeyDelete, 0, 33035}, {3, kv::kKeyDelete, shift, 57635}, {3, 'O', ctrl, 32789},
      {4, kv::kKeyEscape, ctrl, 32769}, {4, 'C', ctrl, 57634}, {4, kv::kKeyF1, shift, 57669},
      {4, 'N', ctrl, 0},
      {5, 'O', ctrl, 57601},  {5, 'S', ctrl, 57610},  {5, kv::kKeyEscape, 0, 32767},
      {5, 'Z', ctrl, 57643},  {5, kv::kKeyF6, shift, 57681},
      {6, 'S', ctrl, 57603},  {6, 'O', ctrl, 57601},  {6, 'C', ctrl, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandOfKey(c.table, c.key, c.modifiers), c.command)
        << "table " << c.table << " key " << c.key << " modifiers " << c.modifiers;
  EXPECT_EQ(kv::Entries(*kv::FindAccelerators(3)).size(), kv::Entries(*kv::FindAccelerators(2)).size() + 2);
}

TEST_F(ProgramResourcesTest, PrintDialogTemplate) {
  const kv::DialogTemplate* dialog = kv::FindDialog(kv::IDD_INTERNAL_PRINT);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->caption, "Print");
  EXPECT_EQ(dialog->cx, 246);
  EXPECT_EQ(dialog->cy, 186);
  auto controls = kv::Controls(*dialog);
  ASSERT_EQ(controls.size(), 20u);
  EXPECT_EQ(controls[0].id, kv::IDC_OK);
  EXPECT_TRUE(controls[0].style & kv::kControlDefault);
  EXPECT_STREQ(controls[6].text, "Scale  - Offset");
  const kv::DialogControl& colour = controls[16];
  EXPECT_EQ(colour.id, 1253);
  EXPECT_EQ(colour.kind, static_cast<uint16_t>(kv::ControlKind::ComboBox));
  EXPECT_EQ(colour.style, kv::kControlDropDownList | kv::kControlVScroll);
  EXPECT_EQ((std::array<int, 4>{colour.x, colour.y, colour.cx, colour.cy}), (std::array<int, 4>{78, 129, 86, 42}));
  const kv::DialogControl& current = controls[19];
  EXPECT_EQ(current.id, 1578);
  EXPECT_STREQ(current.text, "C&urrent Sheet Only");
}

TEST_F(ProgramResourcesTest, SelectionAndProgressDialogTemplates) {
  const kv::DialogTemplate* select = kv::FindDialog(kv::IDD_SELECT_PROCESS);
  ASSERT_NE(select, nullptr);
  EXPECT_STREQ(select->caption, "Process");
  std::vector<int32_t> radios;
  for (const kv::DialogControl& c : kv::Controls(*select))
    if (c.kind == static_cast<uint16_t>(kv::ControlKind::RadioButton)) radios.push_back(c.id);
  EXPECT_EQ(radios, (std::vector<int32_t>{1173, 1176, 1175, 1174})) << "radio index order";
  EXPECT_TRUE(kv::Controls(*select)[4].style & kv::kControlGroupStart);

  const kv::DialogTemplate* progress = kv::FindDialog(kv::IDD_PROCESS);
  ASSERT_NE(progress, nullptr);
  EXPECT_STREQ(progress->caption, "Processing....");
  EXPECT_EQ(progress->style & kv::kDialogSystemMenu, 0u);
  EXPECT_NE(progress->style & kv::kDialogVisible, 0u);
  std::vector<int> lineTops;
  for (const kv::DialogControl& c : kv::Controls(*progress)) lineTops.push_back(c.y);
  EXPECT_EQ(lineTops, (std::vector<int>{4, 15, 26}));

  struct Bar {
    uint32_t id;
    int cx, cy;
  };
  for (Bar bar : {Bar{170, 185, 10}, Bar{171, 10, 92}, Bar{230, 225, 32}}) {
    const kv::DialogTemplate* d = kv::FindDialog(bar.id);
    ASSERT_NE(d, nullptr) << bar.id;
    EXPECT_EQ(d->cx, bar.cx);
    EXPECT_EQ(d->cy, bar.cy);
    EXPECT_EQ(d->controlCount, 0u);
    EXPECT_NE(d->style & kv::kDialogChild, 0u);
  }
}

TEST_F(ProgramResourcesTest, ImagesUseOnlyTheirOwnColours) {
  struct Case {
    ResourceKind kind;
    uint32_t id;
    int width, height;
  };
  const Case cases[] = {
      {ResourceKind::Bitmap, 419, 112, 15},
      {ResourceKind::Cursor, 403, 32, 32},
      {ResourceKind::Icon, 2, 32, 32},
      {ResourceKind::Icon, 3, 32, 32},
      {ResourceKind::Icon, 229, 32, 32},
  };
  for (const Case& c : cases) {
    const kv::ImageResource* image = kv::FindImage(c.kind, c.id);
    ASSERT_NE(image, nullptr) << c.id;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    std::string keys;
    for (uint32_t i = 0; i < image->colorCount; ++i) keys += image->colors[i].key;
    for (int p = 0; p < c.width * c.height; ++p)
      ASSERT_NE(keys.find(image->pixels[p]), std::string::npos) << c.id << " pixel " << p;
  }
}

// The project tree takes white as its transparent colour: the pictures'
// background is white, and each 16-pixel picture draws something.
TEST_F(ProgramResourcesTest, TreeBitmapHasSevenPicturesOnWhite) {
  const kv::ImageResource* bitmap = kv::FindImage(ResourceKind::Bitmap, kv::IDB_PROJECT_TREE);
  ASSERT_NE(bitmap, nullptr);
  auto argbOf = [&](char key) {
    for (uint32_t i = 0; i < bitmap->colorCount; ++i)
      if (bitmap->colors[i].key == key) return bitmap->colors[i].argb;
    return 0u;
  };
  EXPECT_EQ(argbOf(bitmap->pixels[0]), 0xFFFFFFFFu);
  for (int picture = 0; picture < 7; ++picture) {
    int drawn = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 16; ++x) drawn += argbOf(bitmap->pixels[y * 112 + picture * 16 + x]) != 0xFFFFFFFFu;
    EXPECT_GT(drawn, 20) << "picture " << picture;
  }
  const kv::ImageResource* cursor = kv::FindImage(ResourceKind::Cursor, kv::IDCUR_TOOL);
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->hotSpotX, 15);
  EXPECT_EQ(cursor->hotSpotY, 15);
}

}  // namespace
