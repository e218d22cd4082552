#include "file_dump.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <utility>

#include "data/config/config_block.h"
#include "data/config/config_files.h"
#include "data/library/library_store.h"
#include "data/library/name_index.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "data/records/element_header.h"
#include "data/records/file_banner.h"
#include "data/records/library_records.h"
#include "data/sheet/element_list.h"
#include "data/sheet/sheet_document.h"
#include "json_writer.h"
#include "platform/core/byte_source.h"
#include "platform/core/code_pages.h"
#include "platform/core/strings.h"
#include "platform/core/user_prompt.h"
#include "resources/program_resources.h"

namespace kvtools {

namespace {

// Records every text shown and answers each question with its first button
// (Yes or OK); a retry question is cancelled, so nothing can ask forever.
class AnsweringPrompter final : public kv::Prompter {
 public:
  explicit AnsweringPrompter(std::vector<std::string>& messages) : messages_(messages) { kv::SetPrompter(this); }
  ~AnsweringPrompter() override { kv::SetPrompter(nullptr); }

  kv::PromptAnswer Prompt(std::string_view text, kv::PromptButtons buttons, kv::PromptIcon) override {
    messages_.emplace_back(text);
    switch (buttons) {
      case kv::PromptButtons::YesNo:
      case kv::PromptButtons::YesNoCancel: return kv::PromptAnswer::Yes;
      case kv::PromptButtons::RetryCancel: return kv::PromptAnswer::Cancel;
      default: return kv::PromptAnswer::Ok;
    }
  }

 private:
  std::vector<std::string>& messages_;
};

// The kind a file's banner and signature name, in the order sheet, project,
// library, each asked with the check its loader makes (an old project has
// no banner, which only the project's check allows); by its extension when
// none does.
kv::FileKind ProbedKind(const std::string& path, int* version) {
  std::vector<uint8_t> head(kv::kFileBodyOffset, 0);
  if (auto file = kv::FileSource::Open(path)) file->ReadZeroFilled(head.data(), head.size());
  using Check = int (*)(kv::ByteSource&, kv::FileKind);
  const std::pair<kv::FileKind, Check> checks[] = {{kv::kKindSheet, &kv::CheckArchiveHeader},
                                                   {kv::kKindProject, &kv::CheckFileHeader},
                                                   {kv::kKindLibrary, &kv::CheckStreamHeader}};
  for (const auto& [kind, check] : checks) {
    kv::MemorySource source(head);
    *version = check(source, kind);
    if (*version != kv::kVersionUnknown) return kind;
  }
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".prg") return kv::kKindProject;
  if (extension == ".lib") return kv::kKindLibrary;
  return kv::kKindSheet;
}

// The symbol libraries of the sheet's own folder, as the viewer takes those
// of the project's folder.
void LoadLibrariesBeside(const std::string& path) {
  std::string folder = std::filesystem::absolute(path).parent_path().string() + "/";
  kv::FolderRecord record{};
  if (folder.size() < sizeof record.directory) kv::CopyStringLimited(record.directory, folder.c_str());
  kv::g_config.setFolder(kv::kFolderLibrary, record);
  kv::LoadLibraries();
}

void DumpSheet(const std::string& path, FileDump& dump) {
  dump.type = "sheet";
  LoadLibrariesBeside(path);
  kv::CSchDoc doc;
  if (!doc.OnOpenDocument(path)) {
    dump.error = "the sheet did not load";
    return;
  }
  dump.loaded = true;
  if (doc.GetPathName().empty()) doc.SetPathName(path, false);
  doc.UpdateSheetTitle(0);
  const kv::SheetHeader& h = doc.Header();
  dump.header = {{"width", h.width()},           {"height", h.height()},
                 {"columns", h.columns()},       {"rows", h.rows()},
                 {"origin_x", h.originX()},      {"origin_y", h.originY()},
                 {"grid", h.gridStep()},         {"unit_factor", h.unitFactor()},
                 {"decimals", h.decimalsIndex()}, {"frame_sides", h.frameSides()},
                 {"first_column", h.firstColumn()}, {"first_row", h.firstRow()}};
  dump.title = doc.GetTitle();
  dump.date = doc.m_strDate;
  dump.oleItems = static_cast<int64_t>(doc.OleItems().size());
  kv::WalkElements(doc.Elements(), [&](size_t offset, std::span<uint8_t> record) {
    kv::ElementHeader header(record);
    dump.elements.push_back({offset, header.Kind(), header.Length(), header.Layer(), header.IsDeleted()});
  });
}

void DumpProject(const std::string& path, FileDump& dump) {
  dump.type = "project";
  std::unique_ptr<kv::FileSource> file = kv::FileSource::Open(path, &dump.error);
  if (!file) return;
  if (!kv::LoadProjectFrom(*file)) {
    dump.error = "the project did not load";
    return;
  }
  dump.loaded = true;
  const size_t count = std::min<size_t>(kv::g_groupCount, kv::kMaxProjectGroups);
  if (kv::g_currentGroup < count) dump.currentGroup = kv::g_groupNames[kv::g_currentGroup];
  for (size_t g = 0; g < count; ++g) {
    DumpedGroup group{kv::g_groupNames[g], {}};
    const size_t entries = std::min<size_t>(kv::g_groupSizes[g], kv::g_groupEntries[g].size());
    for (size_t i = 0; i < entries; ++i) {
      const kv::CKavoDrw& e = kv::g_groupEntries[g][i];
      group.entries.push_back({e.name, e.description, e.numberText, e.type});
    }
    dump.groups.push_back(std::move(group));
  }
}

void DumpLibrary(const std::string& path, FileDump& dump) {
  dump.type = "library";
  std::unique_ptr<kv::FileSource> file = kv::FileSource::Open(path, &dump.error);
  if (!file) return;
  if (!kv::LoadLibraryFrom(*file, 0)) {
    dump.error = "the library did not load";
    return;
  }
  dump.loaded = true;
  kv::g_config.setLibraryCount(1);
  kv::SortLibraryIndex();
  if (kv::SelectLibrary(0) != 1) return;
  std::span<const uint8_t> index = kv::SelectedBlock(kv::kLibNameIndexBlock);
  std::span<const uint8_t> pool = kv::SelectedBlock(kv::kLibStringsBlock);
  for (size_t i = 0; i < kv::NameIndexCount(index); ++i)
    dump.symbols.emplace_back(kv::IndexEntryName(index, pool, i));
  kv::ReleaseLibraries();
}

}  // namespace

FileDump DumpFile(const std::string& path) {
  FileDump dump;
  kv::UseProgramResources();
  kv::ResetConfigDefaults();
  AnsweringPrompter prompter(dump.messages);
  try {
    std::string error;
    if (!kv::FileSource::Open(path, &error)) {
      dump.error = "cannot open " + path + ": " + error;
      return dump;
    }
    switch (ProbedKind(path, &dump.version)) {
      case kv::kKindProject: DumpProject(path, dump); break;
      case kv::kKindLibrary: DumpLibrary(path, dump); break;
      default: DumpSheet(path, dump); break;
    }
  } catch (const std::exception& e) {
    dump.loaded = false;
    dump.error = e.what();
  }
  if (!dump.loaded) dump.type = "error";
  return dump;
}

std::string DumpJson(const FileDump& d) {
  JsonWriter w;
  w.BeginObject();
  w.Key("type").Text(d.type);
  w.Key("version").Number(d.version);
  if (!d.error.empty()) w.Key("error").Text(d.error);
  if (d.type == "sheet") {
    w.Key("header").BeginObject();
    for (const auto& [name, value] : d.header) w.Key(name).Number(value);
    w.EndObject();
    w.Key("title").Text(d.title);
    w.Key("date").Text(d.date);
    w.Key("ole_items").Number(d.oleItems);
    w.Key("elements").BeginArray();
    for (const DumpedElement& e : d.elements) {
      w.BeginObject();
      w.Key("offset").Number(static_cast<int64_t>(e.offset)).Key("kind").Number(e.kind);
      w.Key("length").Number(e.length).Key("layer").Number(e.layer).Key("deleted").Bool(e.deleted);
      w.EndObject();
    }
    w.EndArray();
  } else if (d.type == "project") {
    w.Key("current_group").Text(d.currentGroup);
    w.Key("groups").BeginArray();
    for (const DumpedGroup& g : d.groups) {
      w.BeginObject().Key("name").Text(g.name).Key("entries").BeginArray();
      for (const DumpedEntry& e : g.entries) {
        w.BeginObject().Key("name").Text(e.name).Key("description").Text(e.description);
        w.Key("number").Text(e.number).Key("type").Number(e.type).EndObject();
      }
      w.EndArray().EndObject();
    }
    w.EndArray();
  } else if (d.type == "library") {
    w.Key("symbols").BeginArray();
    for (const std::string& name : d.symbols) w.Text(name);
    w.EndArray();
  }
  w.Key("messages").BeginArray();
  for (const std::string& message : d.messages) w.Text(message);
  w.EndArray();
  w.EndObject();
  return w.str() + "\n";
}

std::string DumpText(const FileDump& d) {
  std::string out = d.type + " (version " + std::to_string(d.version) + ")\n";
  if (!d.error.empty()) out += "error: " + kv::Cp1252ToUtf8(d.error) + "\n";
  for (const auto& [name, value] : d.header) out += "  " + name + " = " + std::to_string(value) + "\n";
  if (d.type == "sheet") {
    out += "  title: " + kv::Cp1252ToUtf8(d.title) + "\n  date: " + d.date + "\n";
    out += "  OLE items: " + std::to_string(d.oleItems) + "\n";
    for (const DumpedElement& e : d.elements)
      out += "  @" + std::to_string(e.offset) + " kind " + std::to_string(e.kind) + " length " +
             std::to_string(e.length) + " layer " + std::to_string(e.layer) + (e.deleted ? " deleted" : "") + "\n";
  }
  for (const DumpedGroup& g : d.groups) {
    out += "  group " + kv::Cp1252ToUtf8(g.name) + "\n";
    for (const DumpedEntry& e : g.entries)
      out += "    " + kv::Cp1252ToUtf8(e.number) + " " + kv::Cp1252ToUtf8(e.name) + " (type " +
             std::to_string(e.type) + ") " + kv::Cp1252ToUtf8(e.description) + "\n";
  }
  for (const std::string& name : d.symbols) out += "  symbol " + kv::Cp1252ToUtf8(name) + "\n";
  for (const std::string& message : d.messages) out += "message: " + kv::Cp1252ToUtf8(message) + "\n";
  return out;
}

}  // namespace kvtools
