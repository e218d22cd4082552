#include "data/sheet/tab_bar_port.h"

namespace kv {

TabBarPort* g_pTabDlg = nullptr;

}  // namespace kv
