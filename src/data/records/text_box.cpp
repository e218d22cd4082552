/*
 * Copies a text box between its record and a plain struct point by point, since the X and Y halves
 * need not adjoin in the record.
 */
#include "data/records/text_box.h"

namespace kv {

TextBox TextBoxField::Get() const {
  TextBox box{};
  for (size_t i = 0; i < kTextBoxPoints; ++i) {
    box.x[i] = X(i);
    box.y[i] = Y(i);
  }
  return box;
}

void TextBoxField::Set(const TextBox& box) {
  for (size_t i = 0; i < kTextBoxPoints; ++i) {
    record_.Put<int32_t>(xOffset_ + 4 * i, box.x[i]);
    record_.Put<int32_t>(yOffset_ + 4 * i, box.y[i]);
  }
}

}  // namespace kv
