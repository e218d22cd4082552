#include "support/ole_presentation_fixture.h"

#include "platform/storage/ole_presentation.h"
#include "support/byte_writer.h"
#include "support/compound_file.h"

namespace kvtest {

std::vector<uint8_t> OlePresentationBytes(const PresentationFields& fields) {
  ByteWriter w;
  if (fields.registeredName.empty()) {
    w.u32(0xFFFFFFFF).u32(fields.format);
  } else {
    w.u32(static_cast<uint32_t>(fields.registeredName.size() + 1)).text(fields.registeredName).u8(0);
  }
  w.u32(static_cast<uint32_t>(fields.targetDevice.size() + 4)).bytes(fields.targetDevice);
  w.u32(fields.aspect).i32(fields.lindex).u32(fields.advf).u32(0);
  w.u32(fields.width).u32(fields.height);
  w.u32(static_cast<uint32_t>(fields.data.size())).bytes(fields.data);
  return w.take();
}

std::vector<uint8_t> StorageWithPresentations(const std::vector<PresentationFields>& presentations) {
  std::vector<CompoundStream> streams;
  streams.push_back({u"\x01Ole", std::vector<uint8_t>(20, 0)});
  for (size_t i = 0; i < presentations.size(); ++i) {
    streams.push_back({kv::OlePresentationStreamName(static_cast<uint32_t>(i)), OlePresentationBytes(presentations[i])});
  }
  return CompoundFileWithStreams(streams);
}

}  // namespace kvtest
