/*
 * Reads a counted list of embedded items from a byte source into an OlePart. Each item passes
 * through its class tag, its fixed fields and its storage bytes, and joins the result only when
 * all three succeed. The reader keeps a map that repeats the archive's numbering, so a later item
 * can name a class by index. The first fault ends the read and becomes the error text.
 */
#include "platform/storage/ole_part.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

constexpr uint8_t kCompoundFileSignature[kCompoundFileSignatureBytes] = {0xD0, 0xCF, 0x11, 0xE0,
                                                                         0xA1, 0xB1, 0x1A, 0xE1};

// The archive numbers every class and object it meets from 1 on (0 is the
// null reference); a later item names its class by that number.
enum class MapEntry { kNull, kClass, kObject };

// Serves a single read: the map and the item position are not reset by Read.
class OlePartReader {
 public:
  OlePartReader(ByteSource& source, OlePart* part, std::string* error)
      : source_(source), part_(part), error_(error) {}

  bool Read() {
    part_->storedCount = 0;
    part_->items.clear();
    if (source_.Remaining() < 4)
      return Fail("the item count is missing (byte " + std::to_string(source_.Position()) + ")");
    part_->storedCount = source_.ReadU32();
    // The smallest item takes 2 + 12 + 4 + 8 = 26 bytes, so 100 bytes left allow a count of at
    // most 3. Dividing avoids a product that could overflow.
    if (part_->storedCount > source_.Remaining() / kMinOleItemBytes)
      return Fail("the item count " + std::to_string(part_->storedCount) + " exceeds what the " +
                  std::to_string(source_.Remaining()) + " bytes left can hold");
    for (uint32_t i = 0; i < part_->storedCount; ++i) {
      item_ = i;
      itemStart_ = source_.Position();
      inItem_ = true;
      OleItem item;
      if (!ReadClassTag(&item) || !ReadFields(&item) || !ReadStorage(&item)) return false;
      // The object takes its number after any class it introduced. The first item gives class 1
      // and object 2, so the second can use tag 0x8001 and becomes object 3. Skipping this step
      // would shift every later class number.
      map_.push_back(MapEntry::kObject);
      part_->items.push_back(std::move(item));
    }
    return true;
  }

 private:
  // Returns false in every case, so callers can return its result directly. The item's number,
  // counted from 1, and its start appear only once the item loop has begun.
  bool Fail(const std::string& what) {
    if (error_) {
      *error_ = "OLE part";
      if (inItem_)
        *error_ += ", item " + std::to_string(item_ + 1) + " of " + std::to_string(part_->storedCount) +
                   " (from byte " + std::to_string(itemStart_) + ")";
      *error_ += ": " + what;
    }
    return false;
  }

  bool Need(uint64_t bytes, const char* what) {
    if (source_.Remaining() >= bytes) return true;
    return Fail(std::string(what) + " runs past the end");
  }

  bool ReadClassTag(OleItem* item) {
    if (!Need(2, "the class tag")) return false;
    uint16_t tag = source_.ReadU16();
    // This test must come first: 0xFFFF also has the 0x8000 bit and would otherwise pass for a
    // reference to class 0x7FFF.
    if (tag == kArchiveNewClassTag) return ReadNewClass(item);
    uint64_t index = 0;
    if (tag == kArchiveBigObjectTag) {
      if (!Need(4, "the class tag")) return false;
      uint32_t big = source_.ReadU32();
      // The top bit marks a class: 0x80000001 means class 1, while 0x00000001 would mean an
      // object.
      if ((big & kArchiveBigClassTag) == 0) return Fail("an item refers to an object instead of its class");
      index = big & ~kArchiveBigClassTag;
    } else if ((tag & kArchiveClassTag) != 0) {
      index = tag & ~kArchiveClassTag;
    } else if (tag == kArchiveNullTag) {
      return Fail("an empty item");
    } else {
      return Fail("an item refers to an object instead of its class");
    }
    // Index 0 is the null slot and is refused here like an object's number.
    if (index >= map_.size() || map_[index] != MapEntry::kClass)
      return Fail("the class reference " + std::to_string(index) + " names no class");
    // ReadNewClass admits a single class name, so any class slot in the map stands for it.
    item->className = std::string(kOleItemClassName);
    return true;
  }

  bool ReadNewClass(OleItem* item) {
    if (!Need(4, "the class header")) return false;
    uint16_t schema = source_.ReadU16();
    uint16_t nameLength = source_.ReadU16();
    if (!Need(nameLength, "the class name")) return false;
    std::string name(nameLength, '\0');
    source_.Read(name.data(), nameLength);
    if (name != kOleItemClassName) return Fail("the item's class is not " + std::string(kOleItemClassName));
    if (schema != kOleItemSchema) return Fail("class schema " + std::to_string(schema) + " is not 0");
    // Added before the item's object, which Read appends after the whole item is in.
    map_.push_back(MapEntry::kClass);
    item->className = std::move(name);
    return true;
  }

  bool ReadFields(OleItem* item) {
    // One check covers the four reads below: 4 + 4 + 2 + 2 = 12 bytes.
    if (!Need(kOleItemFieldBytes, "the item's fields")) return false;
    item->objectType = source_.ReadU32();
    item->itemNumber = source_.ReadU32();
    item->drawAspect = source_.ReadU16();
    item->moniker = source_.ReadU16();
    return true;
  }

  bool ReadStorage(OleItem* item) {
    if (!Need(4, "the storage length")) return false;
    uint32_t length = source_.ReadU32();
    // Comes before the resize, so a false length allocates nothing.
    if (length > source_.Remaining())
      return Fail("the storage of " + std::to_string(length) + " bytes runs past the end (" +
                  std::to_string(source_.Remaining()) + " bytes left)");
    item->storage.resize(length);
    source_.Read(item->storage.data(), length);
    // An empty storage also fails here, being shorter than the signature.
    if (!HasCompoundFileSignature(item->storage)) return Fail("the storage is not a compound file");
    return true;
  }

  ByteSource& source_;
  OlePart* part_;
  std::string* error_;
  uint32_t item_ = 0;
  uint64_t itemStart_ = 0;
  bool inItem_ = false;
  // Slot 0 is filled from the start so that positions in the map equal archive numbers.
  std::vector<MapEntry> map_{MapEntry::kNull};
};

}  // namespace

bool HasCompoundFileSignature(std::span<const uint8_t> bytes) {
  // The length test guards the comparison, which reads all eight bytes.
  return bytes.size() >= kCompoundFileSignatureBytes &&
         std::memcmp(bytes.data(), kCompoundFileSignature, kCompoundFileSignatureBytes) == 0;
}

bool ReadOlePart(ByteSource& source, OlePart* part, std::string* error) {
  return OlePartReader(source, part, error).Read();
}

}  // namespace kv
