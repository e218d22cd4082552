#pragma once
// The 40-byte box of a text as its last measurement left it: int32 X[5] then
// int32 Y[5]. Points 0 to 3 are the corners relative to the anchor, point 4
// the step from one line to the next, all in document units and already
// turned by the text's escapement. X[0] = -1 marks the box stale: the text is
// measured again before it is drawn.

#include <cstddef>
#include <cstdint>

#include "data/records/record_bytes.h"

namespace kv {

constexpr size_t kTextBoxPoints = 5;
constexpr size_t kTextBoxHalfBytes = kTextBoxPoints * 4;
constexpr size_t kTextBoxBytes = 2 * kTextBoxHalfBytes;
constexpr int32_t kStaleTextBoxMark = -1;

struct TextBox {
  int32_t x[kTextBoxPoints];
  int32_t y[kTextBoxPoints];
};
static_assert(sizeof(TextBox) == kTextBoxBytes);
static_assert(offsetof(TextBox, y) == kTextBoxHalfBytes);

// The box of one text inside a record. Its X half and Y half lie together in
// most payloads and apart in the rows of a wire number and the slots of a
// symbol, so the field is given by the record offsets of both halves.
class TextBoxField {
 public:
  TextBoxField(RecordBytes record, size_t xOffset, size_t yOffset)
      : record_(record), xOffset_(xOffset), yOffset_(yOffset) {}
  // A box whose halves lie together from `offset`.
  TextBoxField(RecordBytes record, size_t offset)
      : TextBoxField(record, offset, offset + kTextBoxHalfBytes) {}

  int32_t X(size_t i) const { return i < kTextBoxPoints ? record_.Get<int32_t>(xOffset_ + 4 * i) : 0; }
  int32_t Y(size_t i) const { return i < kTextBoxPoints ? record_.Get<int32_t>(yOffset_ + 4 * i) : 0; }
  TextBox Get() const;
  void Set(const TextBox& box);

  bool IsStale() const { return X(0) == kStaleTextBoxMark; }
  void MarkStale() { record_.Put<int32_t>(xOffset_, kStaleTextBoxMark); }

 private:
  RecordBytes record_;
  size_t xOffset_;
  size_t yOffset_;
};

}  // namespace kv
