// The application tests need one QApplication.

#include <QApplication>

#include "support/qt_test_environment.h"

namespace {

const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new kvtest::QtTestEnvironment<QApplication>("app_tests"));

}  // namespace
