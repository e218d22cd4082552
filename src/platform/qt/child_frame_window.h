#pragma once
// A document window inside the main frame: one view, with optional bars
// along its top and left edges (hosts for the rulers). The top bar spans the
// window's width; the left bar runs down beside the view.

#include <QMdiSubWindow>
#include <QPointer>
#include <cstdint>

#include "platform/core/command_target.h"
#include "platform/core/window_codes.h"

namespace kv {

class DialogBar;
class Document;
class DocumentTemplate;
class ScrollView;

class ChildFrameWindow : public QMdiSubWindow, public CommandTarget {
  Q_OBJECT

 public:
  ChildFrameWindow();
  ~ChildFrameWindow() override;

  // When the window is made, before its view: 0, or -1 to fail. The place
  // to create the bars.
  virtual int OnCreate() { return 0; }
  // The user closes the window: the document's save question when this is
  // its last window, then the document closes (or only this window).
  virtual void OnClose();
  // Takes the window down (the view leaves its document); it is deleted
  // from the event loop.
  virtual void DestroyWindow();

  // Bars from dialog templates; created once, shown with the frame.
  DialogBar* CreateTopBar(uint32_t templateId, uint32_t barId);
  DialogBar* CreateLeftBar(uint32_t templateId, uint32_t barId);
  DialogBar* TopBar() const { return topBar_; }
  DialogBar* LeftBar() const { return leftBar_; }

  // The view of the window (owned by the window).
  void SetView(ScrollView* view);
  ScrollView* GetActiveView() const { return view_; }
  Document* GetActiveDocument() const;

  DocumentTemplate* GetTemplate() const { return template_; }
  void SetTemplate(DocumentTemplate* owner) { template_ = owner; }

  // Document windows of this kind open maximised.
  void SetCreateMaximized(bool maximized) { createMaximized_ = maximized; }
  bool createMaximized() const { return createMaximized_; }
  // Whether the window has stood in a place of its own, not maximised.
  bool HasOwnPlace() const { return hasOwnPlace_; }
  void SetHasOwnPlace() { hasOwnPlace_ = true; }
  // Shows the window in its opening state (maximised when it is made so, or
  // while the main frame keeps its windows maximised) and makes it the
  // active one.
  virtual void ActivateFrame(int32_t command = -1);
  void ShowWindow(int32_t command);
  bool IsIconic() const;

  // The title from the document's title (":n" when it has several windows).
  void UpdateFrameTitle();

  bool IsDestroying() const { return destroying_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Layout();

  QWidget* body_;
  DialogBar* topBar_ = nullptr;
  DialogBar* leftBar_ = nullptr;
  ScrollView* view_ = nullptr;
  DocumentTemplate* template_ = nullptr;
  bool createMaximized_ = false;
  bool hasOwnPlace_ = false;
  bool openMinimized_ = false;
  bool shown_ = false;
  bool destroying_ = false;
};

}  // namespace kv
