#pragma once
// Puts a symbol text's height, escapement and orientation back however the
// drawing ends (the orientation takes the escapement's value); the width
// and whatever else the drawing wrote keep their new values.

#include <cstdint>

#include "platform/core/log_font.h"

namespace kv {

class FontAngles {
 public:
  explicit FontAngles(LogFont& font) : font_(font), height_(font.lfHeight), escapement_(font.lfEscapement) {}
  ~FontAngles() {
    font_.lfHeight = height_;
    font_.lfEscapement = escapement_;
    font_.lfOrientation = escapement_;
  }
  FontAngles(const FontAngles&) = delete;
  FontAngles& operator=(const FontAngles&) = delete;

  int32_t height() const { return height_; }
  int32_t escapement() const { return escapement_; }

 private:
  LogFont& font_;
  int32_t height_;
  int32_t escapement_;
};

}  // namespace kv
