#include "app/server_registration.h"

#include "platform/qt/document_template.h"
#include "platform/qt/profile.h"

namespace kv {

namespace {

// Substrings of a template's text: "\nSheet\nSheet\nSchematic Files (*.sch)\n.sch\nKavo.Doc\nKavo Document".
constexpr size_t kFilterNameString = 3;
constexpr size_t kExtensionString = 4;
constexpr size_t kProgramIdString = 5;
constexpr size_t kTypeNameString = 6;

}  // namespace

void OleTemplateServer::ConnectTemplate(std::string_view classId, const DocumentTemplate& sheets,
                                        bool multiInstance) {
  classId_ = std::string(classId);
  programId_ = sheets.GetDocString(kProgramIdString);
  name_ = sheets.GetDocString(kTypeNameString);
  extension_ = sheets.GetDocString(kExtensionString);
  filterName_ = sheets.GetDocString(kFilterNameString);
  multiInstance_ = multiInstance;
}

void OleTemplateServer::UpdateRegistry(Profile& profile, std::string_view programPath) const {
  if (!connected()) return;
  const std::string section = kRegistrationSection + programId_;
  profile.WriteString(section, "ClassId", classId_);
  profile.WriteString(section, "Name", name_);
  profile.WriteString(section, "Extension", extension_);
  profile.WriteString(section, "FilterName", filterName_);
  profile.WriteString(section, "Program", programPath);
  profile.WriteInt(section, "MultiInstance", multiInstance_ ? 1 : 0);
  profile.Sync();
}

}  // namespace kv
