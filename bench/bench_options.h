#pragma once
// What the benchmark programs share: the size of their generated sheet,
// given as "--large N" before Google Benchmark's own options, the
// process's peak resident memory, and a prompter that answers every
// message and counts them.

#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/core/user_prompt.h"

namespace kvbench {

// Takes "--large N" out of the arguments into `elements`; false when N is
// missing or not a positive count.
inline bool TakeLargeArgument(int& argc, char** argv, size_t& elements) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--large") != 0) continue;
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    elements = std::strtoull(argv[i + 1], &end, 10);
    if (*end != '\0' || elements == 0) return false;
    for (int j = i; j + 2 <= argc; ++j) argv[j] = argv[j + 2];
    argc -= 2;
    return true;
  }
  return true;
}

inline double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class CountingPrompter final : public kv::Prompter {
 public:
  explicit CountingPrompter(kv::PromptAnswer answer = kv::PromptAnswer::Yes) : answer_(answer) {}
  kv::PromptAnswer Prompt(std::string_view, kv::PromptButtons, kv::PromptIcon) override {
    ++shown;
    return answer_;
  }
  int shown = 0;

 private:
  kv::PromptAnswer answer_;
};

}  // namespace kvbench
