#pragma once
// Metafiles played onto a fresh recording Dc, for the player's tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "platform/metafile/metafile_player.h"

namespace kvtest {

// With the default frame of support/emf_writer.h, a record point (x, y)
// lands on (x / 10, y / 10) of this target.
constexpr kv::Rect kMetafileTarget{0, 0, 100, 100};

inline std::unique_ptr<kv::RecordingDc> Played(const std::vector<uint8_t>& metafile,
                                               const kv::Rect& target = kMetafileTarget) {
  auto dc = std::make_unique<kv::RecordingDc>();
  EXPECT_TRUE(kv::PlayEnhMetaFile(*dc, metafile, target));
  return dc;
}

inline std::vector<std::string> DrawingOf(const std::vector<uint8_t>& metafile,
                                          const kv::Rect& target = kMetafileTarget) {
  return Played(metafile, target)->DescribeDrawing();
}

}  // namespace kvtest
