#pragma once
// The prompter of the running program: message boxes with the program's
// caption, each wide enough to show all of it. A message raised while a view paints is shown right after the
// paint (PaintScope). A question cannot wait for its answer: it is asked at
// once, and views do not paint while it is open (their updates wait for the
// paint to end). The data layer asks its questions outside paints. In a run
// that nobody watches no box is shown: each text goes to standard error and
// the box's default answer is taken.

#include <QString>

#include "platform/core/user_prompt.h"

namespace kv {

inline constexpr char kApplicationCaption[] = "Kavo Plus for Windows - Viewer";

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(Attendance attendance = Attendance::Attended,
                      QString caption = QString::fromLatin1(kApplicationCaption));
  ~QtPrompter() override;  // uninstalls itself when installed

  // Makes this the prompter of every layer.
  void Install();

  PromptAnswer Prompt(std::string_view text, PromptButtons buttons, PromptIcon icon) override;

  const QString& caption() const { return caption_; }
  Attendance attendance() const { return attendance_; }

 protected:
  // Shows the box and waits for the answer.
  virtual PromptAnswer ShowBox(const QString& text, PromptButtons buttons, PromptIcon icon);

 private:
  Attendance attendance_;
  QString caption_;
};

}  // namespace kv
