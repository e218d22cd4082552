#include "platform/core/full_path.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* drive;
  const char* directory;
  const char* name;
  const char* expected;
};

TEST(MakeFullPath, BuildsFromFolderRecord) {
  const PathCase cases[] = {
      {"C:", "\\Drw\\", "a.b.c", "C:\\Drw\\a.b.c"},
      {"C:", "\\Drw\\", "abc.", "C:\\Drw\\abc"},
      {"C:", "\\Drw\\", "a..b", "C:\\Drw\\a.b"},
      {"C:", "\\Drw\\", "X:\\other\\a.sch", "X:\\other\\a.sch"},
      {"C:", "\\Drw\\", "..\\x.sch", "..\\x.sch"},
      {"C:", "\\Drw\\", "A:x", "A:x"},
      {"C:", "\\Drw\\", "sub/x.sch", "sub/x.sch"},
      {"", "\\Drw\\", "a.sch", "\\Drw\\a.sch"},
      {"C:", "", "a.sch", "C:a.sch"},
      {"D", "\\Drw", "a.sch", "D:\\Drw\\a.sch"},
      {"C:", "/home/u/drw/", "a.sch", "C:/home/u/drw/a.sch"},
      {"C:", "\\Drw\\", "noext", "C:\\Drw\\noext"},
      {"", "", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kv::MakeFullPath(c.drive, c.directory, c.name), c.expected) << c.name;
}

TEST(MakeFullPath, TooLongResultIsEmpty) {
  std::string directory = "\\" + std::string(250, 'd') + "\\";
  EXPECT_EQ(kv::MakeFullPath("C:", directory, "name.sch"), "");
  EXPECT_EQ(kv::MakeFullPath("", "", std::string(300, 'n') + "\\x"), "");
}

TEST(FileNameOfPath, IsWhatFollowsTheLastSeparatorOrDrive) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Drw\\Plan A.sch", "Plan A.sch"}, {"C:a.sch", "a.sch"}, {"/home/u/b.sch", "b.sch"},
      {"~temp", "~temp"}, {"C:\\Drw\\", ""},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(kv::FileNameOfPath(path), name) << path;
}

}  // namespace
