// The sheet window tests need one QApplication, with the program's own resources.

#include <QApplication>

#include "resources/program_resources.h"
#include "support/qt_test_environment.h"

namespace {

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(
    new kvtest::QtTestEnvironment<QApplication>("view_window_tests", [] { kv::UseProgramResources(); }));

}  // namespace
