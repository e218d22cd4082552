// Batch runs: every sheet of a range of the project opened, printed through
// its first view and closed again, with a progress dialog meanwhile; what
// each sheet came to is kept for the run's caller.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/batch_outcome.h"
#include "app/batch_run.h"
#include "app/kavo_doc_template.h"
#include "app/process_dialog.h"
#include "app/project_view.h"
#include "app/sch_app.h"
#include "data/config/config_block.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/sheet/element_list.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/document.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/noted_prompts.h"
#include "platform/core/resource_ids.h"
#include "platform/core/trace.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/print_run.h"
#include "view/print/batch_print_hook.h"
#include "view/window/sch_view.h"

namespace kv {

namespace {

bool ProjectOpen() { return !g_projectName.empty() && g_projectName != kNoProjectName; }

size_t EntryCount(size_t group) { return std::min<size_t>(g_groupSizes[group], g_groupEntries[group].size()); }

bool CurrentGroupHasEntries() { return HasCurrentGroup() && EntryCount(g_currentGroup) > 0; }

std::string SheetPath(const std::string& fileName) {
  const FolderRecord sheets = g_config.folder(kFolderSheets);
  return MakeFullPath(sheets.driveText(), sheets.directoryText(), fileName);
}

// The walk over the entries of a range, with the progress dialog. A sheet
// that does not open stops the run; the entries after it are not reached.
class BatchRun {
 public:
  BatchRun(CSchApp& app, int operation, int range, uint16_t group, CProcessDlg* dialog)
      : app_(app), operation_(operation), range_(range), rememberedGroup_(group), dialog_(dialog) {}

  BatchOutcome Walk() {
    if (range_ == kRangeCurrentGroup) {
      WalkGroup(rememberedGroup_);
    } else if (range_ == kRangeChecked || range_ == kRangeWholeProject) {
      const size_t groups = std::min<size_t>(g_groupCount, kMaxProjectGroups);
      for (size_t group = 0; group < groups; ++group) WalkGroup(static_cast<uint16_t>(group));
    }
    return std::move(outcome_);
  }

 private:
  bool InRange(const CKavoDrw& entry) const {
    if (range_ == kRangeChecked && entry.checked == 0) return false;
    return entry.type == kEntrySheet || (operation_ == kBatchOperationPrint && entry.type == kEntryPrintedDocument);
  }

  void WalkGroup(uint16_t group) {
    if (group >= std::min<size_t>(g_groupCount, kMaxProjectGroups)) return;
    for (size_t index = 0; index < EntryCount(group); ++index) {
      // A copy: opening and closing documents may run code that reads the project.
      const CKavoDrw entry = g_groupEntries[group][index];
      if (!InRange(entry)) continue;
      const std::string path = SheetPath(entry.name);
      if (stopped_) {
        outcome_.unreached.push_back(ToLinuxPath(path));
      } else if (entry.type == kEntrySheet) {
        stopped_ = !ProcessSheet(group, static_cast<int32_t>(index), path);
      } else {
        app_.OpenProjectDocument(group, static_cast<int>(index), 1);
        outcome_.unprinted.push_back({ToLinuxPath(path), kDocumentNotHandedOut});
      }
    }
  }

  bool ProcessSheet(uint16_t group, int32_t index, const std::string& path) {
    g_currentGroup = group;
    if (dialog_) dialog_->SetLine(1, path);
    NotedPrompts noted;
    Document* document = app_.m_pSheetTemplate->OpenDocumentFile(&path, true);
    const std::string file = ToLinuxPath(path);
    if (!document) {
      outcome_.unprinted.push_back({file, ReasonOf(noted.texts(), kDocumentOpenFailed)});
      CSchApp::ErrorBox(IDS_ABORT_PROCESSING);
      return false;
    }
    g_currentSheet = index;
    g_currentGroup = group;
    auto* sheet = dynamic_cast<CSchDoc*>(document);
    PrintOutcome printing;
    if (sheet) printing = app_.ProcessDocument(*sheet, operation_);
    const bool formatNotRead = sheet && sheet->FormatNotRead();
    document->OnCloseDocument();
    if (!printing.printed) {
      outcome_.unprinted.push_back({file, std::move(printing.reason)});
      ++outcome_.refusedJobs;
    } else if (formatNotRead) {
      outcome_.incomplete.push_back({file, kFormatNotRead});
    } else if (!noted.texts().empty()) {
      outcome_.incomplete.push_back({file, ReasonOf(noted.texts(), {})});
    } else {
      outcome_.printed.push_back(file);
    }
    return true;
  }

  CSchApp& app_;
  int operation_;
  int range_;
  uint16_t rememberedGroup_;
  CProcessDlg* dialog_;
  bool stopped_ = false;
  BatchOutcome outcome_;
};

}  // namespace

PrintOutcome PrintThroughSheetView(DocumentView& view) {
  if (auto* sheetView = dynamic_cast<CSchView*>(&view)) return sheetView->PrintCopies();
  return PrintOutcome::Failed("The sheet's view cannot print.");
}

void CSchApp::SaveAll(int close) {
  Trace("Save All");
  for (Document* document : m_pSheetTemplate->Documents()) {
    if (document->GetPathName().empty()) continue;
    document->SetModifiedFlag(false);
    if (close == 1) document->OnCloseDocument();
  }
}

PrintOutcome CSchApp::ProcessDocument(CSchDoc& document, int operation) {
  // The printout locks the list again while it draws.
  LockedElements locked(document.Elements());
  if (operation != kBatchOperationPrint) return {};
  if (!locked) return PrintOutcome::Failed("The sheet's elements cannot be read.");
  return document.PrintFirstView();
}

BatchOutcome CSchApp::ProcessProject(int operation, int range) {
  if (m_bProjectView && m_pProjectView) m_pProjectView->StoreCheckStates();
  // Checked entries and the whole project do not depend on the current
  // group: only a run over that group needs entries in it.
  const bool overCurrentGroup = range != kRangeChecked && range != kRangeWholeProject;
  if (!ProjectOpen() || (overCurrentGroup && !CurrentGroupHasEntries())) {
    ErrorBox(IDS_PROJECT_NOT_SET);
    BatchOutcome refused;
    refused.refused = true;
    return refused;
  }

  // Remembered before the dialog shows: the window system's answer to it may
  // move the focus to another sheet's window, which makes that sheet current.
  const uint16_t rememberedGroup = g_currentGroup;
  const int32_t rememberedSheet = g_currentSheet;
  auto dialog = std::make_unique<CProcessDlg>(MainFrameWindow::Instance());
  dialog->SetLineId(0, IDS_PROCESS_FIRST_LINE);
  if (!dialog->Create()) {
    Trace("Kavo Process->ProcDlg Failed");
    dialog.reset();
  }
  if (dialog) dialog->SetLineId(1, IDS_PROCESS_SECOND_LINE);
  SaveAll(1);
  g_batchMode = 1;

  BatchOutcome outcome;
  {
    // Every page of the run goes into one file when it prints to a file.
    std::optional<PrintRun> printRun;
    if (operation == kBatchOperationPrint) printRun.emplace(g_projectName);
    outcome = BatchRun(*this, operation, range, rememberedGroup, dialog.get()).Walk();
    if (printRun) {
      const PrintRun::Written written = printRun->Finish();
      outcome.pdfFile = written.file.toStdString();
      outcome.pdfOutcome = written.outcome;
    }
  }

  g_batchMode = 0;
  dialog.reset();
  g_currentGroup = rememberedGroup;
  g_currentSheet = rememberedSheet;
  // Only a sheet is opened again: another document is not the sheet template's.
  const CKavoDrw* current = CurrentEntry();
  if (g_currentSheet != -1 && current && !IsDocumentEntry(*current)) {
    const std::string path = SheetPath(current->name);
    m_pSheetTemplate->OpenDocumentFile(&path, true);
  }
  return outcome;
}

}  // namespace kv
