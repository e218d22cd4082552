#include "platform/core/document.h"

#include <algorithm>
#include <exception>

#include "platform/core/command_ids.h"
#include "platform/core/full_path.h"
#include "platform/core/linux_path.h"
#include "platform/core/recent_files.h"
#include "platform/core/user_prompt.h"

namespace kv {

DocumentView::~DocumentView() {
  if (document_) document_->RemoveView(this);
}

Document::Document() {
  HandleCommand(ID_FILE_CLOSE, [this] {
    if (SaveModified()) OnCloseDocument();
  });
  HandleCommand(ID_FILE_SAVE, [this] { OnSaveDocument(pathName_); });
}

Document::~Document() {
  closing_ = true;
  for (DocumentView* view : views_) view->document_ = nullptr;
}

void Document::SetPathName(std::string_view path, bool addToRecent) {
  pathName_ = FullPathName(path);
  SetTitle(FileNameOfPath(path));
  if (addToRecent) AddToRecentFileList(pathName_);
}

void Document::SetTitle(std::string_view title) {
  title_ = std::string(title);
  for (DocumentView* view : std::vector(views_)) view->OnDocumentTitleChanged();
}

void Document::AddView(DocumentView* view) {
  if (!view || view->document_ == this) return;
  if (view->document_) view->document_->RemoveView(view);
  views_.push_back(view);
  view->document_ = this;
  OnChangedViewList();
}

void Document::RemoveView(DocumentView* view) {
  const auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end()) return;
  views_.erase(it);
  view->document_ = nullptr;
  OnChangedViewList();
}

void Document::OnChangedViewList() {
  if (views_.empty() && !closing_) OnCloseDocument();
}

void Document::UpdateAllViews(DocumentView* sender, int32_t hint) {
  for (DocumentView* view : std::vector(views_)) {
    if (view != sender && view->document_ == this) view->OnUpdate(sender, hint);
  }
}

bool Document::OnNewDocument() {
  DeleteContents();
  pathName_.clear();
  SetModifiedFlag(false);
  return true;
}

bool Document::OnOpenDocument(std::string_view path) {
  std::unique_ptr<FileSource> file = OpenModelFile(path);
  if (!file) {
    ShowMessage(kDocumentOpenFailed);
    return false;
  }
  DeleteContents();
  // What the load itself marks (a repaired list, say) stays marked.
  SetModifiedFlag(false);
  LoadArchive archive{*file, ToLinuxPath(path)};
  bool loaded = false;
  try {
    loaded = Serialize(archive);
  } catch (const std::exception&) {
    loaded = false;
  }
  if (!loaded) {
    DeleteContents();
    ShowMessage(kDocumentOpenFailed);
  }
  return loaded;
}

bool Document::Serialize(LoadArchive&) { return true; }

bool Document::OnSaveDocument(std::string_view) {
  SetModifiedFlag(false);
  return true;
}

bool Document::SaveModified() {
  if (!IsModified()) return true;
  const std::string& name = pathName_.empty() ? title_ : pathName_;
  switch (Prompt("Save changes to " + name + "?", PromptButtons::YesNoCancel, PromptIcon::Exclamation)) {
    case PromptAnswer::Cancel: return false;
    case PromptAnswer::Yes: return OnSaveDocument(pathName_);
    default: return true;
  }
}

void Document::OnCloseDocument() {
  if (closing_) return;
  closing_ = true;
  if (closeHandler_) {
    const CloseHandler handler = closeHandler_;
    handler(*this);
  }
  for (DocumentView* view : std::vector(views_)) RemoveView(view);
  DeleteContents();
}

}  // namespace kv
