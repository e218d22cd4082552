// The printing tests need one QApplication: the printer and print setup are widgets' business.

#include <QApplication>

#include "support/qt_test_environment.h"

namespace {

const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new kvtest::QtTestEnvironment<QApplication>("printing_tests"));

}  // namespace
