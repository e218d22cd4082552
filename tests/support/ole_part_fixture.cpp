#include "support/ole_part_fixture.h"

#include "support/byte_writer.h"

namespace kvtest {

std::vector<uint8_t> OlePartBytes(const std::vector<OleItemFields>& items) {
  ByteWriter w;
  w.u32(static_cast<uint32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    const OleItemFields& item = items[i];
    if (i == 0) {
      w.u16(0xFFFF).u16(0).wordString("CSchCntrItem");
    } else {
      w.u16(0x8001);  // the class is entry 1 of the archive's map
    }
    w.u32(item.objectType).u32(item.itemNumber).u16(item.drawAspect).u16(item.moniker);
    w.u32(static_cast<uint32_t>(item.storage.size())).bytes(item.storage);
  }
  return w.take();
}

}  // namespace kvtest
