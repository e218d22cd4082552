// The metafile player on any bytes, onto a recording Dc: it must not crash
// or hang, must answer whether the bytes are a metafile, must leave the Dc
// as it found it, and must clip every drawing to the target.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/recording_dc.h"
#include "platform/metafile/metafile_player.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  kv::RecordingDc dc(kv::DeviceCaps{400, 300, 96, 96, false});
  dc.SetBkMode(kv::kBkTransparent);
  dc.SelectStockObject(kv::kStockNullPen);
  const kv::ClipRegion clip = dc.clip();
  const kv::Rect target{10, 20, 310, 220};
  dc.Clear();
  const bool played = kv::PlayEnhMetaFile(dc, bytes, target);
  if (played != (kv::IdentifyMetafile(bytes) != kv::MetafileKind::kNone)) __builtin_trap();
  if (!played && !dc.calls().empty()) __builtin_trap();
  if (dc.clip() != clip || dc.GetMapMode() != kv::kMmText || dc.GetBkMode() != kv::kBkTransparent ||
      dc.selectedPen() != dc.GetStockObject(kv::kStockNullPen)) {
    __builtin_trap();
  }
  // Every clip the picture selects lies inside the target (its edges included).
  for (const kv::DcCall& call : dc.CallsOf(kv::DcOp::kSelectClipRgn)) {
    for (size_t i = 0; i + 3 < call.args.size(); i += 4) {
      if (call.args[i] < target.left || call.args[i + 1] < target.top || call.args[i + 2] > target.right + 1 ||
          call.args[i + 3] > target.bottom + 1) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
