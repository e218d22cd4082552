// The Qt tests need one QGuiApplication (fonts, paint devices).

#include <QGuiApplication>

#include "support/qt_test_environment.h"

namespace {

const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new kvtest::QtTestEnvironment<QGuiApplication>("qt_tests"));

}  // namespace
