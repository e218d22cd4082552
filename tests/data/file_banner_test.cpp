#include "data/records/file_banner.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "support/byte_writer.h"
#include "support/recording_prompter.h"
#include "support/temp_dir.h"

namespace {

using Sig = std::array<uint8_t, 5>;
using kvtest::ByteWriter;

// A file with the banner and `sig` at byte 45, or (noBanner) `sig` at byte 0
// followed by `filler` bytes.
std::vector<uint8_t> Image(Sig sig, bool noBanner, uint8_t filler = 0x55) {
  ByteWriter w;
  if (noBanner) {
    w.bytes(sig).fill(filler, 55);
  } else {
    w.bytes(kvtest::BannerBytes()).bytes(sig).zeros(10);
  }
  return w.take();
}

struct Row {
  const char* what;
  kv::FileKind kind;
  Sig sig;
  bool noBanner;
  uint8_t filler;
  int file, archive, stream;     // version codes of the three checks
  int oleFile, oleArchive, oleStream;  // g_sheetHasOlePart afterwards
};

constexpr kv::FileKind S = kv::kKindSheet, P = kv::kKindProject, L = kv::kKindLibrary, F = kv::kKindSideFile;

const Row kRows[] = {
    // Sheets with banner.
    {"sheet T0", S, {0x01, 0x04, 0x04, 0x05, 0x10}, false, 0, 1, 1, 1, 1, 1, 1},
    {"sheet T1", S, {0x01, 0x04, 0x04, 0x05, 0x11}, false, 0, 1, 1, 1, 0, 0, 0},
    {"sheet T2", S, {0x01, 0x04, 0x04, 0x04, 0x00}, false, 0, 10, 10, 10, 1, 1, 1},
    {"sheet T3", S, {0x01, 0x04, 0x04, 0x04, 0x01}, false, 0, 10, 10, 10, 0, 0, 0},
    {"sheet T4", S, {0x01, 0x04, 0x04, 0x03, 0x00}, false, 0, 2, 2, 2, 1, 0, 1},
    {"sheet T5", S, {0x01, 0x04, 0x04, 0x02, 0x00}, false, 0, 3, 3, 3, 1, 0, 0},
    {"sheet T6", S, {0x01, 0x04, 0x04, 0x01, 0x80}, false, 0, 7, 7, 7, 1, 0, 0},
    // Projects: T0/T1 and T2/T3 share signatures, the first table wins.
    {"project T0", P, {0x02, 0x0C, 0x08, 0x06, 0x00}, false, 0, 1, 1, 1, 1, 1, 1},
    {"project T2", P, {0x02, 0x0C, 0x08, 0x04, 0x00}, false, 0, 10, 10, 10, 1, 1, 1},
    {"project T4", P, {0x02, 0x0C, 0x08, 0x03, 0x00}, false, 0, 2, 2, 2, 1, 0, 1},
    {"project T5", P, {0x01, 0x0C, 0x06, 0x02, 0x00}, false, 0, 3, 3, 3, 1, 0, 0},
    {"project T6", P, {0x01, 0x0C, 0x06, 0x01, 0x80}, false, 0, 7, 7, 7, 1, 0, 0},
    // Libraries never yield 10.
    {"library T0", L, {0x03, 0x04, 0xAD, 0x04, 0x00}, false, 0, 1, 1, 1, 1, 1, 1},
    {"library T4", L, {0x03, 0x04, 0xAA, 0x03, 0x00}, false, 0, 2, 2, 2, 1, 0, 1},
    {"library T5", L, {0x02, 0x04, 0xAA, 0x02, 0x00}, false, 0, 3, 3, 3, 1, 0, 0},
    {"library T6", L, {0x02, 0x04, 0xAA, 0x01, 0x80}, false, 0, 7, 7, 7, 1, 0, 0},
    // Side files.
    {"side T0", F, {0x07, 0x43, 0x11, 0x04, 0x00}, false, 0, 1, 1, 1, 1, 1, 1},
    {"side T4", F, {0x07, 0x43, 0x11, 0x03, 0x00}, false, 0, 2, 2, 2, 1, 0, 1},
    {"side T5", F, {0x81, 0x43, 0x11, 0x02, 0x00}, false, 0, 3, 3, 3, 1, 0, 0},
    {"side zero signature", F, {0, 0, 0, 0, 0}, false, 0, 7, 7, 7, 1, 0, 0},
    // Files without banner: the signature at byte 0.
    {"project T4 no banner", P, {0x02, 0x0C, 0x08, 0x03, 0x00}, true, 0x55, 2, 0, 0, 1, 1, 1},
    {"project T5 no banner", P, {0x01, 0x0C, 0x06, 0x02, 0x00}, true, 0x55, 3, 3, 3, 1, 0, 0},
    {"project T6 no banner", P, {0x01, 0x0C, 0x06, 0x01, 0x80}, true, 0x55, 7, 7, 7, 1, 0, 0},
    {"side T4 no banner", F, {0x07, 0x43, 0x11, 0x03, 0x00}, true, 0x55, 2, 0, 2, 1, 1, 1},
    {"side T5 no banner", F, {0x81, 0x43, 0x11, 0x02, 0x00}, true, 0x55, 3, 0, 3, 1, 1, 0},
    // A side file without banner whose first texts are empty (zeros at 45):
    // still a side file for the two checks that read side files.
    {"side T4 no banner, zeros at 45", F, {0x07, 0x43, 0x11, 0x03, 0x00}, true, 0x00, 2, 7, 2, 1, 0, 1},
    {"sheet T5 no banner", S, {0x01, 0x04, 0x04, 0x02, 0x00}, true, 0x55, 0, 0, 0, 1, 1, 1},
    {"library T5 no banner", L, {0x02, 0x04, 0xAA, 0x02, 0x00}, true, 0x55, 0, 0, 0, 1, 1, 1},
};

TEST(FileBanner, EveryRowOfTheTables) {
  for (const Row& row : kRows) {
    auto image = Image(row.sig, row.noBanner, row.filler);
    kv::MemorySource a(image), b(image), c(image);
    EXPECT_EQ(kv::CheckFileHeader(a, row.kind), row.file) << row.what;
    EXPECT_EQ(kv::g_sheetHasOlePart, row.oleFile) << row.what;
    EXPECT_EQ(kv::CheckArchiveHeader(b, row.kind), row.archive) << row.what;
    EXPECT_EQ(kv::g_sheetHasOlePart, row.oleArchive) << row.what;
    EXPECT_EQ(kv::CheckStreamHeader(c, row.kind), row.stream) << row.what;
    EXPECT_EQ(kv::g_sheetHasOlePart, row.oleStream) << row.what;
    EXPECT_EQ(a.Position(), 50u);
    EXPECT_EQ(b.Position(), 50u);
    EXPECT_EQ(c.Position(), 50u);
  }
}

TEST(FileBanner, ForeignSchematicOnlyForSheets) {
  auto image = ByteWriter().text("x1234567OrCAD 32").zeros(40).take();
  for (auto check : {kv::CheckFileHeader, kv::CheckArchiveHeader, kv::CheckStreamHeader}) {
    kv::MemorySource sheet(image), project(image);
    EXPECT_EQ(check(sheet, kv::kKindSheet), 5);
    EXPECT_EQ(check(project, kv::kKindProject), 0);
  }
  auto v = ByteWriter().text("v1234567OrCAD 32").zeros(40).take();
  kv::MemorySource source(v);
  EXPECT_EQ(kv::CheckStreamHeader(source, kv::kKindSheet), 5);
  auto other = ByteWriter().text("y1234567OrCAD 32").zeros(40).take();
  kv::MemorySource source2(other);
  EXPECT_EQ(kv::CheckStreamHeader(source2, kv::kKindSheet), 0);
}

TEST(FileBanner, FlagDescribesTheFileJustChecked) {
  auto older = Image({0x01, 0x04, 0x04, 0x02, 0x00}, false);
  auto current = Image({0x01, 0x04, 0x04, 0x05, 0x10}, false);
  kv::MemorySource a(older), b(current);
  EXPECT_EQ(kv::CheckArchiveHeader(a, kv::kKindSheet), 3);
  EXPECT_EQ(kv::g_sheetHasOlePart, 0);
  EXPECT_EQ(kv::CheckArchiveHeader(b, kv::kKindSheet), 1);
  EXPECT_EQ(kv::g_sheetHasOlePart, 1);
}

TEST(FileBanner, ShortFilesCompareNothingUnread) {
  // The full current signature, cut by one byte; and the no-banner project
  // signature in a file shorter than 50 bytes.
  auto cut = Image({0x01, 0x04, 0x04, 0x05, 0x10}, false);
  cut.resize(49);
  auto tiny = ByteWriter().bytes({0x01, 0x0C, 0x06, 0x02, 0x00}).take();
  std::vector<uint8_t> empty;
  for (auto* image : {&cut, &tiny, &empty}) {
    for (auto check : {kv::CheckFileHeader, kv::CheckArchiveHeader, kv::CheckStreamHeader}) {
      kv::MemorySource source(*image);
      EXPECT_EQ(check(source, kv::kKindProject), 0);
      kv::MemorySource again(*image);
      EXPECT_EQ(check(again, kv::kKindSheet), 0);
      EXPECT_EQ(kv::g_sheetHasOlePart, 1);
    }
  }
}

TEST(ProbeFile, OpensRegularFilesOnly) {
  kvtest::TempDir dir;
  ByteWriter().banner({0x01, 0x04, 0x04, 0x05, 0x10}).writeTo(dir.file("a.sch"));
  ByteWriter().writeTo(dir.file("empty.sch"));
  ByteWriter().text("short").writeTo(dir.file("short.sch"));
  ASSERT_EQ(::mkfifo(dir.file("fifo.sch").c_str(), 0600), 0);

  kvtest::RecordingTrace trace;
  auto good = kv::ProbeFile(dir.file("a.sch"), kv::kKindSheet);
  EXPECT_TRUE(good.opened);
  EXPECT_EQ(good.version, 1);
  EXPECT_FALSE(trace.events().empty());

  for (const char* name : {"empty.sch", "short.sch"}) {
    auto probe = kv::ProbeFile(dir.file(name), kv::kKindSheet);
    EXPECT_TRUE(probe.opened) << name;
    EXPECT_EQ(probe.version, 0) << name;
  }
  for (std::string path : {dir.file("missing.sch"), dir.path(), dir.file("fifo.sch")}) {
    auto probe = kv::ProbeFile(path, kv::kKindSheet);
    EXPECT_FALSE(probe.opened) << path;
    EXPECT_EQ(probe.version, 0) << path;
    EXPECT_FALSE(probe.error.empty()) << path;
  }
}

// What `check` answers when it runs as an ordinary user: root reads every
// file, so as root it runs in a child that has become the user nobody.
enum class AsUser { kHolds, kFails, kCannotDrop };
AsUser CheckAsOrdinaryUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check() ? AsUser::kHolds : AsUser::kFails;
  const passwd* nobody = ::getpwnam("nobody");
  const uid_t uid = nobody ? nobody->pw_uid : 65534;
  const gid_t gid = nobody ? nobody->pw_gid : 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return AsUser::kCannotDrop;
  switch (WEXITSTATUS(status)) {
    case 0: return AsUser::kHolds;
    case 1: return AsUser::kFails;
    default: return AsUser::kCannotDrop;
  }
}

TEST(ProbeFile, UnreadableFileIsReportedNotOpened) {
  kvtest::TempDir dir;
  ByteWriter().banner({0x01, 0x04, 0x04, 0x05, 0x10}).writeTo(dir.file("locked.sch"));
  ByteWriter().banner({0x01, 0x04, 0x04, 0x05, 0x10}).writeTo(dir.file("open.sch"));
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dir.file("open.sch").c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir.file("locked.sch").c_str(), 0), 0);
  const AsUser result = CheckAsOrdinaryUser([&] {
    // The readable file beside it opens: only the file's own mode refuses.
    const kv::FileProbe open = kv::ProbeFile(dir.file("open.sch"), kv::kKindSheet);
    const kv::FileProbe locked = kv::ProbeFile(dir.file("locked.sch"), kv::kKindSheet);
    return open.opened && open.version == 1 && !locked.opened && locked.version == 0 && !locked.error.empty();
  });
  EXPECT_EQ(result, AsUser::kHolds) << (result == AsUser::kCannotDrop ? "the check could not run as nobody" : "");
}

TEST(ProbeFile, ModelPathWithBackslashesAndOtherCase) {
  kvtest::TempDir dir;
  ByteWriter().banner({0x02, 0x0C, 0x08, 0x04, 0x00}).writeTo(dir.file("Plant.PRG"));
  auto probe = kv::ProbeFile(dir.path() + "\\plant.prg", kv::kKindProject);
  EXPECT_TRUE(probe.opened);
  EXPECT_EQ(probe.version, 10);
}

}  // namespace
