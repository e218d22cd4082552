// The screen painter and the print renderer on any bytes: an element list
// (and a symbol library and a sheet header) painted onto a recording Dc with
// the screen's policy, then printed at a page scale of zoom / 7 with the
// origin as page offsets and margins.
//
// Input:
//    0  int32   zoom
//    4  int32   origin x
//    8  int32   origin y
//   12  uint8   options: bit 0 raw Sheet ID texts, bit 1 OLE objects hidden,
//               bit 2 upright pin names, bits 3-4 the character-width mode
//   13  uint8   the print colour mode (0 to 3)
//   14  2 bytes not read
//   16  uint32  bytes of the element list that follow
//   20  uint32  bytes of the library file that follow the list (loaded into slot 0)
//   24  ...     the list, the library file, then the sheet header (zero-filled;
//               a new sheet's header when nothing is left)

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "data/project/project.h"
#include "data/project/project_header.h"
#include "data/sheet/reference_frame.h"
#include "platform/core/byte_order.h"
#include "platform/core/byte_source.h"
#include "platform/core/error_box.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/recording_dc.h"
#include "view/paint/ole_items.h"
#include "view/paint/screen_painter.h"
#include "view/print/print_renderer.h"

namespace {

constexpr size_t kControlBytes = 24;

kv::PromptAnswer Silent(uint32_t) { return kv::PromptAnswer::Ok; }

class AnswerYes final : public kv::Prompter {
 public:
  kv::PromptAnswer Prompt(std::string_view, kv::PromptButtons, kv::PromptIcon) override { return kv::PromptAnswer::Yes; }
};

// Items 0 to 3 exist. The screen draws only items whose state is not empty;
// the page prints every bound record, so there an index may name no item.
class Items final : public kv::OleItemHost {
 public:
  bool printing = false;
  int32_t GetItemState(uint32_t index) override { return index < 4 ? 1 : kv::kOleItemEmptyState; }
  void DrawItem(uint32_t index, kv::Dc& dc, const kv::Rect& target, int32_t) override {
    if (index >= 4) {
      if (!printing) __builtin_trap();
      return;
    }
    dc.RectVisible(target);
  }
};

void OnceForAll() {
  static bool done = false;
  if (done) return;
  done = true;
  kv::SetErrorBox(Silent);
  static AnswerYes yes;
  kv::SetPrompter(&yes);
  kv::AllocProjectWorkBlocks();
  kv::AddCodeRecord("M1", "Motor", 0);
  kv::AddCodeRecord("P1", "Pump with a text of thirty-nine characters", 1);
}

template <class T>
T At(const uint8_t* data, size_t offset) {
  return kv::LoadLE<T>(data + offset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OnceForAll();
  if (size < kControlBytes) return 0;
  kv::ResetConfigDefaults();
  kv::ResetLibrariesForTesting();

  const uint8_t options = data[12];
  kv::g_config.Set<uint8_t>(kv::config_offset::kSheetIdRaw, options & 1);
  kv::g_config.Set<int32_t>(kv::config_offset::kHideOleObjects, (options >> 1) & 1);
  kv::g_projectHeader.setUprightPinNames((options >> 2) & 1);
  kv::g_config.setCharWidthMode(static_cast<uint8_t>((options >> 3) & 3));

  std::span<const uint8_t> rest(data + kControlBytes, size - kControlBytes);
  const size_t listBytes = std::min<size_t>(At<uint32_t>(data, 16), rest.size());
  std::vector<uint8_t> list(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(listBytes));
  rest = rest.subspan(listBytes);
  const size_t libraryBytes = std::min<size_t>(At<uint32_t>(data, 20), rest.size());
  if (libraryBytes > 0) {
    kv::MemorySource library(rest.first(libraryBytes));
    kv::LoadLibraryFrom(library, 0);
  }
  rest = rest.subspan(libraryBytes);

  kv::SheetHeader header;
  kv::ReferenceFrame frame;
  kv::LogFont font{};
  kv::InitLogFont(font, "Arial", 10);
  kv::InitSheetHeader(header, frame, font);
  if (!rest.empty()) {
    header.Clear();
    std::memcpy(header.data(), rest.data(), std::min(rest.size(), kv::kSheetHeaderBytes));
    kv::SetRowsColumns(header, frame);
  }

  kv::RecordingDc dc(kv::DeviceCaps{1600, 1200});
  kv::ScreenState view;
  view.transform = {At<int32_t>(data, 0), At<int32_t>(data, 4), At<int32_t>(data, 8)};
  kv::CSymbol symbol;
  Items items;
  const kv::SheetSource sheet{.list = list, .usedLength = list.size(), .header = header, .frame = frame,
                              .path = "C:\\SHEETS\\FUZZ.SCH", .date = "01/02/03", .oleItems = &items};

  const kv::PaintResult result = kv::DrawElements(0, list.size(), dc, view, symbol, sheet);
  if (result.zeroLengthOffset && *result.zeroLengthOffset >= list.size()) __builtin_trap();
  if (result.brokenOffset && *result.brokenOffset >= list.size()) __builtin_trap();
  if (std::optional<size_t> cut = kv::AskToCutDisplayList(result)) {
    if (*cut != *result.zeroLengthOffset) __builtin_trap();
  }

  kv::PrintState print;
  print.colorMode = data[13] & 3;
  print.mapping = {.scale = view.transform.zoom / 7.0,
                   .offsetX = static_cast<double>(view.transform.originX),
                   .offsetY = static_cast<double>(view.transform.originY),
                   .flipY = 1};
  print.leftMargin = header.leftMargin();
  print.topMargin = header.topMargin();
  items.printing = true;
  kv::PrintElements(dc, print, symbol, sheet);
  kv::ReleaseLibraries();
  return 0;
}
