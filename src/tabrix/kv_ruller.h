#pragma once
// A ruler window, the form KVRuller: the columns or rows of the sheet's
// reference frame as a strip of sunken, labelled cells.

#include <QWidget>
#include <cstdint>

#include "tabrix/core/ruler_divisions.h"

namespace kv::tabrix {

class TKVRuller : public QWidget {
 public:
  TKVRuller();

  // A child of the host window at its top-left corner, as long as the screen
  // along its orientation and `thickness` across (0 gives 15).
  void Setup(QWidget* hostWindow, int32_t orientation, int32_t thickness);
  void SetDivisions(int32_t orientation, const void* sheetHeader, const char* const* labels,
                    const int32_t* positions);
  // Stores the view's origin and zoom and repaints at once.
  void SetView(int32_t scrollX, int32_t scrollY, int32_t divisor);

  const RulerDivisions& Divisions() const { return Divisions_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FormCreate();

  RulerDivisions Divisions_;
};

}  // namespace kv::tabrix
