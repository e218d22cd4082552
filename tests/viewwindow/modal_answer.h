#pragma once
// Answers the modal dialogs that a call opens, in order, from inside their
// own event loops: each action gets the next new modal widget and closes it
// (or lets it go on). Start it just before the call; `Unanswered` says how
// many actions found no dialog.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "platform/qt/template_dialog.h"

namespace kvtest {

class ModalAnswers {
 public:
  using Action = std::function<void(QWidget&)>;

  explicit ModalAnswers(std::deque<Action> actions) : state_(std::make_shared<State>()) {
    state_->actions = std::move(actions);
    auto* poll = new QTimer;
    std::shared_ptr<State> state = state_;
    QObject::connect(poll, &QTimer::timeout, [poll, state] {
      QWidget* modal = QApplication::activeModalWidget();
      const bool fresh = modal && modal->isVisible() && (state->last.isNull() || state->last.data() != modal);
      if (fresh && !state->actions.empty()) {
        state->last = modal;
        Action action = std::move(state->actions.front());
        state->actions.pop_front();
        state->tries = 0;
        action(*modal);
      } else if (++state->tries > 2000) {
        state->missed = state->actions.size();
        state->actions.clear();
      }
      if (state->actions.empty()) {
        poll->stop();
        poll->deleteLater();
      }
    });
    poll->start(2);
  }

  size_t Unanswered() const { return state_->missed + state_->actions.size(); }

 private:
  struct State {
    std::deque<Action> actions;
    QPointer<QWidget> last;
    int tries = 0;
    size_t missed = 0;
  };
  std::shared_ptr<State> state_;
};

// The control of that identifier in a template dialog that an answer got.
template <class T>
T& Control(QWidget& dialog, int32_t id) {
  return *static_cast<kv::TemplateDialog&>(dialog).ItemAs<T>(id);
}

}  // namespace kvtest
