// The paint tests need one QGuiApplication (fonts, images) and the
// program's own resources.

#include <QGuiApplication>

#include "resources/program_resources.h"
#include "support/qt_test_environment.h"

namespace {

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(
    new kvtest::QtTestEnvironment<QGuiApplication>("paint_tests", [] { kv::UseProgramResources(); }));

}  // namespace
