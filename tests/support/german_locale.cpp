#include "support/german_locale.h"

#include <spawn.h>
#include <sys/wait.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "support/temp_dir.h"

extern char** environ;

namespace kvtest {

namespace {

constexpr const char* kLocaleName = "de_DE.UTF-8";

bool HasDecimalComma() { return std::strcmp(std::localeconv()->decimal_point, ",") == 0; }

bool SetGerman() { return std::setlocale(LC_ALL, kLocaleName) != nullptr && HasDecimalComma(); }

// Builds the locale into a folder of its own and points LOCPATH at it.
bool BuildGerman() {
  static std::unique_ptr<TempDir> folder;
  if (!folder) {
    folder = std::make_unique<TempDir>();
    const std::string target = folder->file(kLocaleName);
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", target.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) return false;  // 1: warnings only
  }
  setenv("LOCPATH", folder->path().c_str(), 1);
  return SetGerman();
}

}  // namespace

GermanLocale::GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
  active_ = SetGerman() || BuildGerman();
}

GermanLocale::~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

}  // namespace kvtest
