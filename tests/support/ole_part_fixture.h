#pragma once
// The OLE part of a sheet file built in code: the item count, then each item
// with its class tag (the class in full for the first item, a reference to it
// for the others), the client item's fields and its storage.

#include <cstdint>
#include <vector>

#include "support/compound_file.h"

namespace kvtest {

struct OleItemFields {
  uint32_t objectType = 2;
  uint32_t itemNumber = 1;
  uint16_t drawAspect = 1;  // content
  uint16_t moniker = 0;
  std::vector<uint8_t> storage = MinimalCompoundFile();
};

std::vector<uint8_t> OlePartBytes(const std::vector<OleItemFields>& items);

}  // namespace kvtest
