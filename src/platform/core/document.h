#pragma once
// The document of the document/view framework, without any window: its path
// name (the model's Windows form, made full), title, modified flag and
// views, and the virtuals through which it is created, loaded, saved and
// closed. Documents are only ever read: saving writes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/byte_source.h"
#include "platform/core/command_target.h"

namespace kv {

class Document;

// A window that shows a document.
class DocumentView {
 public:
  DocumentView() = default;
  virtual ~DocumentView();
  DocumentView(const DocumentView&) = delete;
  DocumentView& operator=(const DocumentView&) = delete;

  Document* GetDocument() const { return document_; }

  // The document changed; hint 0 means all of it (the initial update sends 0).
  virtual void OnUpdate(DocumentView* sender, int32_t hint) = 0;
  // The document's title changed (the frame shows it).
  virtual void OnDocumentTitleChanged() {}

 private:
  friend class Document;
  Document* document_ = nullptr;
};

// What a document loads from: the bytes, and the file's path on this
// machine (empty when the bytes do not come from a file of their own).
struct LoadArchive {
  ByteSource& bytes;
  std::string filePath;
};

// The text shown when a document cannot be opened or read.
inline constexpr char kDocumentOpenFailed[] = "Failed to open document.";

class Document : public CommandTarget {
 public:
  // Handles the framework's close (ID_FILE_CLOSE) and save (ID_FILE_SAVE).
  Document();
  ~Document() override;

  // ---- Names.

  const std::string& GetPathName() const { return pathName_; }
  // Sets the path (a relative one made full against the current directory,
  // FullPathName) and the title (the file name with its extension); with
  // addToRecent the path goes to the recent-file list.
  virtual void SetPathName(std::string_view path, bool addToRecent = true);
  void ClearPathName() { pathName_.clear(); }
  const std::string& GetTitle() const { return title_; }
  // Sets the title and tells the views.
  virtual void SetTitle(std::string_view title);

  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

  // ---- Views, in the order they were added.

  const std::vector<DocumentView*>& Views() const { return views_; }
  void AddView(DocumentView* view);
  // Detaches the view; a document left without views closes itself (unless
  // it is closing already).
  void RemoveView(DocumentView* view);
  // OnUpdate of every view but the sender.
  void UpdateAllViews(DocumentView* sender, int32_t hint = 0);

  // ---- Creation, loading, saving and closing.

  // A new, empty document: no path, not modified. True on success.
  virtual bool OnNewDocument();
  // Opens the file of the model path read-only and loads it through
  // Serialize; on failure reports kDocumentOpenFailed and returns false.
  virtual bool OnOpenDocument(std::string_view path);
  // Writes nothing: the document counts as saved and is no longer modified.
  virtual bool OnSaveDocument(std::string_view path);
  // When modified, asks whether to save (Yes saves as above); false when the
  // user cancels.
  virtual bool SaveModified();
  // Closes the windows of the document (through the owner's close handler)
  // and detaches its views; the owner deletes the document afterwards.
  virtual void OnCloseDocument();
  // Empties the document before a load and when it closes.
  virtual void DeleteContents() {}

  bool IsClosing() const { return closing_; }

  // The owner's part of closing: destroys the views' frames and arranges
  // the document's deletion. Installed by the document template.
  using CloseHandler = std::function<void(Document&)>;
  void SetCloseHandler(CloseHandler handler) { closeHandler_ = std::move(handler); }

 protected:
  // Loads the document from the archive; false when it cannot be read.
  virtual bool Serialize(LoadArchive& archive);
  // The list of views changed; without views the document closes.
  virtual void OnChangedViewList();

 private:
  std::string pathName_;
  std::string title_;
  bool modified_ = false;
  bool closing_ = false;
  std::vector<DocumentView*> views_;
  CloseHandler closeHandler_;
};

}  // namespace kv
