#include "render_options.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace kvtools {

namespace {

// The C locale's integer, the whole text and nothing else.
bool ParseInt(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool ParsePair(std::string_view text, char separator, int32_t& a, int32_t& b) {
  const size_t at = text.find(separator);
  return at != std::string_view::npos && ParseInt(text.substr(0, at), a) && ParseInt(text.substr(at + 1), b);
}

constexpr int32_t kMaxImageSide = 16384;

}  // namespace

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args) {
  RenderOptions options;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--view") {
      options.view = true;
    } else if (arg == "--size" && hasValue) {
      if (!ParsePair(args[++i], 'x', options.width, options.height)) return std::nullopt;
      if (options.width < 1 || options.height < 1 || options.width > kMaxImageSide || options.height > kMaxImageSide)
        return std::nullopt;
    } else if (arg == "--zoom" && hasValue) {
      int32_t zoom = 0;
      if (!ParseInt(args[++i], zoom) || zoom < 1) return std::nullopt;
      options.zoom = zoom;
    } else if (arg == "--origin" && hasValue) {
      int32_t x = 0, y = 0;
      if (!ParsePair(args[++i], ',', x, y)) return std::nullopt;
      options.originX = x;
      options.originY = y;
    } else if (!arg.empty() && arg[0] != '-') {
      files.push_back(arg);
    } else {
      return std::nullopt;
    }
  }
  if (files.size() != 2) return std::nullopt;
  options.sheet = files[0];
  options.output = files[1];
  return options;
}

}  // namespace kvtools
