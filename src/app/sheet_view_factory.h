#pragma once
// The one place that makes the view of a sheet window.

namespace kv {

class ScrollView;

// A new view for a sheet window, owned by the window it is put in.
ScrollView* CreateSheetView();

}  // namespace kv
