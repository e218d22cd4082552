#include "app/trace_log.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/dynamic_library.h"
#include "platform/core/mem_block.h"
#include "platform/core/trace.h"
#include "support/temp_dir.h"

namespace {

// The stand-in trace library writes to the file KAVODEB_LOG names.
TEST(TraceLog, StandInWritesOneLinePerEventWhileBound) {
  kvtest::TempDir dir;
  std::string log = dir.file("trace.log");
  ::setenv("KAVODEB_LOG", log.c_str(), 1);
  kv::BindTraceLog();
  ASSERT_TRUE(kv::TraceLogLoaded());
  ASSERT_NE(kv::g_writeError, nullptr);
  kv::Trace("Load Sheet", "C:\\Drw\\a.sch");
  kv::AllocGlobalMem(128);
  kv::ReleaseTraceLog();
  EXPECT_EQ(kv::g_writeError, nullptr);
  kv::Trace("after release");  // goes nowhere
  ::unsetenv("KAVODEB_LOG");

  std::string text = kvtest::ReadFileBytes(log);
  EXPECT_NE(text.find("\tStart Session\t\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tLoad Sheet\tC:\\Drw\\a.sch\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tMemory Allocation:\t128\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\tEnd Session\t\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("after release"), std::string::npos);
  EXPECT_LT(text.find("Start Session"), text.find("End Session"));
}

TEST(TraceLog, WithoutTheLibraryNothingIsBoundAndCallsAreHarmless) {
  kvtest::TempDir dir;
  kv::SetProgramDirectoryForTesting(dir.path());
  kv::BindTraceLog();
  EXPECT_FALSE(kv::TraceLogLoaded());
  EXPECT_EQ(kv::g_writeError, nullptr);
  kv::Trace("Load Sheet", "x");
  kv::AllocGlobalMem(16);
  kv::ReleaseTraceLog();
  kv::SetProgramDirectoryForTesting("");
}

}  // namespace
