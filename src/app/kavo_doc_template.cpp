#include "app/kavo_doc_template.h"

#include "data/project/batch_state.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/document.h"
#include "platform/core/same_file.h"

namespace kv {

void CKavoMDocTemplate::AddDocument(std::unique_ptr<Document> document) {
  DocumentTemplate::AddDocument(std::move(document));
  if (g_pTabDlg) g_pTabDlg->RefreshTabs();
}

Document* CKavoMDocTemplate::FindOpenDocument(std::string_view path) const {
  for (Document* document : Documents()) {
    const std::string& open = document->GetPathName();
    if (!open.empty() && NameSameFile(open, path)) return document;
  }
  return nullptr;
}

Document* CKavoMDocTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
  if (m_bReuse && path) {
    if (Document* open = FindOpenDocument(*path)) {
      if (makeVisible && g_batchMode != 1) ActivateFirstView(*open);
      return open;
    }
  }
  return DocumentTemplate::OpenDocumentFile(path, makeVisible);
}

}  // namespace kv
