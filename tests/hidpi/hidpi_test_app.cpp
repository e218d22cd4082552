// The tests of this program run on a screen whose device-pixel ratio is 2:
// Qt scales every window by the factor set before the application exists.

#include <QApplication>

#include <cstdlib>

#include "resources/program_resources.h"
#include "support/qt_test_environment.h"

namespace {

const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(
    new kvtest::QtTestEnvironment<QApplication>("hidpi_tests", [] { kv::UseProgramResources(); }));

}  // namespace
