#include "platform/core/error_box.h"

#include <gtest/gtest.h>

#include "platform/core/resource_source.h"
#include "support/recording_prompter.h"

namespace {

const kv::ResourceRecord kTexts[] = {{static_cast<uint16_t>(kv::ResourceKind::String), 306, "Invalid Format", 14}};
const kv::ResourceSpan kSpan{kTexts, 1};
const kv::ResourceSet kSet{kv::kResourceLayoutVersion, 1, &kSpan};

uint32_t g_shown = 0;
kv::PromptAnswer Replacement(uint32_t stringId) {
  g_shown = stringId;
  return kv::PromptAnswer::Cancel;
}

TEST(ErrorBox, ShowsTheStringResourceUntilTheApplicationReplacesIt) {
  kvtest::RecordingPrompter prompter;
  kv::SetResourceSource(&kSet);
  EXPECT_EQ(kv::ErrorBox(306), kv::PromptAnswer::Ok);
  kv::SetErrorBox(Replacement);
  EXPECT_EQ(kv::ErrorBox(305), kv::PromptAnswer::Cancel);
  kv::SetErrorBox(nullptr);
  kv::ErrorBox(307);  // a string the source lacks is empty
  kv::SetResourceSource(nullptr);

  EXPECT_EQ(prompter.texts, (std::vector<std::string>{"Invalid Format", ""}));
  EXPECT_EQ(g_shown, 305u);
}

}  // namespace
