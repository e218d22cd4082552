// The application's navigation: the project's current entry opened, the
// paging commands, the file and project dialogs and the close of a project.

#include <string>

#include "app/browse_dialogs.h"
#include "app/document_launch.h"
#include "app/kavo_doc_template.h"
#include "app/project_view.h"
#include "app/sch_app.h"
#include "data/config/config_block.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "data/records/file_banner.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/full_path.h"
#include "platform/core/resource_ids.h"
#include "platform/core/strings.h"
#include "platform/core/trace.h"

namespace kv {

namespace {

bool ProjectOpen() { return g_projectName != kNoProjectName && !g_projectName.empty(); }

// The sheet file's version as the open command and the tree treat it.
int SheetVersionClass(int version) {
  switch (version) {
    case kVersionOld:
    case kVersionOlder:
    case kVersionForeign:
    case kVersionOldest:
      return version;
    default:
      return kVersionCurrent;
  }
}

struct OpenCreateMode {
  int version;
  int32_t mode;
  const char* trace;
};

// What the open command makes of a file it does not read itself.
constexpr OpenCreateMode kOpenCreateModes[] = {
    {kVersionOld, kSheetCreateImportOld, "File Open-Cvt:2 - FlAdd: 4"},
    {kVersionOlder, kSheetCreateOlder, "File Open-Cvt:3 - FlAdd: 6"},
    {kVersionForeign, kSheetCreateForeign, "File Open-Cvt:5 - FlAdd: 5"},
    {kVersionOldest, kSheetCreateOldest, "File Open-Cvt:7 - FlAdd: 7"},
};

}  // namespace

void CSchApp::HandleNavigationCommands() {
  HandleCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
  HandleCommand(ID_FILE_NEW, [this] { OnFileNew(); });
  HandleCommand(ID_OPEN_PROJECT, [this] { OnOpenProject(); });
  HandleCommand(ID_CLOSE_PROJECT, [this] { OnCloseProject(); });
  HandleCommand(ID_NEXT_SHEET, [this] { OnNextSheet(); });
  HandleCommand(ID_PREVIOUS_SHEET, [this] { OnPreviousSheet(); });
  HandleCommand(ID_GET_SHEET, [] {});
  HandleCommand(ID_RESERVED_COMMAND, [] {});
}

int CSchApp::CheckSheet(const std::string& path) {
  Trace("Check Sheet");
  const FileProbe probe = ProbeFile(path, kKindSheet);
  if (!probe.opened) {
    ErrorBox(IDS_UNABLE_TO_OPEN_FILE);
    return -1;
  }
  return SheetVersionClass(probe.version);
}

Document* CSchApp::NewSheetInMode(int32_t mode) {
  g_sheetCreation.m_nFlAdd = mode;
  Document* document = m_pSheetTemplate->OpenDocumentFile(nullptr);
  g_sheetCreation.m_nFlAdd = kSheetCreatePlain;
  return document;
}

void CSchApp::NameAfterEntry(Document* document) {
  if (!document) return;
  document->SetPathName(g_sheetCreation.m_strSheetPath);
  if (auto* sheet = dynamic_cast<CSchDoc*>(document)) sheet->UpdateSheetTitle(0);
}

void CSchApp::GetSheet(int skip, int /*quiet*/) {
  if (skip != 0) return;
  // A current group read from a file may lie outside the groups: then there
  // is no entry to open.
  const CKavoDrw* current = CurrentEntry();
  if (!current) {
    g_currentSheet = -1;
    return;
  }
  const int32_t entryIndex = g_currentSheet;
  const CKavoDrw& entry = *current;
  const FolderRecord sheets = g_config.folder(kFolderSheets);
  g_sheetCreation.m_strSheetPath = MakeFullPath(sheets.driveText(), sheets.directoryText(), entry.name);
  Trace("Get Sheet:", g_sheetCreation.m_strSheetPath);
  if (IsDocumentEntry(entry)) {
    OpenProjectDocument(g_currentGroup, entryIndex, 0);
    return;
  }
  switch (CheckSheet(g_sheetCreation.m_strSheetPath)) {
    case kVersionCurrent: {
      const std::string path = g_sheetCreation.m_strSheetPath;
      Document* document = m_pSheetTemplate->OpenDocumentFile(&path, true);
      if (!document) {
        Trace("Get Sheet - Cvt 0 - FlAdd: 2");
        g_currentSheet = entryIndex;
        document = NewSheetInMode(kSheetCreateForEntry);
      }
      NameAfterEntry(document);
      return;
    }
    case kVersionOld:
      Trace("Get Sheet - Cvt 2 - FlAdd: 4");
      NewSheetInMode(kSheetCreateImportOld);
      return;
    default:
      return;
  }
}

void CSchApp::OpenProjectDocument(int group, int entryIndex, int print) {
  if (group < 0 || group >= g_groupCount || entryIndex < 0 || entryIndex >= g_groupSizes[group] ||
      static_cast<size_t>(entryIndex) >= g_groupEntries[group].size())
    return;
  const CKavoDrw& entry = g_groupEntries[group][entryIndex];
  // A project received from someone else names the document and its
  // program: either is started only when the user opens the entry, never to
  // print it in a batch run.
  if (print != 0) {
    Trace("Document Not Handed Out:", entry.name);
    return;
  }
  StartDocument(PlanDocumentLaunch(entry, g_config.folder(kFolderSheets)));
}

void CSchApp::OnNextSheet() {
  if (!ProjectOpen() || g_currentSheet == -1 || !HasCurrentGroup()) return;
  if (g_currentSheet + 1 < g_groupSizes[g_currentGroup]) {
    ++g_currentSheet;
    GetSheet(0, 0);
  }
}

void CSchApp::OnPreviousSheet() {
  if (!ProjectOpen() || g_currentSheet == -1 || g_currentSheet == 0) return;
  --g_currentSheet;
  GetSheet(0, 0);
}

void CSchApp::OnFileOpen() {
  const FolderRecord sheets = g_config.folder(kFolderSheets);
  std::string chosen;
  if (BrowseForFileExt(IDS_SHEET_FILE_FILTER, "sch", &sheets, chosen) == 0) return;
  Trace("File Open:", chosen);

  bool found = false;
  if (ProjectOpen()) {
    for (uint16_t group = 0; group < g_groupCount && !found; ++group) {
      for (size_t index = 0; index < g_groupEntries[group].size() && index < g_groupSizes[group]; ++index) {
        if (EqualIgnoringAsciiCase(g_groupEntries[group][index].name, chosen)) {
          g_currentGroup = group;
          g_currentSheet = static_cast<int32_t>(index);
          found = true;
          break;
        }
      }
    }
  }
  if (!found) {
    ErrorBox(IDS_FILE_NOT_IN_PROJECT);
    g_currentGroup = 0;
    g_currentSheet = -1;
  }

  g_sheetCreation.m_strSheetPath = chosen;
  const int32_t rememberedSheet = g_currentSheet;
  const int version = CheckSheet(chosen);
  if (version == kVersionCurrent) {
    Trace("File Open-Cvt 1:", chosen);
    const std::string path = g_sheetCreation.m_strSheetPath;
    NameAfterEntry(m_pSheetTemplate->OpenDocumentFile(&path, true));
    g_currentSheet = rememberedSheet;
    return;
  }
  for (const OpenCreateMode& create : kOpenCreateModes) {
    if (create.version != version) continue;
    Trace(create.trace);
    NewSheetInMode(create.mode);
    return;
  }
}

void CSchApp::OnFileNew() { m_pSheetTemplate->OpenDocumentFile(nullptr); }

void CSchApp::OnOpenProject() {
  FolderRecord project = g_config.folder(kFolderProject);
  project.drive[0] = '\0';
  project.directory[0] = '\0';
  g_config.setFolder(kFolderProject, project);
  std::string chosen;
  if (BrowseForFile(IDS_PROJECT_FILE_FILTER, "prg", &project, chosen) == 0) return;
  OpenProjectFromCommandLine(chosen);
}

void CSchApp::OnCloseProject() {
  Trace("Close Project: ", g_projectName);
  if (m_bProjectView && m_pProjectView) m_pProjectView->StoreCheckStates();
  for (Document* document : m_pSheetTemplate->Documents()) {
    if (document->GetPathName().empty()) continue;
    auto* sheet = dynamic_cast<CSchDoc*>(document);
    const bool goOn = sheet ? sheet->CallSaveModified() : document->SaveModified();
    if (!goOn) return;
    document->OnCloseDocument();
  }
  ResetProject();
  if (m_bProjectView && m_pProjectView) m_pProjectView->RefreshProject();
  if (g_pTabDlg) g_pTabDlg->RefreshTabs();
}

}  // namespace kv
