// The exports of the rulers. A ruler's handle is a box that watches its
// window: Qt deletes the window with its host, and the handle stays the
// caller's to destroy.

#include <QCoreApplication>
#include <QPointer>

#include "tabrix/exports_common.h"
#include "tabrix/kv_ruller.h"

using kv::tabrix::TKVRuller;

namespace {

struct RulerHandle {
  QPointer<TKVRuller> form;
};

TKVRuller* FormOf(void* ruler) { return ruler ? static_cast<RulerHandle*>(ruler)->form.data() : nullptr; }

}  // namespace

TABRIX_EXPORT void* CreateRuler(void* hostWindow, int orientation, int thickness) __asm__("_kvwDLL012");
TABRIX_EXPORT void DestroyRuler(void* ruler) __asm__("_kvwDLL011");
TABRIX_EXPORT void SetRulerDivisions(void* ruler, int orientation, const void* sheetHeader,
                                     const char* const* labels, const int32_t* positions) __asm__("_kvwDLL010");
TABRIX_EXPORT void SetRulerView(void* ruler, int scrollX, int scrollY, int divisor) __asm__("_kvwDLL009");

void* CreateRuler(void* hostWindow, int orientation, int thickness) {
  if (!QCoreApplication::instance()) return nullptr;
  auto* form = new TKVRuller();
  form->Setup(static_cast<QWidget*>(hostWindow), orientation, thickness);
  form->show();
  return new RulerHandle{form};
}

void DestroyRuler(void* ruler) {
  if (!ruler) return;
  auto* handle = static_cast<RulerHandle*>(ruler);
  delete handle->form.data();
  delete handle;
}

void SetRulerDivisions(void* ruler, int orientation, const void* sheetHeader, const char* const* labels,
                       const int32_t* positions) {
  if (TKVRuller* form = FormOf(ruler)) form->SetDivisions(orientation, sheetHeader, labels, positions);
}

void SetRulerView(void* ruler, int scrollX, int scrollY, int divisor) {
  if (TKVRuller* form = FormOf(ruler)) form->SetView(scrollX, scrollY, divisor);
}
