// The one ini value the viewer reads, "KavoExt.ini" beside the program, and
// the bounded copy it arrives through.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/dynamic_library.h"
#include "tabrix/core/ini_file.h"
#include "tabrix/core/str_copy_limit.h"
#include "tabrix/tabrix_library.h"

namespace {

using kv::tabrix::FindIniValue;

TEST(IniFile, FindsTheValueOfAKeyInItsSection) {
  struct Case {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", "[Convert]\nFont=Arial\n", "Arial"},
      {"names without regard to case", "[convert]\nFONT=Arial\n", "Arial"},
      {"blanks trimmed", "  [ Convert ]  \r\n  Font  =  Times New Roman  \r\n", "Times New Roman"},
      {"quotes removed", "[Convert]\nFont=\"Arial Narrow\"\n", "Arial Narrow"},
      {"single quotes removed", "[Convert]\nFont='x'\n", "x"},
      {"unmatched quote kept", "[Convert]\nFont=\"x\n", "\"x"},
      {"no escapes", "[Convert]\nFont=a\\nb\n", "a\\nb"},
      {"value with an equals sign", "[Convert]\nFont=a=b\n", "a=b"},
      {"after other sections", "[A]\nFont=no\n[Convert]\nOther=1\nFont=yes", "yes"},
      {"first key wins", "[Convert]\nFont=one\nFont=two\n", "one"},
      {"comment", "[Convert]\n;Font=no\n", ""},
      {"key in another section", "[Other]\nFont=no\n", ""},
      {"key before any section", "Font=no\n[Convert]\n", ""},
      {"only the first section of the name", "[Convert]\nX=1\n[B]\n[Convert]\nFont=no\n", ""},
      {"line without equals", "[Convert]\nFont\n", ""},
      {"unclosed section header", "[Convert\nFont=no\n", ""},
      {"empty value", "[Convert]\nFont=\n", ""},
      {"empty text", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FindIniValue(c.text, "Convert", "Font"), c.expected) << c.name;
}

TEST(StrCopyLimit, NeverWritesMoreThanTheLimit) {
  struct Case {
    std::string source;
    size_t limit;
    std::string expected;
    size_t written;  // bytes written, the zero included
  };
  const Case cases[] = {
      {"abc", 80, "abc", 4},
      {std::string(79, 'x'), 80, std::string(79, 'x'), 80},
      {std::string(80, 'x'), 80, std::string(79, 'x'), 80},
      {std::string(200, 'x'), 80, std::string(79, 'x'), 80},
      {"abc", 1, "", 1},
      {"abc", 0, "", 0},
  };
  for (const Case& c : cases) {
    std::array<char, 256> out;
    out.fill('#');
    kv::tabrix::StrCopyLimit(out.data(), c.source, c.limit);
    if (c.written > 0) {
      EXPECT_EQ(std::string(out.data()), c.expected) << c.source.size() << "/" << c.limit;
    }
    EXPECT_EQ(out[c.written], '#') << c.source.size() << "/" << c.limit;
  }
}

class ExtIniTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(IniPath()); }
  static std::string IniPath() { return kv::ProgramDirectory() + "KavoExt.ini"; }
  static void WriteIni(const std::string& text) { std::ofstream(IniPath(), std::ios::binary) << text; }
  std::string Read(const char* section, const char* key) {
    out.fill(0x7F);
    EXPECT_EQ(lib.ReadExtIni(section, key, out.data()), 1);
    return std::string(out.data());
  }

  const kvtest::TabrixLibrary& lib = kvtest::TabrixLibrary::Get();
  std::array<char, 120> out;
};

TEST_F(ExtIniTest, ReadsTheValueFromTheFileBesideTheProgram) {
  WriteIni("[Convert]\r\nFont=Arial\r\n");
  EXPECT_EQ(Read("Convert", "Font"), "Arial");
  EXPECT_EQ(Read("Convert", "Size"), "");
  EXPECT_EQ(Read("Other", "Font"), "");
}

TEST_F(ExtIniTest, WithoutTheFileTheValueIsEmpty) {
  std::filesystem::remove(IniPath());
  EXPECT_EQ(Read("Convert", "Font"), "");
}

TEST_F(ExtIniTest, ALongValueArrivesAsItsFirst79Characters) {
  WriteIni("[Convert]\nFont=" + std::string(80, 'F') + "\n");
  EXPECT_EQ(Read("Convert", "Font"), std::string(79, 'F'));
  EXPECT_EQ(out[80], 0x7F) << "nothing written past 80 bytes";
}

}  // namespace
