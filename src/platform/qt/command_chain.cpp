#include "platform/qt/command_chain.h"

#include "platform/qt/application.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/scroll_view.h"

namespace kv {

std::vector<CommandTarget*> CommandChainFor(ScrollView* view) {
  MainFrameWindow* main = MainFrameWindow::Instance();
  ChildFrameWindow* frame = view ? view->GetParentFrame() : main ? main->MDIGetActive() : nullptr;
  if (!view && frame) view = frame->GetActiveView();
  std::vector<CommandTarget*> chain;
  if (view) chain.push_back(view);
  if (view && view->GetDocument()) chain.push_back(view->GetDocument());
  if (frame) chain.push_back(frame);
  if (main) chain.push_back(main);
  if (Application* app = Application::Instance()) chain.push_back(app);
  return chain;
}

bool RouteCommandFrom(ScrollView* view, uint32_t id) {
  const std::vector<CommandTarget*> chain = CommandChainFor(view);
  return RouteCommand(chain, id);
}

void UpdateCommandFrom(ScrollView* view, CommandUi& ui) {
  const std::vector<CommandTarget*> chain = CommandChainFor(view);
  RouteUpdate(chain, ui);
}

}  // namespace kv
