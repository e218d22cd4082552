#include "platform/qt/document_template.h"

#include <algorithm>

#include "platform/core/recent_files.h"
#include "platform/core/resource_source.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/resource_image.h"
#include "platform/qt/scroll_view.h"

namespace kv {

namespace {

// A closed document until the event loop that closed it deletes it, as it
// does the document's windows: handlers still running may hold it.
class ClosedDocument final : public QObject {
 public:
  ClosedDocument(std::unique_ptr<Document> document, QObject* parent)
      : QObject(parent), document_(std::move(document)) {}

 private:
  std::unique_ptr<Document> document_;
};

ScrollView* AsScrollView(DocumentView* view) { return dynamic_cast<ScrollView*>(view); }

}  // namespace

DocumentTemplate::DocumentTemplate(uint32_t resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view)
    : resourceId_(resourceId),
      makeDocument_(std::move(document)),
      makeFrame_(std::move(frame)),
      makeView_(std::move(view)),
      disposals_(std::make_unique<QObject>()) {}

DocumentTemplate::~DocumentTemplate() {
  for (const auto& document : documents_) document->SetCloseHandler({});
}

std::string DocumentTemplate::GetDocString(size_t index) const {
  const std::string text = LoadResourceString(resourceId_);
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = text.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  return text.substr(start, text.find('\n', start) - start);
}

std::vector<Document*> DocumentTemplate::Documents() const {
  std::vector<Document*> out;
  for (const auto& document : documents_) out.push_back(document.get());
  return out;
}

void DocumentTemplate::AddDocument(std::unique_ptr<Document> document) {
  document->SetCloseHandler([this](Document& closing) { OnDocumentClosing(closing); });
  documents_.push_back(std::move(document));
}

std::unique_ptr<Document> DocumentTemplate::RemoveDocument(Document* document) {
  const auto it = std::find_if(documents_.begin(), documents_.end(),
                               [document](const auto& own) { return own.get() == document; });
  if (it == documents_.end()) return nullptr;
  std::unique_ptr<Document> removed = std::move(*it);
  documents_.erase(it);
  removed->SetCloseHandler({});
  return removed;
}

Document* DocumentTemplate::ReuseOpenDocument(std::string_view, bool) { return nullptr; }

Document* DocumentTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
  if (path) {
    if (Document* open = ReuseOpenDocument(*path, makeVisible)) return open;
  }
  std::unique_ptr<Document> made = makeDocument_ ? makeDocument_() : nullptr;
  if (!made) return nullptr;
  Document* document = made.get();
  // On the list while it loads, as other code enumerates the open documents.
  AddDocument(std::move(made));
  ChildFrameWindow* frame = CreateNewFrame(*document);
  bool ready = frame != nullptr;
  if (ready && !path) {
    std::string name = GetDocString(1);
    if (name.empty()) name = "Untitled";
    document->SetTitle(name + std::to_string(untitledCount_ + 1));
    ready = document->OnNewDocument();
    if (ready) ++untitledCount_;
  } else if (ready) {
    // The loader sees its own path; it may replace it.
    document->SetPathName(*path, false);
    const std::string full = document->GetPathName();
    ready = document->OnOpenDocument(*path);
    if (ready && document->GetPathName() == full) AddToRecentFileList(full);
  }
  if (!ready) {
    // Its window goes with it.
    document->OnCloseDocument();
    return nullptr;
  }
  InitialUpdateFrame(frame, *document, makeVisible);
  return document;
}

ChildFrameWindow* DocumentTemplate::CreateNewFrame(Document& document) {
  ChildFrameWindow* frame = makeFrame_ ? makeFrame_() : nullptr;
  if (!frame) return nullptr;
  frame->SetTemplate(this);
  if (const QIcon icon = LoadResourceIcon(resourceId_); !icon.isNull()) frame->setWindowIcon(icon);
  if (MainFrameWindow* main = MainFrameWindow::Instance()) main->AddChildFrame(frame);
  ScrollView* view = makeView_ ? makeView_() : nullptr;
  if (!view) {
    frame->DestroyWindow();
    return nullptr;
  }
  frame->SetView(view);
  document.AddView(view);
  // The view is made first; the frame then adds its bars.
  if (view->OnCreate() == -1 || frame->OnCreate() == -1) {
    frame->DestroyWindow();
    return nullptr;
  }
  for (DocumentView* each : document.Views()) {
    if (ScrollView* shown = AsScrollView(each); shown && shown->GetParentFrame()) {
      shown->GetParentFrame()->UpdateFrameTitle();
    }
  }
  return frame;
}

void DocumentTemplate::InitialUpdateFrame(ChildFrameWindow* frame, Document&, bool makeVisible) {
  if (!frame) return;
  if (makeVisible) {
    // Shown first, so that the view knows its size at its initial update.
    frame->ActivateFrame();
    if (ScrollView* view = frame->GetActiveView()) view->OnInitialUpdate();
  }
  frame->UpdateFrameTitle();
}

void DocumentTemplate::ActivateFirstView(Document& document) {
  if (document.Views().empty()) return;
  ScrollView* view = AsScrollView(document.Views().front());
  if (ChildFrameWindow* frame = view ? view->GetParentFrame() : nullptr) frame->ActivateFrame();
}

void DocumentTemplate::CloseAllDocuments() {
  for (Document* document : Documents()) document->OnCloseDocument();
}

bool DocumentTemplate::SaveAllModified() {
  for (Document* document : Documents()) {
    if (!document->SaveModified()) return false;
  }
  return true;
}

void DocumentTemplate::OnDocumentClosing(Document& document) {
  for (DocumentView* each : std::vector(document.Views())) {
    ScrollView* view = AsScrollView(each);
    ChildFrameWindow* frame = view ? view->GetParentFrame() : nullptr;
    if (frame) {
      frame->DestroyWindow();
    } else if (view) {
      view->Detach();
    }
  }
  if (std::unique_ptr<Document> removed = RemoveDocument(&document)) {
    (new ClosedDocument(std::move(removed), disposals_.get()))->deleteLater();
  }
}

}  // namespace kv
