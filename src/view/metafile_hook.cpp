#include "view/metafile_hook.h"

namespace kv {

namespace {
MetafilePlayer g_metafilePlayer = nullptr;
}  // namespace

void SetMetafilePlayer(MetafilePlayer player) { g_metafilePlayer = player; }

MetafilePlayer CurrentMetafilePlayer() { return g_metafilePlayer; }

}  // namespace kv
