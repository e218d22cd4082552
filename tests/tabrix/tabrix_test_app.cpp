#include <QApplication>

#include "support/qt_test_environment.h"

namespace {

const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new kvtest::QtTestEnvironment<QApplication>("tabrix_tests"));

}  // namespace
