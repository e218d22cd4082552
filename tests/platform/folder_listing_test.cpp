#include "platform/core/folder_listing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/byte_writer.h"
#include "support/temp_dir.h"

namespace {

TEST(FolderListing, ListsRegularFilesOfTheExtensionInByteOrder) {
  kvtest::TempDir dir;
  for (const char* name : {"b.lib", "A.LIB", "a.lib", "\xC3\xA4.Lib", ".lib", "c.lib.bak", "clib", "d.txt"})
    kvtest::ByteWriter().text("x").writeTo(dir.file(name));
  dir.makeDir("folder.lib");
  std::filesystem::create_symlink(dir.file("b.lib"), dir.file("link.lib"));
  std::filesystem::create_symlink(dir.file("missing"), dir.file("dangling.lib"));

  EXPECT_EQ(kv::ListFilesWithExtension(dir.path(), ".lib"),
            (std::vector<std::string>{".lib", "A.LIB", "a.lib", "b.lib", "link.lib", "\xC3\xA4.Lib"}));
  EXPECT_EQ(kv::ListFilesWithExtension(dir.path() + "/", ".lib").size(), 6u);
}

TEST(FolderListing, AFolderThatCannotBeReadHasNoFiles) {
  kvtest::TempDir dir;
  EXPECT_TRUE(kv::ListFilesWithExtension(dir.file("missing"), ".lib").empty());
  kvtest::ByteWriter().text("x").writeTo(dir.file("plain.lib"));
  EXPECT_TRUE(kv::ListFilesWithExtension(dir.file("plain.lib"), ".lib").empty());
}

}  // namespace
