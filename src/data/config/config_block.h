#pragma once
// The configuration block g_config: 112,576 bytes read whole from the user's
// configuration file, held byte for byte. Only the fields below mean
// something to the viewer; every other byte is carried as read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/limits.h"
#include "data/records/byte_record.h"
#include "platform/core/log_font.h"
#include "platform/core/strings.h"

namespace kv {

constexpr size_t kConfigBlockBytes = 112576;

// A folder of the configuration: drive, directory and file pattern, each a
// zero-terminated text in its field. Paths stay in the editor's (Windows)
// form; they become paths of this machine only where a file is opened.
struct FolderRecord {
  char drive[10];
  char directory[128];  // ends with a backslash
  char pattern[20];     // not used by the viewer

  std::string driveText() const { return FieldText(drive); }
  std::string directoryText() const { return FieldText(directory); }
};
static_assert(sizeof(FolderRecord) == 158);
static_assert(offsetof(FolderRecord, directory) == 10);
static_assert(offsetof(FolderRecord, pattern) == 138);

constexpr size_t kFolderRecordBytes = sizeof(FolderRecord);

// The five folder records, in block order.
enum FolderIndex : int {
  kFolderProject = 0,
  kFolderSheets = 1,
  kFolderLibrary = 2,
  kFolderRecord4 = 3,  // not used by the viewer
  kFolderRecord5 = 4,  // not used by the viewer
};

// The four user texts of the codes %ug, %ud, %ur and %ut.
enum UserTextIndex : int { kUserTextUg = 0, kUserTextUd = 1, kUserTextUr = 2, kUserTextUt = 3 };

constexpr size_t kLibraryNameBytes = 60;
constexpr size_t kLineFileDirectoryBytes = 80;
constexpr size_t kUserTextBytes = 128;

namespace config_offset {
constexpr size_t kFolderRecords = 0;          // 5 x 158
constexpr size_t kGridShown = 791;            // uint8
constexpr size_t kRulersShown = 793;          // uint8
constexpr size_t kSnapToGrid = 794;           // uint8
constexpr size_t kLineFileDirectory = 6484;   // char[80]
constexpr size_t kLastTextFont = 6852;        // LOGFONT
constexpr size_t kPrinterOrientation = 11112; // int16: 1 portrait, 2 landscape, 0 taken as 2
constexpr size_t kCursorMode = 11398;         // uint8
constexpr size_t kHideOleObjects = 11416;     // int32
constexpr size_t kCharWidthMode = 11441;      // uint8
constexpr size_t kCharWidthPercent = 11444;   // int32
constexpr size_t kUserTexts = 12096;          // 4 x char[128]: %ug, %ud, %ur, %ut
constexpr size_t kSheetIdRaw = 96676;         // uint8
constexpr size_t kLibraryNames = 97212;       // 256 x char[60]
constexpr size_t kLibraryCount = 112572;      // int32
}  // namespace config_offset

static_assert(config_offset::kFolderRecords + kFolderRecordCount * kFolderRecordBytes <= config_offset::kGridShown);
static_assert(config_offset::kLibraryNames + kMaxLibraries * kLibraryNameBytes == config_offset::kLibraryCount);
static_assert(config_offset::kLibraryCount + 4 == kConfigBlockBytes);

// Cursor modes.
constexpr uint8_t kCursorToolAlways = 1;
constexpr uint8_t kCursorCrosshair = 2;

// Character-width modes of texts; other values mean the font's natural width.
constexpr uint8_t kCharWidthFixedFactor = 1;
constexpr uint8_t kCharWidthPercentage = 2;

class ConfigBlock : public ByteRecord<kConfigBlockBytes> {
 public:
  FolderRecord folder(int index) const;
  void setFolder(int index, const FolderRecord& record);

  uint8_t gridShown() const { return Get<uint8_t>(config_offset::kGridShown); }
  void setGridShown(uint8_t v) { Set(config_offset::kGridShown, v); }
  uint8_t rulersShown() const { return Get<uint8_t>(config_offset::kRulersShown); }
  uint8_t snapToGrid() const { return Get<uint8_t>(config_offset::kSnapToGrid); }

  // The directory of the line-type and colour file (empty: the current directory).
  std::string lineFileDirectory() const { return Text(config_offset::kLineFileDirectory, kLineFileDirectoryBytes); }

  LogFont lastTextFont() const { return Font(config_offset::kLastTextFont); }
  void setLastTextFont(const LogFont& font) { SetFont(config_offset::kLastTextFont, font); }

  int16_t printerOrientation() const { return Get<int16_t>(config_offset::kPrinterOrientation); }
  void setPrinterOrientation(int16_t v) { Set(config_offset::kPrinterOrientation, v); }

  uint8_t cursorMode() const { return Get<uint8_t>(config_offset::kCursorMode); }
  int32_t hideOleObjects() const { return Get<int32_t>(config_offset::kHideOleObjects); }

  uint8_t charWidthMode() const { return Get<uint8_t>(config_offset::kCharWidthMode); }
  void setCharWidthMode(uint8_t v) { Set(config_offset::kCharWidthMode, v); }
  int32_t charWidthPercent() const { return Get<int32_t>(config_offset::kCharWidthPercent); }
  void setCharWidthPercent(int32_t v) { Set(config_offset::kCharWidthPercent, v); }

  // A user text (index: UserTextIndex); empty for an index outside 0 to 3.
  std::string userText(int index) const;

  uint8_t sheetIdRaw() const { return Get<uint8_t>(config_offset::kSheetIdRaw); }

  // The library name table (g_libraryNames) and count (g_libraryCount),
  // rebuilt whenever the libraries are loaded. Slots outside 0 to 255 read
  // empty and are not written.
  std::string libraryName(int slot) const;
  void setLibraryName(int slot, std::string_view name);
  int32_t libraryCount() const { return Get<int32_t>(config_offset::kLibraryCount); }
  void setLibraryCount(int32_t count) { Set(config_offset::kLibraryCount, count); }
};

extern ConfigBlock g_config;

}  // namespace kv
