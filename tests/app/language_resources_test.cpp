#include "app/language_resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/dynamic_library.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "support/temp_dir.h"

namespace {

class LanguageResourcesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    kv::SetProgramDirectoryForTesting("");
    kv::ResetLanguageResourcesForTesting();
  }
};

// The test programs run in the folder of the program, beside the stand-in.
TEST_F(LanguageResourcesTest, ModuleBesideTheProgramBecomesTheSource) {
  ASSERT_TRUE(kv::BindLanguageResources());
  EXPECT_TRUE(kv::LanguageResourcesLoaded());
  for (uint32_t id = kv::IDS_PROMPT_SELECT; id <= kv::IDS_PROMPT_PROJECT; ++id)
    EXPECT_NE(kv::LoadResourceString(id), "") << id;
  for (uint32_t id : {kv::IDS_CONFIG_CAPTION_LAST, kv::IDS_PROCESS_FIRST_LINE, kv::IDS_PROCESS_SECOND_LINE})
    EXPECT_NE(kv::LoadResourceString(id), "") << id;
  const kv::MenuResource* floatMenu = kv::FindMenu(kv::IDR_VIEW_FLOAT_MENU);
  ASSERT_NE(floatMenu, nullptr);
  EXPECT_NE(floatMenu->items[0].flags & kv::kMenuPopup, 0) << "its first item is the popup that opens";
  // It carries the program's whole set too.
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_OUT_OF_MEMORY), "Out Of Memory");
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROMPT_READY), "Kavo Plus Windows - Ready");
  EXPECT_NE(kv::FindMenu(kv::IDR_SHEET), nullptr);
  EXPECT_NE(kv::FindDialog(kv::IDD_INTERNAL_PRINT), nullptr);
  EXPECT_NE(kv::FindImage(kv::ResourceKind::Bitmap, kv::IDB_PROJECT_TREE), nullptr);
}

TEST_F(LanguageResourcesTest, WithoutTheModuleTheProgramsOwnSetServes) {
  kvtest::TempDir dir;
  kv::SetProgramDirectoryForTesting(dir.path());
  EXPECT_FALSE(kv::BindLanguageResources());
  EXPECT_FALSE(kv::LanguageResourcesLoaded());
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_OUT_OF_MEMORY), "Out Of Memory");
  // The tool prompts and the progress lines load as empty texts.
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROMPT_SELECT), "");
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROMPT_ZOOM_FIRST_CORNER), "");
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROMPT_PROJECT), "");
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROCESS_FIRST_LINE), "");
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_PROCESS_SECOND_LINE), "");
  EXPECT_EQ(kv::FindMenu(kv::IDR_VIEW_FLOAT_MENU), nullptr);
}

// A module that loads but hands out no set replaces the program's resources
// all the same: everything is missing, the program's copy is not consulted.
TEST_F(LanguageResourcesTest, ModuleWithoutASetLeavesEveryResourceMissing) {
  kvtest::TempDir dir;
  std::filesystem::copy_file(kv::ProgramLibraryPath("KavoDeb"), dir.file("libParlox.so"));
  kv::SetProgramDirectoryForTesting(dir.path());
  EXPECT_TRUE(kv::BindLanguageResources());
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_OUT_OF_MEMORY), "");
  EXPECT_EQ(kv::FindMenu(kv::IDR_MAINFRAME), nullptr);
  EXPECT_EQ(kv::FindAccelerators(kv::IDR_MAINFRAME), nullptr);
  kv::ResetLanguageResourcesForTesting();
  EXPECT_EQ(kv::LoadResourceString(kv::IDS_OUT_OF_MEMORY), "Out Of Memory");
}

}  // namespace
