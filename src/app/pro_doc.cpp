#include "app/pro_doc.h"

#include "platform/core/command_ids.h"

namespace kv {

CProDoc::CProDoc() { HandleCommand(ID_PROJECT_DOCUMENT_IDLE, [] {}); }

CProDoc::~CProDoc() = default;

}  // namespace kv
