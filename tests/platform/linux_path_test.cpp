#include "platform/core/linux_path.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/byte_writer.h"
#include "support/temp_dir.h"

namespace {

class LinuxPathTest : public ::testing::Test {
 protected:
  void TearDown() override { kv::ClearDriveMappings(); }
  kvtest::TempDir dir;
};

TEST_F(LinuxPathTest, BackslashesBecomeSlashesAndUnmappedDriveIsDropped) {
  EXPECT_EQ(kv::ToLinuxPath("C:\\nowhere-kv\\a.sch"), "/nowhere-kv/a.sch");
  EXPECT_EQ(kv::ToLinuxPath("C:a.sch"), "a.sch");
  EXPECT_EQ(kv::ToLinuxPath("..\\nowhere-kv\\x.sch"), "../nowhere-kv/x.sch");
}

TEST_F(LinuxPathTest, MappedDriveIsReplacedByItsFolder) {
  kv::SetDriveMapping('d', dir.path());
  std::filesystem::create_directories(dir.file("Drw"));
  kvtest::ByteWriter().text("x").writeTo(dir.file("Drw/a.sch"));
  EXPECT_EQ(kv::ToLinuxPath("D:\\Drw\\a.sch"), dir.file("Drw/a.sch"));
}

TEST_F(LinuxPathTest, ComponentsMatchWithoutRegardToCase) {
  dir.makeDir("Projects/Plant");
  kvtest::ByteWriter().text("x").writeTo(dir.file("Projects/Plant/Sheet1.SCH"));
  std::string model = dir.path() + "\\PROJECTS\\plant\\sheet1.sch";
  EXPECT_EQ(kv::ToLinuxPath(model), dir.file("Projects/Plant/Sheet1.SCH"));
  EXPECT_TRUE(kv::OpenModelFile(model));
}

TEST_F(LinuxPathTest, ExactNameWinsAndAmongCaseMatchesTheFirstInByteOrder) {
  kvtest::ByteWriter().text("1").writeTo(dir.file("a.sch"));
  kvtest::ByteWriter().text("2").writeTo(dir.file("A.sch"));
  kvtest::ByteWriter().text("3").writeTo(dir.file("A.SCH"));
  EXPECT_EQ(kv::ToLinuxPath(dir.path() + "/a.sch"), dir.file("a.sch"));
  EXPECT_EQ(kv::ToLinuxPath(dir.path() + "/a.Sch"), dir.file("A.SCH"));
}

TEST_F(LinuxPathTest, Cp1252NameFindsItsUtf8File) {
  kvtest::ByteWriter().text("x").writeTo(dir.file("Pl\xC3\xA4n.sch"));  // "Plän.sch" in UTF-8
  EXPECT_EQ(kv::ToLinuxPath(dir.path() + "\\Pl\xE4n.sch"), dir.file("Pl\xC3\xA4n.sch"));
}

TEST_F(LinuxPathTest, MissingComponentsAreKeptAsGiven) {
  EXPECT_EQ(kv::ToLinuxPath(dir.path() + "\\No\\Such.sch"), dir.file("No/Such.sch"));
  EXPECT_FALSE(kv::OpenModelFile(dir.path() + "\\No\\Such.sch"));
}

}  // namespace
