// The profile and the recent-file list over an ini file of their own.

#include <gtest/gtest.h>

#include "platform/qt/profile.h"
#include "platform/qt/recent_file_list.h"
#include "support/byte_writer.h"
#include "support/temp_dir.h"

namespace {

TEST(Profile, IntegersAndTextsBySectionAndKey) {
  kvtest::TempDir dir;
  const QString file = QString::fromStdString(dir.file("profile.ini"));
  {
    kv::Profile profile(file);
    EXPECT_EQ(profile.GetInt("Settings", "Maximize", 1), 1);
    profile.WriteInt("Settings", "Maximize", 0);
    profile.WriteString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,10,10,500,400");
    profile.WriteString("Settings", "Name", "Gr\xFC\xDF\x80");  // cp1252
    profile.Sync();
  }
  kv::Profile again(file);
  EXPECT_EQ(again.GetInt("Settings", "Maximize", 1), 0);
  EXPECT_EQ(again.GetString("Settings", "WindowPos"), "0,1,-1,-1,-1,-1,10,10,500,400");
  EXPECT_EQ(again.GetString("Settings", "Name"), "Gr\xFC\xDF\x80");
  EXPECT_EQ(again.GetString("Settings", "Missing", "none"), "none");
}

TEST(Profile, IntegersAreReadFromTheLeadingDigits) {
  kvtest::TempDir dir;
  kv::Profile profile(QString::fromStdString(dir.file("profile.ini")));
  const std::pair<const char*, int32_t> cases[] = {{"12abc", 12}, {" -7", -7}, {"+3", 3}, {"abc", 0}, {"", 0},
                                                   {"99999999999", INT32_MAX}};
  for (const auto& [text, value] : cases) {
    profile.WriteString("S", "K", text);
    EXPECT_EQ(profile.GetInt("S", "K", 5), value) << text;
  }
}

TEST(RecentFileList, NewestFirstWithoutDuplicatesAndAtMostFour) {
  kvtest::TempDir dir;
  for (const char* name : {"a.sch", "b.sch", "c.sch", "d.sch", "e.sch"}) kvtest::ByteWriter().u8(1).writeTo(dir.file(name));
  kv::RecentFileList list;
  // "B.SCH" names the file b.sch, which is there under no other name.
  for (const char* name : {"a.sch", "b.sch", "c.sch", "d.sch", "e.sch", "B.SCH"}) list.Add(dir.file(name));
  list.Add("");
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{dir.file("B.SCH"), dir.file("e.sch"), dir.file("d.sch"),
                                                      dir.file("c.sch")}));
  list.Remove(1);
  list.Remove(9);
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{dir.file("B.SCH"), dir.file("d.sch"), dir.file("c.sch")}));
}

TEST(RecentFileList, NamesThatDifferInLetterCaseAreTwoEntriesWhenTheyAreTwoFiles) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(1).writeTo(dir.file("Plan.sch"));
  kvtest::ByteWriter().u8(2).writeTo(dir.file("plan.sch"));
  kv::RecentFileList list;
  list.Add(dir.file("Plan.sch"));
  list.Add(dir.file("plan.sch"));
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{dir.file("plan.sch"), dir.file("Plan.sch")}));
}

TEST(RecentFileList, KeptInTheProfile) {
  kvtest::TempDir dir;
  const QString file = QString::fromStdString(dir.file("profile.ini"));
  {
    kv::Profile profile(file);
    kv::RecentFileList list;
    list.Add("C:\\Drw\\a.sch");
    list.Add("C:\\Drw\\b.sch");
    list.WriteList(profile);
    profile.Sync();
  }
  kv::Profile profile(file);
  EXPECT_EQ(profile.GetString("Recent File List", "File1"), "C:\\Drw\\b.sch");
  EXPECT_EQ(profile.GetString("Recent File List", "File3", "unset"), "");
  kv::RecentFileList read;
  read.ReadList(profile);
  EXPECT_EQ(read.Entries(), (std::vector<std::string>{"C:\\Drw\\b.sch", "C:\\Drw\\a.sch"}));
}

}  // namespace
