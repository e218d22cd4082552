#pragma once
// The document template of the viewer: a template that hands back an open
// document instead of opening the same file twice, and tells the tab bar
// of every document it adds.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/qt/document_template.h"

namespace kv {

class CKavoMDocTemplate : public DocumentTemplate {
 public:
  using DocumentTemplate::DocumentTemplate;

  // Adds the document, then refreshes the tabs when the tab bar is there.
  void AddDocument(std::unique_ptr<Document> document) override;

  // With the reuse flag set and a path: the first open document that names
  // the same file (NameSameFile), its window made active when makeVisible
  // and no batch runs. Otherwise the framework's opening or new document.
  Document* OpenDocumentFile(const std::string* path, bool makeVisible = true) override;

  // The first open document that names the same file as the path, or null.
  Document* FindOpenDocument(std::string_view path) const;

  uint8_t m_bReuse = 1;
};

}  // namespace kv
