// Sheets and pictures drawn through the real surface: a sheet file loaded
// through the sheet document and painted by the QPainter device context
// into a small image, as the screen painter draws its elements or as the
// sheet view paints it whole (background, grid, origin axes, reference
// frame, border, elements); then a picture of any size played as a kind-18
// element on the same image. Nothing may crash, and nothing may take long
// however far its shapes reach or however many records it has.
//
// Input:
//    0  int32   zoom
//    4  int32   origin x
//    8  int32   origin y
//   12  uint8   options: bit 0 the view's whole paint, bit 1 the sample
//               library and the far-reaching symbols' library loaded (their
//               symbols found), bit 2 an opaque background for dashes
//   13  3 bytes not read
//   16  int32   the picture's left, top, right, bottom (document units)
//   32  uint32  bytes of the sheet file that follow (at most kMaxSheetBytes
//               of them are the sheet)
//   36  ...     the sheet file, then the picture: the rest of the input

#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/library/library_store.h"
#include "data/records/element_kinds.h"
#include "data/sheet/reference_frame.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/byte_order.h"
#include "platform/core/byte_source.h"
#include "platform/core/error_box.h"
#include "platform/core/user_prompt.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/metafile/metafile_player.h"
#include "platform/qt/qpainter_dc.h"
#include "resources/program_resources.h"
#include "support/freeze_fixtures.h"
#include "tools/sample_generator/sample_project.h"
#include "view/paint/document_elements.h"
#include "view/paint/screen_painter.h"
#include "view/window/offscreen_sheet_view.h"

namespace {

constexpr size_t kControlBytes = 36;
// A sheet's drawing time grows with its elements, as it should: the sheet
// is kept to a size whose drawing stays short, the picture is not.
constexpr size_t kMaxSheetBytes = 32 * 1024;
constexpr int kImageWidth = 96, kImageHeight = 72;

class AnswerYes final : public kv::Prompter {
 public:
  kv::PromptAnswer Prompt(std::string_view, kv::PromptButtons, kv::PromptIcon) override { return kv::PromptAnswer::Yes; }
};

kv::PromptAnswer Silent(uint32_t) { return kv::PromptAnswer::Ok; }

// Line types 1 to 3 dashed, 4 a wide solid pen, as in the sample configuration.
void SampleLineTypes() {
  const int32_t styles[] = {kv::kPenSolid, kv::kPenDash, kv::kPenDot, kv::kPenDashDot, kv::kPenSolid};
  for (size_t i = 0; i < 5; ++i) {
    kv::g_lineTypes[i].penStyle = styles[i];
    kv::g_lineTypes[i].width = i == 4 ? 40 : 0;
  }
}

bool Setup() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "painted_sheet_fuzz";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // kept for the whole run
  kv::UseProgramResources();
  kv::SetErrorBox(Silent);
  static AnswerYes yes;
  kv::SetPrompter(&yes);
  return true;
}

template <class T>
T At(const uint8_t* data, size_t offset) {
  return kv::LoadLE<T>(data + offset);
}

// The sample library, and the one whose symbols' lines reach far.
void LoadLibraries() {
  static const std::vector<uint8_t> libraries[] = {kvsample::SampleLibraryBytes(),
                                                   kvtest::FreezeSymbolLibrary().build().take()};
  for (int slot = 0; slot < 2; ++slot) {
    kv::MemorySource library(libraries[slot]);
    if (!kv::LoadLibraryFrom(library, slot)) __builtin_trap();
  }
  kv::g_config.setLibraryCount(2);
  kv::SortLibraryIndex();
}

// The picture as the only element of a list, in the element's own record form.
std::vector<uint8_t> PictureList(std::span<const uint8_t> picture, const uint8_t* control) {
  constexpr size_t kFixed = 20 + kv::kMetafilePayloadBytes;
  std::vector<uint8_t> record(kFixed + picture.size());
  kv::StoreLE<uint16_t>(record.data(), kv::kElementMetafile);
  kv::StoreLE<int32_t>(record.data() + 4, static_cast<int32_t>(record.size()));
  for (size_t i = 0; i < 4; ++i) kv::StoreLE<int32_t>(record.data() + 20 + 4 * i, At<int32_t>(control, 16 + 4 * i));
  kv::StoreLE<uint32_t>(record.data() + 36, static_cast<uint32_t>(picture.size()));
  std::copy(picture.begin(), picture.end(), record.begin() + kFixed);
  return record;
}

}  // namespace

// The font configuration library keeps the patterns of the fonts it matched
// to the end of the process, out of the leak checker's sight.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Setup();
  (void)ready;
  if (size < kControlBytes) return 0;
  kv::ResetConfigDefaults();
  kv::ResetLibrariesForTesting();
  kv::ResetSheetCreation();
  SampleLineTypes();
  const uint8_t options = data[12];
  if (options & 2) LoadLibraries();

  std::span<const uint8_t> rest(data + kControlBytes, size - kControlBytes);
  const size_t sheetBytes = std::min<size_t>(At<uint32_t>(data, 32), rest.size());
  const std::span<const uint8_t> sheet = rest.first(std::min(sheetBytes, kMaxSheetBytes));
  const std::span<const uint8_t> picture = rest.subspan(sheetBytes);

  kv::ScreenState screen;
  screen.transform = {At<int32_t>(data, 0), At<int32_t>(data, 4), At<int32_t>(data, 8)};
  const int32_t bkMode = options & 4 ? kv::kBkOpaque : kv::kBkTransparent;
  kv::CSchDoc document;
  kv::MemorySource source(sheet);
  kv::LoadArchive archive{source, ""};
  // A sheet that does not load draws nothing; the picture still plays.
  const bool loaded = document.Serialize(archive);
  if (loaded && (options & 1)) {
    kv::OffscreenSheetView view(document, kImageWidth, kImageHeight);
    view.InitialUpdate();
    view.Core().ShowAt(screen.transform.zoom, screen.transform.originX, screen.transform.originY);
    view.Repaint();
  } else if (loaded) {
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    kv::QPainterDc dc(image);
    dc.SetBkMode(bkMode);
    kv::CSymbol symbol;
    kv::DrawDocumentElements(document, dc, screen, symbol, nullptr);
  }
  if (!picture.empty()) {
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    kv::QPainterDc dc(image);
    dc.SetBkMode(bkMode);
    std::vector<uint8_t> list = PictureList(picture, data);
    kv::SheetHeader header;
    kv::ReferenceFrame frame;
    kv::LogFont font{};
    kv::InitLogFont(font, "Arial", 10);
    kv::InitSheetHeader(header, frame, font);
    kv::CSymbol symbol;
    kv::DrawElements(0, list.size(), dc, screen, symbol,
                     {.list = list, .usedLength = list.size(), .header = header, .frame = frame});
  }
  kv::ReleaseLibraries();
  return 0;
}
