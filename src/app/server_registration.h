#pragma once
// The sheet server's registration: the fixed class identifier and the names
// that the sheet template's text gives it ("Kavo.Doc", "Kavo Document", the
// ".sch" type), written anew into the profile at every start.

#include <string>
#include <string_view>

namespace kv {

class DocumentTemplate;
class Profile;

// The sheet server's class identifier; it never changes.
inline constexpr char kSheetServerClassId[] = "{6E3B1A52-9C4D-4F27-B8E0-2A5D7C91F043}";
// The profile's section of the registration is this prefix and the program identifier.
inline constexpr char kRegistrationSection[] = "Registration/";

class OleTemplateServer {
 public:
  // Binds the template's names to the class identifier; one program serves
  // every object unless multiInstance.
  void ConnectTemplate(std::string_view classId, const DocumentTemplate& sheets, bool multiInstance);

  // Writes the entries: "ClassId", "Name", "Extension", "FilterName",
  // "Program" (the program's own path) and "MultiInstance", under
  // "Registration/<program identifier>". Nothing before ConnectTemplate.
  void UpdateRegistry(Profile& profile, std::string_view programPath) const;

  bool connected() const { return !programId_.empty(); }
  const std::string& programId() const { return programId_; }

 private:
  std::string classId_;
  std::string programId_;
  std::string name_;
  std::string extension_;
  std::string filterName_;
  bool multiInstance_ = false;
};

}  // namespace kv
