// The document without windows: names, views, loading through Serialize,
// saving that writes nothing, the save question, closing.

#include "platform/core/document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/command_ids.h"
#include "platform/core/full_path.h"
#include "platform/core/recent_files.h"
#include "support/byte_writer.h"
#include "support/file_snapshot.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using kv::Document;
using kv::DocumentView;
using kv::PromptAnswer;

class LoggingView : public DocumentView {
 public:
  explicit LoggingView(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  void OnUpdate(DocumentView* sender, int32_t hint) override {
    log_->push_back(name_ + " hint " + std::to_string(hint) + (sender ? " from a view" : ""));
  }
  void OnDocumentTitleChanged() override { log_->push_back(name_ + " title"); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Reads the first four bytes of the file as the document's content.
class WordDocument : public Document {
 public:
  bool Serialize(kv::LoadArchive& archive) override {
    filePath = archive.filePath;
    word = archive.bytes.ReadU32();
    if (markModified) SetModifiedFlag(true);
    return !archive.bytes.AtEnd();
  }
  void DeleteContents() override { ++emptied; }
  uint32_t word = 0;
  int emptied = 0;
  bool markModified = false;
  std::string filePath;
};

class RecentHook {
 public:
  RecentHook() {
    kv::SetRecentFileHook([this](std::string_view path) { paths.emplace_back(path); });
  }
  ~RecentHook() { kv::SetRecentFileHook({}); }
  std::vector<std::string> paths;
};

TEST(Document, APathNameIsKeptFullAndTheTitleIsTheFileName) {
  RecentHook recent;
  Document document;
  document.SetPathName("C:\\Drw\\Plan A.sch");
  EXPECT_EQ(document.GetPathName(), "C:\\Drw\\Plan A.sch");
  EXPECT_EQ(document.GetTitle(), "Plan A.sch");
  document.SetPathName("~temp", false);
  EXPECT_EQ(document.GetTitle(), "~temp");
  EXPECT_EQ(recent.paths, (std::vector<std::string>{"C:\\Drw\\Plan A.sch"}));
}

TEST(Document, ARelativePathNameIsMadeFullAgainstTheCurrentDirectory) {
  const std::string here = std::filesystem::current_path().string();
  const struct {
    const char* given;
    std::string kept;
  } cases[] = {
      {"Sheet3.sch", here + "/Sheet3.sch"},
      {"sub\\Sheet3.sch", here + "/sub\\Sheet3.sch"},
      {"/srv/drw/Sheet3.sch", "/srv/drw/Sheet3.sch"},
      {"\\Drw\\Sheet3.sch", "\\Drw\\Sheet3.sch"},
      {"d:Sheet3.sch", "d:Sheet3.sch"},
      {"", ""},
  };
  for (const auto& c : cases) {
    RecentHook recent;
    Document document;
    document.SetPathName(c.given);
    EXPECT_EQ(document.GetPathName(), c.kept) << c.given;
    EXPECT_EQ(document.GetTitle(), std::string(kv::FileNameOfPath(c.given))) << c.given;
    if (!c.kept.empty()) {
      EXPECT_EQ(recent.paths, (std::vector<std::string>{c.kept})) << c.given;
    }
  }
}

TEST(Document, UpdateAllViewsSkipsTheSenderAndTitlesReachEveryView) {
  std::vector<std::string> log;
  Document document;
  LoggingView first(&log, "first"), second(&log, "second");
  document.AddView(&first);
  document.AddView(&second);
  document.UpdateAllViews(&first, 0);
  document.SetTitle("Sheet1");
  EXPECT_EQ(log, (std::vector<std::string>{"second hint 0 from a view", "first title", "second title"}));
  EXPECT_EQ(first.GetDocument(), &document);
}

TEST(Document, TheLastViewLeavingClosesTheDocument) {
  std::vector<std::string> log;
  WordDocument document;
  int closed = 0;
  document.SetCloseHandler([&closed](Document&) { ++closed; });
  {
    LoggingView view(&log, "view");
    document.AddView(&view);
  }
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(document.IsClosing());
  EXPECT_TRUE(document.Views().empty());
}

TEST(Document, OpensTheFileReadOnlyAndLoadsIt) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u32(0x12345678).writeTo(dir.file("a.sch"));
  const kvtest::FileSnapshot before(dir.file("a.sch"));
  WordDocument document;
  ASSERT_TRUE(document.OnOpenDocument(dir.file("a.sch")));
  EXPECT_EQ(document.word, 0x12345678u);
  EXPECT_EQ(document.filePath, dir.file("a.sch"));
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(before.unchanged());
}

TEST(Document, WhatTheLoadMarksModifiedStaysModified) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u32(1).writeTo(dir.file("a.sch"));
  WordDocument document;
  document.markModified = true;
  ASSERT_TRUE(document.OnOpenDocument(dir.file("a.sch")));
  EXPECT_TRUE(document.IsModified());
}

TEST(Document, AFileThatCannotBeOpenedOrReadIsReportedOnce) {
  kvtest::TempDir dir;
  kvtest::ByteWriter().u8(1).writeTo(dir.file("short.sch"));
  kvtest::RecordingPrompter prompter;
  WordDocument document;
  EXPECT_FALSE(document.OnOpenDocument(dir.file("missing.sch")));
  EXPECT_FALSE(document.OnOpenDocument(dir.file("short.sch")));
  EXPECT_EQ(prompter.texts, (std::vector<std::string>{kv::kDocumentOpenFailed, kv::kDocumentOpenFailed}));
}

TEST(Document, SavingWritesNothingAndCountsAsDone) {
  kvtest::TempDir dir;
  const kvtest::FileSnapshot before(kvtest::ByteWriter().u32(7).writeTo(dir.file("a.sch")));
  Document document;
  document.SetPathName(dir.file("a.sch"), false);
  document.SetModifiedFlag(true);
  EXPECT_TRUE(document.OnCommand(kv::ID_FILE_SAVE));
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(before.unchanged());
}

TEST(Document, TheSaveQuestionComesOnlyForAModifiedDocument) {
  kvtest::RecordingPrompter prompter;
  Document document;
  document.SetTitle("Sheet1");
  EXPECT_TRUE(document.SaveModified());
  EXPECT_TRUE(prompter.texts.empty());

  document.SetModifiedFlag(true);
  prompter.script({PromptAnswer::Cancel, PromptAnswer::No, PromptAnswer::Yes});
  EXPECT_FALSE(document.SaveModified());
  EXPECT_TRUE(document.SaveModified());
  EXPECT_TRUE(document.IsModified());  // No closes without saving
  EXPECT_TRUE(document.SaveModified());
  EXPECT_FALSE(document.IsModified());  // Yes "saves"
  ASSERT_EQ(prompter.texts.size(), 3u);
  EXPECT_EQ(prompter.texts[0], "Save changes to Sheet1?");
  EXPECT_EQ(prompter.buttons[0], kv::PromptButtons::YesNoCancel);
}

TEST(Document, CloseCommandAsksFirstAndACancelKeepsTheDocument) {
  kvtest::RecordingPrompter prompter;
  Document document;
  int closed = 0;
  document.SetCloseHandler([&closed](Document&) { ++closed; });
  document.SetModifiedFlag(true);
  prompter.script({PromptAnswer::Cancel, PromptAnswer::No});
  document.OnCommand(kv::ID_FILE_CLOSE);
  EXPECT_EQ(closed, 0);
  document.OnCommand(kv::ID_FILE_CLOSE);
  EXPECT_EQ(closed, 1);
  document.OnCloseDocument();  // once only
  EXPECT_EQ(closed, 1);
}

}  // namespace
