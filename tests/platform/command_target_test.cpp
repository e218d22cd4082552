// Commands along a chain of targets: the first target with a handler runs
// it; the state of a menu item comes from the first target that answers.

#include "platform/core/command_target.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kv::CommandTarget;
using kv::CommandUi;

class NamedTarget : public CommandTarget {
 public:
  NamedTarget(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
  void Handle(uint32_t id) {
    HandleCommand(id, [this, id] { log_->push_back(name_ + ":" + std::to_string(id)); });
  }
  void UpdateChecked(uint32_t id) {
    HandleUpdate(id, [](CommandUi& ui) {
      ui.Enable(true);
      ui.SetCheck(1);
    });
  }
  void HandleRange(uint32_t first, uint32_t last) {
    HandleCommandRange(first, last, [this](uint32_t id) { log_->push_back(name_ + ":" + std::to_string(id)); });
  }

 private:
  std::string name_;
  std::vector<std::string>* log_;
};

TEST(CommandRouting, TheFirstTargetWithAHandlerTakesTheCommand) {
  std::vector<std::string> log;
  NamedTarget view("view", &log), document("document", &log), frame("frame", &log);
  document.Handle(57603);
  frame.Handle(57603);
  frame.Handle(33015);
  const std::vector<CommandTarget*> chain{&view, nullptr, &document, &frame};
  EXPECT_TRUE(kv::RouteCommand(chain, 57603));
  EXPECT_TRUE(kv::RouteCommand(chain, 33015));
  EXPECT_FALSE(kv::RouteCommand(chain, 32978));
  EXPECT_EQ(log, (std::vector<std::string>{"document:57603", "frame:33015"}));
}

TEST(CommandRouting, ACommandWithoutAHandlerShowsDisabled) {
  std::vector<std::string> log;
  NamedTarget app("app", &log);
  app.Handle(57664);
  const std::vector<CommandTarget*> chain{&app};
  CommandUi handled(57664), unhandled(32978);
  EXPECT_TRUE(kv::RouteUpdate(chain, handled));
  EXPECT_TRUE(handled.enabled());
  unhandled.Enable(true);
  EXPECT_FALSE(kv::RouteUpdate(chain, unhandled));
  EXPECT_FALSE(unhandled.enabled());
}

TEST(CommandRouting, AnUpdateHandlerAnswersBeforeALaterCommandHandler) {
  std::vector<std::string> log;
  NamedTarget view("view", &log), app("app", &log);
  view.UpdateChecked(32870);
  app.Handle(32870);
  const std::vector<CommandTarget*> chain{&view, &app};
  CommandUi ui(32870);
  EXPECT_TRUE(kv::RouteUpdate(chain, ui));
  EXPECT_TRUE(ui.enabled());
  EXPECT_TRUE(ui.checkSet());
  EXPECT_EQ(ui.check(), 1);
}

TEST(CommandRouting, RangesPassTheIdentifier) {
  std::vector<std::string> log;
  NamedTarget app("app", &log);
  app.HandleRange(57616, 57619);
  const std::vector<CommandTarget*> chain{&app};
  EXPECT_TRUE(kv::RouteCommand(chain, 57618));
  EXPECT_FALSE(kv::RouteCommand(chain, 57620));
  EXPECT_EQ(log, (std::vector<std::string>{"app:57618"}));
}

}  // namespace
