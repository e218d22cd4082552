#include "support/sheet_fixture.h"

#include "data/records/file_banner.h"
#include "data/sheet/sheet_header.h"

namespace kvtest {

size_t ElementLengthOffset(int version) {
  return kv::kFileBodyOffset + (version == 10 ? kv::kSheetHeaderV10Bytes : kv::kSheetHeaderBytes);
}

ByteWriter SheetImage::build() const {
  ByteWriter w;
  if (version == 10) {
    w.banner(olePart ? kSheetPreviousSignature : kSheetPreviousNoOleSignature);
    w.bytes(SheetHeaderV10Image(header));
  } else {
    w.banner(olePart ? kSheetCurrentSignature : kSheetCurrentNoOleSignature);
    w.bytes(SheetHeaderImage(header));
  }
  std::vector<uint8_t> list = ElementList(elements);
  w.i32(storedLength.value_or(static_cast<int32_t>(list.size())));
  w.bytes(list);
  if (olePart) w.bytes(OlePartBytes(oleItems));
  return w;
}

}  // namespace kvtest
