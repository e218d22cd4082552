/*
 * Builds a sheet in memory, from an archive in Serialize or by creation mode in OnNewDocument, on
 * top of the defaults the constructor set. A loaded or imported sheet passes PreProcessSymbols
 * before it is named and shown. Serialize also binds or drops the OLE records by the offsets that
 * check gathered, so the list must not change between the two steps. UpdateSheetTitle finds the
 * project entry by file name and leaves its indices for GetTabTexts. The project tables,
 * g_sheetCreation and the tab bar are shared globals; without a tab bar the reports do nothing.
 */
#include "data/sheet/sheet_document.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <span>

#include "data/config/config_block.h"
#include "data/project/project.h"
#include "data/records/element_records.h"
#include "data/records/file_banner.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_date.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/full_path.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

// Folds only A to Z; other bytes, accented letters included, must match exactly.
bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

// The entries of group g that the project holds: its size, within the entries read.
size_t GroupEntryCount(size_t g) { return std::min<size_t>(g_groupSizes[g], g_groupEntries[g].size()); }

size_t GroupCount() { return std::min<size_t>(g_groupCount, kMaxProjectGroups); }

}  // namespace

CSchDoc::CSchDoc() {
  Trace("Create Sheet");
  // The tab bar is shown the header before it is filled, as it always was.
  ReportSheetFormat();
  m_elementList.Create();
  // Set before InitSheetHeader, which takes this font for the header's defaults.
  m_lfText = g_config.lastTextFont();
  InitSheetHeader(m_header, m_frame, m_lfText);
  ReportCoordOrigin();
  ReportSheetFormat();
  SetRowsColumns();
  m_strDate = TodaySheetDate();
}

CSchDoc::~CSchDoc() {
  g_config.setLastTextFont(m_lfText);
  Trace("Destroy Sheet");
  if (g_pTabDlg) g_pTabDlg->RefreshTabs();
}

void CSchDoc::SetRowsColumns() { kv::SetRowsColumns(m_header, m_frame); }

void CSchDoc::ReportSheetFormat() {
  if (g_pTabDlg) g_pTabDlg->ShowSheetFormat(m_header);
}

void CSchDoc::ReportCoordOrigin() {
  if (g_pTabDlg)
    g_pTabDlg->SetCoordOrigin(m_header.originX(), m_header.originY(), m_header.decimalsIndex(), m_header.unitFactor());
}

// The refresh comes first because it sets m_nTabNumber, which the selection then uses.
void CSchDoc::RefreshAndSelectTab() {
  if (!g_pTabDlg) return;
  g_pTabDlg->RefreshTabs();
  g_pTabDlg->SelectTab(m_nTabNumber);
}

void CSchDoc::DeleteContents() {
  m_oleItems.clear();
  m_elementList.setUsed(0);
}

void CSchDoc::ReadElementList(ByteSource& archive) {
  // Zero or a negative length means an empty list. A stored 5000 with 1200 bytes left in the file
  // is read as 1200.
  const int32_t stored = archive.ReadI32();
  // The stored length is taken only as far as the file holds bytes for it.
  const uint32_t length =
      stored <= 0 ? 0u : static_cast<uint32_t>(std::min<uint64_t>(uint64_t(stored), archive.Remaining()));
  uint8_t* address = m_elementList.ReserveForReading(length, archive.Position());
  if (!address) {
    // The records stay unread; the OLE part behind them is still found.
    m_elementList.setUsed(0);
    archive.Skip(length);
    return;
  }
  archive.ReadZeroFilled(address, length);
  m_elementList.setUsed(length);
  m_elementList.Unlock();
}

// The records are marked, not removed, so the remaining offsets stay valid throughout the loop.
void CSchDoc::DropOleObjects(const std::vector<size_t>& records) {
  LockedElements locked(m_elementList);
  if (!locked) return;
  for (size_t offset : records) {
    OleObjectElement element(RecordAt(locked.bytes(), offset));
    element.ClearItem();
    element.Header().MarkDeleted();
  }
  m_elementList.MarkChanged();
}

void CSchDoc::TakeFileDate(const LoadArchive& archive) {
  if (archive.filePath.empty()) {
    m_strDate = TodaySheetDate();
    return;
  }
  struct stat status;
  // When the file's status cannot be read, the sheet keeps the date it already had.
  if (::stat(archive.filePath.c_str(), &status) == 0) m_strDate = FormatSheetDate(status.st_mtime);
}

bool CSchDoc::Serialize(LoadArchive& archive) {
  ByteSource& file = archive.bytes;
  Trace("Load Sheet");
  const int version = CheckArchiveHeader(file, kKindSheet);
  // An unread version is no failure: the load goes on with the default sheet and can still return
  // true.
  m_bFormatNotRead = version != kVersionCurrent && version != kVersionPrevious && version != kVersionOld;
  bool hasOle = true;
  switch (version) {
    case kVersionCurrent:
      file.ReadZeroFilled(m_header.data(), kSheetHeaderBytes);
      ReadElementList(file);
      // The flag is taken for this load and put back to 1 at once, so that a 0 does not carry over
      // to the next sheet.
      hasOle = g_sheetHasOlePart != 0;
      g_sheetHasOlePart = 1;
      break;
    case kVersionPrevious: {
      std::array<uint8_t, kSheetHeaderV10Bytes> previous{};
      file.ReadZeroFilled(previous.data(), previous.size());
      ConvertSheetHeader(m_header, previous);
      ReadElementList(file);
      hasOle = g_sheetHasOlePart != 0;
      g_sheetHasOlePart = 1;
      break;
    }
    case kVersionOld:
      Trace("Load Sheet: 2");
      if (!LoadOldSheet(file)) return false;
      hasOle = false;
      break;
    default:
      break;  // nothing of the sheet is read; an OLE part is still looked for
  }

  if (hasOle) {
    Trace("Archive OLE");
    OlePart part;
    std::string error;
    // A failed read returns before the items are replaced and before any record is checked or
    // bound.
    if (!ReadOlePart(file, &part, &error)) return false;
    m_oleItems = std::move(part.items);
  }

  // The header may have been replaced above, so the positions made in the constructor no longer
  // fit it.
  SetRowsColumns();
  // On 0 the list of checked offsets has been cleared too, so the binding or dropping below
  // touches no record.
  if (PreProcessSymbols() == 0) {
    AbandonSheet();
    m_elementList.setUsed(0);
  }
  // Nothing touches the list between the check and the binding, so the
  // check's Ole Object records are those a walk would find.
  if (hasOle) {
    BindOleObjects(&m_checkedOleRecords);
  } else {
    DropOleObjects(m_checkedOleRecords);
  }
  ReportCoordOrigin();
  TakeFileDate(archive);
  m_header.TerminateLayerNames();
  // With 0 the project's current group and sheet stay as they are; only this document's own
  // indices change.
  UpdateSheetTitle(0);
  RefreshAndSelectTab();
  return true;
}

void CSchDoc::AbandonSheet() {
  // The stand-in name never enters the recent-file list.
  m_checkedOleRecords.clear();
  g_sheetCreation.m_strSheetPath = kAbandonedSheetPath;
  SetPathName(kAbandonedSheetPath, false);
}

bool CSchDoc::OnNewDocument() {
  Trace("Sheet: new");
  if (!Document::OnNewDocument()) {
    Trace("New Doc Sheet Failed");
    return false;
  }
  // No case below returns early, so the flag is back at 1 before the title is set.
  m_bReady = 0;
  m_elementList.setUsed(0);
  m_header.Clear();
  ReportSheetFormat();
  // The defaults of a new sheet, the frame-label font made from the text font.
  SetSheetHeaderDefaults(m_header, kFrameAllSides, m_lfText);

  switch (g_sheetCreation.m_nFlAdd) {
    case kSheetCreateForEntry:
      // Without a current entry there is nothing to name the sheet after.
      if (const CKavoDrw* entry = CurrentEntry()) {
        const FolderRecord sheets = g_config.folder(kFolderSheets);
        SetPathName(MakeFullPath(sheets.driveText(), sheets.directoryText(), entry->name), true);
      }
      SetModifiedFlag(true);
      RefreshAndSelectTab();
      break;
    case kSheetCreateImportOld: {
      // A failed import still goes on: the user sees the message and gets an empty sheet under the
      // requested path.
      if (!ImportOldSheetFile(g_sheetCreation.m_strSheetPath)) {
        ShowMessage(kDocumentOpenFailed);
        m_elementList.setUsed(0);
      }
      // Has to run before the path is read below, since giving up on a symbol overwrites
      // m_strSheetPath.
      if (PreProcessSymbols() == 0) m_elementList.setUsed(0);
      // After a missing symbol the path is the stand-in name, which never
      // enters the recent-file list.
      const std::string path = g_sheetCreation.m_strSheetPath;
      SetPathName(path, path != kAbandonedSheetPath);
      SetModifiedFlag(false);
      RefreshAndSelectTab();
      break;
    }
    default:
      break;
  }

  // Repeated after the switch because an import may have brought its own header with other counts
  // and margins.
  SetRowsColumns();
  ReportCoordOrigin();
  ReportSheetFormat();
  m_bReady = 1;
  UpdateSheetTitle(0);
  return true;
}

void CSchDoc::UpdateSheetTitle(int makeCurrent) {
  try {
    const std::string_view name = FileNameOfPath(GetPathName());
    bool found = false;
    for (size_t g = 0; g < GroupCount() && !found; ++g) {
      const size_t count = GroupEntryCount(g);
      for (size_t i = 0; i < count; ++i) {
        if (!SameFileName(g_groupEntries[g][i].name, name)) continue;
        m_nGroup = static_cast<int32_t>(g);
        m_nEntry = static_cast<int32_t>(i);
        // The position is shown from 1: index 2 of 12 entries in group Pumps of project Plant
        // gives " Plant - Pumps [p1.sch] (3 - 12)".
        SetTitle(" " + g_projectName + " - " + g_groupNames[g] + " [" + std::string(name) + "] (" +
                 std::to_string(i + 1) + " - " + std::to_string(count) + ")");
        if (makeCurrent) {
          g_currentGroup = static_cast<uint16_t>(g);
          g_currentSheet = static_cast<int32_t>(i);
        }
        found = true;
        break;
      }
    }
    if (!found) {
      // Group 0 is also a real group, so the entry of -1 is what tells that nothing matched.
      m_nGroup = 0;
      m_nEntry = -1;
      SetTitle(GetPathName());
      if (makeCurrent) {
        g_currentGroup = 0;
        g_currentSheet = -1;
      }
    }
    RefreshAndSelectTab();
  } catch (const std::exception&) {
    ShowMessage(kSheetTitleFailure);
  }
}

void CSchDoc::GetTabTexts(std::string& name, std::string& title, std::string& description) const {
  name = std::string(FileNameOfPath(GetPathName()));
  title = GetTitle();
  description.clear();
  // The indices date from the last UpdateSheetTitle, and the project tables may have shrunk since,
  // so both are checked again. Outside them the description stays empty, while name and title are
  // still given.
  if (m_nGroup < 0 || static_cast<size_t>(m_nGroup) >= GroupCount() || m_nEntry < 0) return;
  const size_t g = static_cast<size_t>(m_nGroup);
  if (static_cast<size_t>(m_nEntry) >= GroupEntryCount(g)) return;
  description = g_groupEntries[g][static_cast<size_t>(m_nEntry)].description;
}

void CSchDoc::UpdateOtherViews(DocumentView* sender, int32_t hint) {
  try {
    int visited = 0;
    // Walks a copy of the view list, so a view added or removed during OnUpdate does not upset the
    // loop.
    for (DocumentView* view : std::vector<DocumentView*>(Views())) {
      if (view && view != sender) view->OnUpdate(sender, hint);
      // The sender and null entries count as well: with the sender among the first eleven, at most
      // ten views are updated.
      if (++visited >= kMaxUpdatedViews) break;
    }
  } catch (const std::exception&) {
    ShowMessage(kUpdateViewsFailure);
  }
}

}  // namespace kv
