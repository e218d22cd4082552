/*
 * Fills the global project state from an old project file: one group of entries, the settings, the
 * code records and, through a second file, information texts and descriptions. LoadOldProjectFile
 * reads the parts strictly in stored order, because each part begins where the one before it ends.
 * Stored counts are limited by the bytes that remain, so a damaged count cannot make a loop run
 * on. The side file comes last: it describes entries that must already be in group 0 and writes
 * into the header that TakeSettings clears.
 */
#include "data/import/old_project_import.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "data/config/config_block.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "data/records/file_banner.h"
#include "platform/core/code_pages.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/strings.h"

namespace kv {

namespace {

constexpr uint8_t kOldProjectSignature[kSignatureBytes] = {0x02, 0x0C, 0x08, 0x03, 0x00};

namespace settings_offset {
constexpr size_t kUprightPinNames = 19;
constexpr size_t kZoneNumberingFlags = 20;
constexpr size_t kFirstColumnNumber = 201;
constexpr size_t kFirstRowNumber = 205;
constexpr size_t kZoneSpacingMode = 209;
// Runs to the end of the 276-byte record, which leaves 60 bytes for the name.
constexpr size_t kSideFileName = 216;
}  // namespace settings_offset

// The side file's texts in their stored order, with their slots.
struct SideText {
  int index;
  size_t bytes;
};
// The slots have no gaps: 20 + 20 + 4 * 60 = 280, which is kOldSideFileTextBytes.
constexpr SideText kSideTexts[] = {{kInfoId, 20}, {kInfoIr, 20}, {kInfoIf, 60},
                                   {kInfoIo, 60}, {kInfoI1, 60}, {kInfoI2, 60}};

std::string Ansi(std::string text) {
  Oem850ToCp1252InPlace(text.data(), text.size());
  return text;
}

// A length byte allows 255 characters at most, so the zeroed buffer has room for a terminator; the
// result ends at the first zero byte.
std::string ReadText(ByteSource& file) {
  std::array<char, 256> buffer{};
  ReadByteStringFromFile(buffer, file);
  return std::string(buffer.data());
}

// Where the body begins: behind the signature at byte 0, or behind a banner
// when the signature stands at byte 45 instead.
uint64_t BodyOffset(ByteSource& file) {
  uint8_t start[kSignatureBytes] = {};
  file.Seek(0);
  // A file too short for the signature reads as zeros here and does not match.
  file.ReadZeroFilled(start, sizeof start);
  if (std::memcmp(start, kOldProjectSignature, kSignatureBytes) == 0) return kSignatureBytes;
  return file.Size() >= kFileBodyOffset ? kFileBodyOffset : kSignatureBytes;
}

void ReadEntries(ByteSource& file, int32_t stored) {
  // Every group is emptied, not just the first, so no entries of a project loaded before remain.
  for (size_t g = 0; g < kMaxProjectGroups; ++g) {
    g_groupEntries[g].clear();
    g_groupSizes[g] = 0;
  }
  g_groupCount = 1;
  g_currentGroup = 0;
  g_groupNames[0] = kDefaultGroupName;
  // A group holds at most 65,535 entries, and each takes at least its length byte.
  const uint64_t count = std::min<uint64_t>({uint64_t(std::max(stored, 0)), UINT16_MAX, file.Remaining()});
  std::vector<CKavoDrw>& entries = g_groupEntries[0];
  for (uint64_t i = 0; i < count; ++i) {
    CKavoDrw entry;
    entry.name = ReadText(file);
    // A complete file has more data after the names, so a name that reaches the end of the file
    // counts as cut off and is dropped.
    if (file.AtEnd()) break;
    entry.numberText = EntryNumberText(static_cast<int>(i + 1));
    entry.checked = CKavoDrw::kCheckedWhenMade;
    entry.type = kEntrySheet;
    entries.push_back(std::move(entry));
  }
  g_groupSizes[0] = static_cast<uint16_t>(entries.size());
}

void TakeSettings(const std::array<uint8_t, kOldProjectSettingsBytes>& settings) {
  using namespace settings_offset;
  g_projectHeader.Clear();
  g_projectHeader.setUprightPinNames(settings[kUprightPinNames]);
  g_projectHeader.setZoneNumberingFlags(settings[kZoneNumberingFlags]);
  g_projectHeader.setFirstColumnNumber(LoadLE<int32_t>(settings.data() + kFirstColumnNumber));
  g_projectHeader.setFirstRowNumber(LoadLE<int32_t>(settings.data() + kFirstRowNumber));
  g_projectHeader.setZoneSpacingMode(settings[kZoneSpacingMode]);
}

void ReadCodeRecords(ByteSource& file) {
  const int32_t stored = file.ReadI32();
  if (stored <= 0) return;
  const uint64_t bytes = std::min<uint64_t>(uint64_t(stored), file.Remaining());
  // Takes whole records only: 200 bytes hold three of 64, and the last 8 are left.
  for (uint64_t at = 0; at + kCodeRecordBytes <= bytes; at += kCodeRecordBytes) {
    uint8_t raw[kCodeRecordBytes];
    file.ReadZeroFilled(raw, sizeof raw);
    CodeRecord record;
    std::memcpy(&record, raw, sizeof record);
    // A record the table cannot take is dropped.
    AddCodeRecord(FieldText(std::span<const char>(record.name)).c_str(),
                  FieldText(std::span<const char>(record.text)).c_str(), record.value);
  }
}

// Gives the description to the first entry of that name, ASCII case ignored; later duplicates are
// left as they are, and an unknown name is passed over.
void GiveDescription(const std::string& name, const std::string& description) {
  for (CKavoDrw& entry : g_groupEntries[0]) {
    if (EqualIgnoringAsciiCase(entry.name, name)) {
      entry.description = description;
      return;
    }
  }
}

void ReadSideFile(const std::string& name) {
  const FolderRecord folder = g_config.folder(kFolderProject);
  std::unique_ptr<FileSource> file = OpenModelFile(MakeFullPath(folder.driveText(), folder.directoryText(), name));
  // A missing file, or one of another kind or version, leaves the information texts and
  // descriptions as they are.
  if (!file || CheckFileHeader(*file, kKindSideFile) != kVersionOld) return;
  file->Seek(kSignatureBytes);
  std::array<uint8_t, kOldSideFileTextBytes> texts{};
  file->ReadZeroFilled(texts.data(), texts.size());
  size_t at = 0;
  for (const SideText& text : kSideTexts) {
    g_projectHeader.setInfoText(text.index, Ansi(FieldText(std::span<const uint8_t>(texts).subspan(at, text.bytes))));
    at += text.bytes;
  }
  const int32_t stored = file->ReadI32();
  // Each pair takes at least its two length bytes.
  const uint64_t pairs = std::min<uint64_t>(uint64_t(std::max(stored, 0)), file->Remaining() / 2);
  for (uint64_t i = 0; i < pairs && !file->AtEnd(); ++i) {
    // The name stays in its stored code page because ReadEntries kept the entry names that way;
    // converting just one side would break the match.
    const std::string entryName = ReadText(*file);
    const std::string description = Ansi(ReadText(*file));
    if (file->AtEnd()) break;
    GiveDescription(entryName, description);
  }
}

}  // namespace

void LoadOldProjectFile(ByteSource& file) {
  file.Seek(BodyOffset(file));
  const int32_t entries = file.ReadI32();
  ReadEntries(file, entries);
  file.Skip(uint64_t(std::max(entries, 0)));
  std::array<uint8_t, kOldProjectSettingsBytes> settings{};
  file.ReadZeroFilled(settings.data(), settings.size());
  TakeSettings(settings);
  const int32_t skipped = file.ReadI32();
  if (skipped > 0) file.Skip(uint64_t(skipped));
  ReadCodeRecords(file);

  const std::string sideFile =
      FieldText(std::span<const uint8_t>(settings).subspan(settings_offset::kSideFileName));
  if (!sideFile.empty()) ReadSideFile(sideFile);
}

}  // namespace kv
