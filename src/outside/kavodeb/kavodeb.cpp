// Stand-in for the trace library: appends one line per event to the file
// named by the environment setting KAVODEB_LOG; writes nothing without it.

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

std::FILE* LogFile() {
  static std::FILE* file = [] () -> std::FILE* {
    const char* path = std::getenv("KAVODEB_LOG");
    if (!path || !*path) return nullptr;
    return std::fopen(path, "a");
  }();
  return file;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void WriteError(const char* text, const char* detail) {
  std::FILE* file = LogFile();
  if (!file) return;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(file, "%s\t%s\t%s\n", stamp, text ? text : "", detail ? detail : "");
  std::fflush(file);
}
