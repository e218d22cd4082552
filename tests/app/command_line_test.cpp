// The command line: switches as whole arguments, paths as given.

#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
  std::vector<std::string> arguments;
  bool print;
  bool hasProject;
  std::string projectPath;
};

class CommandLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineCases, AreRead) {
  const kv::CommandLine line = kv::ParseCommandLine(GetParam().arguments);
  EXPECT_EQ(line.print, GetParam().print);
  EXPECT_EQ(line.hasProject, GetParam().hasProject);
  EXPECT_EQ(line.projectPath, GetParam().projectPath);
}

const std::string kLongPath = "/" + std::string(400, 'd') + "/Big.prg";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        LineCase{{}, false, false, ""},
        LineCase{{"/PROJECT:/home/u/Work/Plant.prg"}, false, true, "/home/u/Work/Plant.prg"},
        // The switches in any letter case, in either order; the path keeps its case.
        LineCase{{"/project:/Home/A B/x.PRG", "/print"}, true, true, "/Home/A B/x.PRG"},
        LineCase{{"/PRINT", "/PROJECT:p.prg"}, true, true, "p.prg"},
        // A path that holds "print" is no switch.
        LineCase{{"/PROJECT:/home/u/print/PRINT.prg"}, false, true, "/home/u/print/PRINT.prg"},
        LineCase{{"/PRINTER", "/home/u/print"}, false, false, ""},
        // "/PRINT" inside the project's argument belongs to the path.
        LineCase{{"/PROJECT:a.prg /PRINT"}, false, true, "a.prg /PRINT"},
        // "/PRINT" alone starts the program normally; the first project counts.
        LineCase{{"/PRINT"}, true, false, ""},
        LineCase{{"/PROJECT:first.prg", "/PROJECT:second.prg"}, false, true, "first.prg"},
        // No length limit.
        LineCase{{"/PROJECT:" + kLongPath}, false, true, kLongPath}));

struct SplitCase {
  std::string path;
  kv::PathParts parts;
};

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, GiveDriveDirectoryNameAndExtension) {
  const kv::PathParts parts = kv::SplitPath(GetParam().path);
  EXPECT_EQ(parts.drive, GetParam().parts.drive);
  EXPECT_EQ(parts.directory, GetParam().parts.directory);
  EXPECT_EQ(parts.name, GetParam().parts.name);
  EXPECT_EQ(parts.extension, GetParam().parts.extension);
}

INSTANTIATE_TEST_SUITE_P(Paths, SplitCases,
                         ::testing::Values(SplitCase{"/home/u/Sample.prg", {"", "/home/u/", "Sample", ".prg"}},
                                           SplitCase{"C:\\Prg\\Plant.v2.prg", {"C:", "\\Prg\\", "Plant.v2", ".prg"}},
                                           SplitCase{"Plant", {"", "", "Plant", ""}},
                                           SplitCase{"d:x.prg", {"d:", "", "x", ".prg"}},
                                           SplitCase{"/a.b/noext", {"", "/a.b/", "noext", ""}}));

}  // namespace
