#pragma once
// The application: the program's one object that outlives every window. It
// owns the document templates, the profile and the recent-file list,
// installs the message-box prompter, runs the event loop between
// InitInstance and ExitInstance, and is the last target of every command.
// It handles the recent-file commands (ID_FILE_RECENT_FIRST + n) and Exit
// (ID_APP_EXIT).

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/command_target.h"
#include "platform/qt/profile.h"
#include "platform/core/user_prompt.h"
#include "platform/qt/recent_file_list.h"

namespace kv {

class Document;
class DocumentTemplate;
class MainFrameWindow;

class Application : public CommandTarget {
 public:
  // The organisation and program names of the user's profile.
  Application(QString organization, QString name);
  ~Application() override;

  // The application while one exists.
  static Application* Instance();

  // Makes the Qt application, installs the prompter for the run's
  // attendance, then InitInstance; the event loop runs only when that
  // returns true. The result of ExitInstance.
  int Run(int& argc, char** argv);
  // Whether someone watches this run; decided once, before start-up.
  virtual Attendance RunAttendance() const { return Attendance::Attended; }
  // Brings the program up; false ends it.
  virtual bool InitInstance() { return true; }
  // Takes it down: writes the recent-file list. The process's exit code.
  virtual int ExitInstance();

  // ---- Templates and documents.

  DocumentTemplate* AddDocTemplate(std::unique_ptr<DocumentTemplate> documentTemplate);
  std::vector<DocumentTemplate*> Templates() const;
  // The open document of the same file (NameSameFile) has its window
  // activated; otherwise the first template opens the file. Null on failure.
  virtual Document* OpenDocumentFile(std::string_view path);
  bool SaveAllModified();
  void CloseAllDocuments();

  MainFrameWindow* MainFrame() const;

  // Command ID_FILE_PRINT_SETUP: the printer set-up, whose choice later
  // print jobs use without a dialog (print_setup_dialog.h).
  void OnFilePrintSetup();

  // ---- Profile and recent files.

  // Replaces the profile (tests point it at a file of their own).
  void SetProfile(std::unique_ptr<Profile> profile);
  Profile& GetProfile();
  int32_t GetProfileInt(std::string_view section, std::string_view key, int32_t fallback);
  std::string GetProfileString(std::string_view section, std::string_view key, std::string_view fallback = {});
  void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

  // Reads the recent-file list of that many entries from the profile.
  void LoadStdProfileSettings(size_t recentFiles = RecentFileList::kDefaultSize);
  void SaveStdProfileSettings();
  RecentFileList& RecentFiles() { return *recentFiles_; }
  // Every path that a document is given with "add to recent" comes here; an
  // override may refuse some.
  virtual void AddToRecentFileList(std::string_view path);

 private:
  void OpenRecentFile(size_t index);

  QString organization_;
  QString name_;
  std::vector<std::unique_ptr<DocumentTemplate>> templates_;
  std::unique_ptr<Profile> profile_;
  std::unique_ptr<RecentFileList> recentFiles_;
};

}  // namespace kv
