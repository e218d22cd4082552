#include "platform/core/resource_source.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using kv::ResourceKind;
using kv::ResourceRecord;
using kv::ResourceSet;
using kv::ResourceSpan;

ResourceRecord Text(uint32_t id, const char* text, uint32_t size) {
  return {static_cast<uint16_t>(ResourceKind::String), id, text, size};
}

template <typename Payload>
ResourceRecord Record(ResourceKind kind, uint32_t id, const Payload& payload) {
  return {static_cast<uint16_t>(kind), id, &payload, sizeof(Payload)};
}

// Restores "no resources" after each test.
class ResourceSourceTest : public ::testing::Test {
 protected:
  void TearDown() override { kv::SetResourceSource(nullptr); }
};

const kv::MenuItem kMenuItems[] = {
    {"&File", 0, kv::kMenuPopup, 0},
    {"&Open", 57601, 0, 1},
    {"", 0, kv::kMenuSeparator, 1},
    {"&View", 0, kv::kMenuPopup, 1},
    {"&Names", 32995, 0, 2},
    {"&Help", 0, kv::kMenuPopup, 0},
};
const kv::MenuResource kMenu{6, kMenuItems};

const kv::Accelerator kKeys[] = {{'L', kv::kAccelControl, 57601}, {kv::kKeyF1, 0, 57670}};
const kv::AcceleratorTable kKeyTable{2, kKeys};

const kv::DialogControl kControls[] = {
    {1, static_cast<uint16_t>(kv::ControlKind::PushButton), kv::kControlDefault, "OK", 190, 4, 50, 14}};
const kv::DialogTemplate kDialog{kv::kDialogPopup, "Print", "MS Sans Serif", 8, 246, 186, 1, kControls};

const kv::ImageColor kColors[] = {{'.', 0}, {'k', 0xFF000000}};
const kv::ImageResource kCursor{3, 2, 1, 1, 2, kColors, ".k.kkk"};

const ResourceRecord kFirstRecords[] = {
    Text(100, "OLE failed", 10),
    Text(307, "Out Of Memory", 13),
    Text(5, "cut here", 3),
    Record(ResourceKind::Menu, 3, kMenu),
    Record(ResourceKind::Accelerators, 3, kKeyTable),
    Record(ResourceKind::Dialog, 165, kDialog),
    Record(ResourceKind::Cursor, 403, kCursor),
};
const ResourceRecord kSecondRecords[] = {
    Text(9001, "Select", 6),
    Text(307, "shadowed", 8),  // the first span's record wins
};
const ResourceSpan kSpans[] = {{kFirstRecords, 7}, {kSecondRecords, 2}};
const ResourceSet kSet{kv::kResourceLayoutVersion, 2, kSpans};

// A set that carries only a prompt: everything else is missing with it.
const ResourceRecord kPromptOnly[] = {Text(9001, "Choisir", 7)};
const ResourceSpan kPromptSpan[] = {{kPromptOnly, 1}};
const ResourceSet kPromptSet{kv::kResourceLayoutVersion, 1, kPromptSpan};

TEST_F(ResourceSourceTest, FindsEachKindByIdentifierInSpanOrder) {
  kv::SetResourceSource(&kSet);
  EXPECT_EQ(kv::CurrentResourceSource(), &kSet);
  EXPECT_EQ(kv::LoadResourceString(100), "OLE failed");
  EXPECT_EQ(kv::LoadResourceString(307), "Out Of Memory");
  EXPECT_EQ(kv::LoadResourceString(9001), "Select");
  EXPECT_EQ(kv::LoadResourceString(5), "cut") << "the stored size bounds the text";
  ASSERT_NE(kv::FindMenu(3), nullptr);
  EXPECT_EQ(kv::Items(*kv::FindMenu(3)).size(), 6u);
  ASSERT_NE(kv::FindAccelerators(3), nullptr);
  EXPECT_EQ(kv::Entries(*kv::FindAccelerators(3))[0].command, 57601u);
  ASSERT_NE(kv::FindDialog(165), nullptr);
  EXPECT_STREQ(kv::Controls(*kv::FindDialog(165))[0].text, "OK");
  ASSERT_NE(kv::FindImage(ResourceKind::Cursor, 403), nullptr);
  EXPECT_EQ(kv::FindImage(ResourceKind::Cursor, 403)->hotSpotX, 1);
}

TEST_F(ResourceSourceTest, MissingIdentifierOrKindIsEmpty) {
  kv::SetResourceSource(&kSet);
  EXPECT_EQ(kv::LoadResourceString(9002), "");
  EXPECT_EQ(kv::LoadResourceString(165), "") << "165 is a dialog, not a text";
  EXPECT_EQ(kv::FindMenu(209), nullptr);
  EXPECT_EQ(kv::FindMenu(165), nullptr);
  EXPECT_EQ(kv::FindAccelerators(2), nullptr);
  EXPECT_EQ(kv::FindDialog(3), nullptr);
  EXPECT_EQ(kv::FindImage(ResourceKind::Icon, 403), nullptr);
  EXPECT_EQ(kv::FindImage(ResourceKind::String, 100), nullptr);
}

TEST_F(ResourceSourceTest, AnotherSetReplacesTheFirstAsAWhole) {
  kv::SetResourceSource(&kSet);
  kv::SetResourceSource(&kPromptSet);
  EXPECT_EQ(kv::LoadResourceString(9001), "Choisir");
  EXPECT_EQ(kv::LoadResourceString(307), "") << "not taken from the replaced set";
  EXPECT_EQ(kv::FindMenu(3), nullptr);
}

TEST_F(ResourceSourceTest, NoSourceOrAnotherLayoutLeavesNoResources) {
  EXPECT_EQ(kv::LoadResourceString(100), "");
  const ResourceSet otherLayout{kv::kResourceLayoutVersion + 1, 2, kSpans};
  kv::SetResourceSource(&otherLayout);
  EXPECT_EQ(kv::CurrentResourceSource(), nullptr);
  EXPECT_EQ(kv::LoadResourceString(100), "");
  const ResourceSet tooManySpans{kv::kResourceLayoutVersion, kv::kMaxResourceSpans + 1, kSpans};
  kv::SetResourceSource(&tooManySpans);
  EXPECT_EQ(kv::CurrentResourceSource(), nullptr);
}

// Records that would make a caller read past their tables count as missing.
TEST_F(ResourceSourceTest, MalformedRecordsAreMissing) {
  static const kv::MenuItem deeperWithoutPopup[] = {{"&File", 0, kv::kMenuPopup, 0}, {"Open", 1, 0, 1},
                                                     {"Lost", 2, 0, 2}};
  static const kv::MenuItem startsNested[] = {{"Open", 1, 0, 1}};
  static const kv::MenuItem nullText[] = {{nullptr, 1, 0, 0}};
  static const kv::MenuResource badMenus[] = {{3, deeperWithoutPopup}, {1, startsNested}, {1, nullText},
                                              {kv::kMaxMenuItems + 1, kMenuItems}, {2, nullptr}};
  static const kv::ImageResource shortPixels{3, 2, 0, 0, 2, kColors, ".k."};
  static const kv::ImageResource hotSpotOutside{3, 2, 3, 0, 2, kColors, ".k.kkk"};
  static const kv::DialogControl nullControlText[] = {{1, 1, 0, nullptr, 0, 0, 1, 1}};
  static const kv::DialogTemplate badDialog{0, "x", "f", 8, 1, 1, 1, nullControlText};
  static const kv::AcceleratorTable badKeys{kv::kMaxAccelerators + 1, kKeys};
  static const ResourceRecord records[] = {
      Record(ResourceKind::Menu, 1, badMenus[0]),
      Record(ResourceKind::Menu, 2, badMenus[1]),
      Record(ResourceKind::Menu, 3, badMenus[2]),
      Record(ResourceKind::Menu, 4, badMenus[3]),
      Record(ResourceKind::Menu, 5, badMenus[4]),
      {static_cast<uint16_t>(ResourceKind::Menu), 6, &kMenu, sizeof(kv::MenuResource) - 1},
      Record(ResourceKind::Bitmap, 1, shortPixels),
      Record(ResourceKind::Cursor, 1, hotSpotOutside),
      Record(ResourceKind::Dialog, 1, badDialog),
      Record(ResourceKind::Accelerators, 1, badKeys),
      Text(1, nullptr, 5),
      Text(2, "x", kv::kMaxResourceStringBytes + 1),
  };
  static const ResourceSpan span[] = {{records, sizeof records / sizeof records[0]}};
  static const ResourceSet set{kv::kResourceLayoutVersion, 1, span};
  kv::SetResourceSource(&set);
  for (uint32_t id = 1; id <= 6; ++id) EXPECT_EQ(kv::FindMenu(id), nullptr) << "menu " << id;
  EXPECT_EQ(kv::FindImage(ResourceKind::Bitmap, 1), nullptr);
  EXPECT_EQ(kv::FindImage(ResourceKind::Cursor, 1), nullptr);
  EXPECT_EQ(kv::FindDialog(1), nullptr);
  EXPECT_EQ(kv::FindAccelerators(1), nullptr);
  EXPECT_EQ(kv::LoadResourceString(1), "");
  EXPECT_EQ(kv::LoadResourceString(2), "");
}

}  // namespace
