#pragma once
// The tests' own CUPS scheduler, started once for a suite, with this
// process pointed at it while a test runs and pointed back afterwards.
// A test skips, saying why, where cupsd is not installed or does not start.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt/current_printer.h"
#include "support/cups_server.h"

namespace kvtest {

class CupsFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<CupsServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (!server_->Running()) GTEST_SKIP() << "no CUPS scheduler of the test's own: " << server_->Problem();
    for (const char* name : {"CUPS_SERVER", "LPDEST", "PRINTER"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    PointAt(server_->Socket());
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    kv::ResetCurrentPrinter();
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    cupsSetServer(nullptr);
    kv::ResetCurrentPrinter();
  }

  // This process's libcups talks to the server at `socket` from now on.
  static void PointAt(const std::string& socket) {
    ::setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(nullptr);
  }
  static CupsServer& Server() { return *server_; }

 private:
  static inline std::unique_ptr<CupsServer> server_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace kvtest
