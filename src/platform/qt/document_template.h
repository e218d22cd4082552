#pragma once
// A document template: the resource identifier of a kind of document (its
// menu, keys, icon and texts) and the factories of its document, frame and
// view. It owns its documents, in the order they were made, and creates a
// document together with its window.

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/document.h"

namespace kv {

class ChildFrameWindow;
class ScrollView;

class DocumentTemplate {
 public:
  using DocumentFactory = std::function<std::unique_ptr<Document>()>;
  using FrameFactory = std::function<ChildFrameWindow*()>;
  using ViewFactory = std::function<ScrollView*()>;

  DocumentTemplate(uint32_t resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
  virtual ~DocumentTemplate();
  DocumentTemplate(const DocumentTemplate&) = delete;
  DocumentTemplate& operator=(const DocumentTemplate&) = delete;

  uint32_t resourceId() const { return resourceId_; }
  // Substring `index` of the template's text ("\n"-separated): 1 is the
  // document's name ("Sheet"), 3 the file filter's name, 4 its extension.
  std::string GetDocString(size_t index) const;

  // The documents in creation order (a copy: closing one does not disturb it).
  std::vector<Document*> Documents() const;

  // With a path: the document that ReuseOpenDocument hands back, or a new
  // document with its window, loaded from the file; without: a new, empty
  // document with its window. With makeVisible the window is shown and
  // active and the view gets its initial update. Null when the document
  // cannot be made or loaded: then nothing of it remains.
  virtual Document* OpenDocumentFile(const std::string* path, bool makeVisible = true);

  // Adds a made document to the list; the document is the template's.
  virtual void AddDocument(std::unique_ptr<Document> document);
  // Takes the document off the list; null when it is not there.
  virtual std::unique_ptr<Document> RemoveDocument(Document* document);

  // A window with a new view of the document and the template's icon, not
  // shown yet; null when the frame or the view refuses to be made (OnCreate -1).
  ChildFrameWindow* CreateNewFrame(Document& document);
  // Initial update of the frame's view, then the frame shown and activated
  // (only with makeVisible), then its title.
  void InitialUpdateFrame(ChildFrameWindow* frame, Document& document, bool makeVisible);

  // Makes the window of the document's first view the active one.
  static void ActivateFirstView(Document& document);

  // Closes every document (no questions asked).
  void CloseAllDocuments();
  // Asks every modified document whether to save; false when one is cancelled.
  bool SaveAllModified();

 protected:
  // Asked first when a path is opened: an open document to hand back instead
  // of a new one (activating its window when it likes). None by default.
  virtual Document* ReuseOpenDocument(std::string_view path, bool makeVisible);

 private:
  void OnDocumentClosing(Document& document);

  uint32_t resourceId_;
  DocumentFactory makeDocument_;
  FrameFactory makeFrame_;
  ViewFactory makeView_;
  std::vector<std::unique_ptr<Document>> documents_;
  uint32_t untitledCount_ = 0;
  // Parent of the closed documents that wait for the event loop to delete them.
  std::unique_ptr<QObject> disposals_;
};

}  // namespace kv
