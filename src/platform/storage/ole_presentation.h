#pragma once
// The cached presentations of an embedded object: the streams
// "\x02OlePres000", "\x02OlePres001", ... of its storage, each the picture a
// container draws while the object's program is not running.
//
//   clipboard format: uint32 marker; 0xFFFFFFFF or 0xFFFFFFFE then a
//                     uint32 standard format, 0 for none, else the length
//                     of a registered format's name that follows
//   uint32  target-device size (4 = no target device), then the rest of it
//   uint32  aspect, int32 lindex, uint32 advise flags, uint32 reserved
//   uint32  width, uint32 height (the extent)
//   uint32  data size, then the data

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kv {

constexpr uint32_t kClipboardMetafilePicture = 3;  // a Windows metafile
constexpr uint32_t kClipboardDib = 8;              // a packed device-independent bitmap
constexpr uint32_t kClipboardEnhMetafile = 14;     // an enhanced metafile

struct OlePresentation {
  uint32_t format = 0;         // 0 for none or a registered format
  std::string registeredName;  // the registered format's name
  uint32_t aspect = 0;
  int32_t lindex = 0;
  uint32_t advf = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> data;
};

// False when the stream ends inside a field or the data.
bool ParseOlePresentation(std::span<const uint8_t> stream, OlePresentation* presentation);

// The name of cached presentation n: "\x02OlePres" and three digits.
std::u16string OlePresentationStreamName(uint32_t n);

// The presentations of a compound-file image in stream order, those that
// parse; none for a broken image. At most kMaxOlePresentationStreams.
std::vector<OlePresentation> ReadOlePresentations(std::span<const uint8_t> storage);

}  // namespace kv
