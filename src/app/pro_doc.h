#pragma once
// The project document: it holds nothing; the project is global data. Its
// title is the project's name.

#include "platform/core/document.h"

namespace kv {

class CProDoc : public Document {
 public:
  // Command 32850 is handled and does nothing.
  CProDoc();
  ~CProDoc() override;
};

}  // namespace kv
