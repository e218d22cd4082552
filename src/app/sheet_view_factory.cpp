#include "app/sheet_view_factory.h"

#include "platform/qt/scroll_view.h"

namespace kv {

namespace {

// Stands for the sheet view until it is part of the build: an empty white
// window (the framework erases it) on the sheet document.
class SheetViewPlaceholder final : public ScrollView {};

}  // namespace

ScrollView* CreateSheetView() { return new SheetViewPlaceholder; }

}  // namespace kv
