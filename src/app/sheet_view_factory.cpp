#include "app/sheet_view_factory.h"

#include "view/window/sch_view.h"

namespace kv {

ScrollView* CreateSheetView() { return new CSchView(); }

}  // namespace kv
