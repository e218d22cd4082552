#pragma once
// The one Qt application object of a test program, made before the first
// test and gone after the last; it runs offscreen unless a platform was
// chosen. Header only: the support library itself has no Qt.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace kvtest {

// App is QGuiApplication or QApplication; `ready` runs once it exists.
template <class App>
class QtTestEnvironment : public ::testing::Environment {
 public:
  explicit QtTestEnvironment(const char* programName, std::function<void()> ready = {})
      : name_(programName), ready_(std::move(ready)) {}

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    argv_[0] = const_cast<char*>(name_);
    app_ = std::make_unique<App>(argc_, argv_);
    if (ready_) ready_();
  }
  void TearDown() override { app_.reset(); }

 private:
  const char* name_;
  std::function<void()> ready_;
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<App> app_;
};

}  // namespace kvtest
