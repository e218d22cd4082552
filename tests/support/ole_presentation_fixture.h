#pragma once
// Cached presentations of an embedded object built in code, alone or as the
// "\x02OlePres000", "\x02OlePres001", ... streams of an object's storage.

#include <cstdint>
#include <string>
#include <vector>

namespace kvtest {

struct PresentationFields {
  uint32_t format = 14;         // an enhanced metafile
  std::string registeredName{};  // written instead of the format when set
  std::vector<uint8_t> targetDevice{};
  uint32_t aspect = 1;          // content
  int32_t lindex = -1;
  uint32_t advf = 2;
  uint32_t width = 1000;
  uint32_t height = 1000;
  std::vector<uint8_t> data{};
};

std::vector<uint8_t> OlePresentationBytes(const PresentationFields& fields);

// A storage with an "\x01Ole" stream and the presentations in order.
std::vector<uint8_t> StorageWithPresentations(const std::vector<PresentationFields>& presentations);

}  // namespace kvtest
