// Writes the demo project into a folder, or a large sheet into a file:
//   sample_generator FOLDER
//   sample_generator --large ELEMENTS FILE

#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string_view>

#include "tools/sample_generator/sample_project.h"

int main(int argc, char** argv) {
  try {
    if (argc == 2) {
      kvsample::WriteSampleProject(argv[1]);
      return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "--large") {
      size_t elements = 0;
      std::string_view count(argv[2]);
      auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), elements);
      if (error != std::errc() || end != count.data() + count.size()) {
        std::fprintf(stderr, "not a count: %s\n", argv[2]);
        return 2;
      }
      const std::vector<uint8_t> bytes = kvsample::LargeSheetBytes(elements);
      std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      return out ? 0 : 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sample_generator: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: sample_generator FOLDER | sample_generator --large ELEMENTS FILE\n");
  return 2;
}
