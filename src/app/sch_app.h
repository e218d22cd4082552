#pragma once
// The application object of the viewer, the program's one CSchApp. Its
// InitInstance brings the program up in a fixed order: the trace library,
// the language module, the start-up library with its logo, the display's
// font families, the project's work blocks, the cursors, the two document
// templates, the main frame, the configuration, the server registration,
// the project window and the command line. ReloadConfiguration runs at
// start-up and for every project opened; ExitInstance takes the program
// down again.

#include <QCursor>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_outcome.h"
#include "app/library_widgets.h"
#include "app/project_navigator.h"
#include "app/server_registration.h"
#include "data/config/config_block.h"
#include "platform/core/dynamic_library.h"
#include "platform/core/log_font.h"
#include "platform/core/mem_block.h"
#include "platform/core/print_outcome.h"
#include "platform/core/user_prompt.h"
#include "platform/qt/application.h"

namespace kv {

class CKavoMDocTemplate;
class Document;
class CMainFrame;
class CProView;
class CSchDoc;

// "Settings"/"Maximize" as the last configuration reload read it (1 until
// then); the main frame's close overwrites it in memory only.
extern int32_t g_maximize;

// The exports of the start-up library.
using DisplayLogoFn = void (*)(int);
using DeleteLogoFn = void (*)();
using AboutBoxFn = void (*)(void* mainWindow, int, int, int* first, int* second, const char* version);

inline constexpr char kLogoLibraryName[] = "Cofrin";
inline constexpr char kDisplayLogoExport[] = "_DisplayLogo";
inline constexpr char kDeleteLogoExport[] = "_DeleteLogo";
inline constexpr char kAboutBoxExport[] = "_KVAb";
inline constexpr char kAboutVersion[] = "2.20";
inline constexpr char kStartupFailed[] = "Startup Failed";
// The exit status of a "/PRINT" run that could not print every sheet.
inline constexpr int kExitPrintIncomplete = 1;

// The profile's organisation and program names.
inline constexpr char kProfileOrganization[] = "Kavo";
inline constexpr char kProfileApplication[] = "KavoView";

// An entry of the display's font list: the face name, zero-filled behind it.
inline constexpr uint32_t kFontListEntryBytes = 44;
// An entry of GetFontByName's scratch list: int16 font type, the font
// record, 72 bytes of text metrics (not read).
inline constexpr uint32_t kFontTempMetricsBytes = 72;
inline constexpr uint32_t kFontTempEntryBytes = 2 + kLogFontBytes + kFontTempMetricsBytes;
inline constexpr int16_t kOutlineFontType = 4;

class CSchApp : public Application, public ProjectNavigator {
 public:
  CSchApp();
  ~CSchApp() override;

  // The program's one application object (theApp) while it exists.
  static CSchApp* Instance();

  // The arguments after the program's name, as main received them.
  void SetCommandLine(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }

  // ---- Start-up and shut-down.

  bool InitInstance() override;
  int ExitInstance() override;
  // A "/PRINT" run of a project is watched by nobody.
  Attendance RunAttendance() const override;

  // The display's font families into m_hFontList; false when the list
  // cannot be made. A system without fonts gives an empty list.
  bool LoadFonts();

  // ---- Configuration and project.

  void ReloadConfiguration();
  void CloseProject(int closeDocuments);
  void ReadUserConfig();
  void LoadPrintOrientation();
  void SavePrintOrientation();

  // ---- Navigation (the sheets of the project, other documents, the file
  // and project dialogs).

  // Opens the entry that g_currentGroup and g_currentSheet name: a sheet
  // probed first, another document through its program or the desktop. A
  // first argument other than 0 returns at once.
  void GetSheet(int skip, int quiet) override;
  // -1 when the file does not open (message shown), else 2, 3, 5 or 7 for
  // those versions and 1 for every other.
  static int CheckSheet(const std::string& path);
  // Opens or prints an entry that is not a sheet; nothing is reported.
  void OpenProjectDocument(int group, int entry, int print);
  void OnNextSheet();
  void OnPreviousSheet();
  void OnFileOpen();
  void OnFileNew();
  void OnOpenProject();
  // Closes the project's sheets (each asked whether to save) and resets the
  // project; a cancelled question keeps the rest.
  void OnCloseProject();
  // ---- Batch runs.

  // One run of the operation (11 prints) over a range of the project: 1 the
  // checked entries of every group, 2 every entry of the current group, 3
  // every entry of the project. The sheets with a path are closed first;
  // each sheet of the range is opened, processed and closed; the current
  // entry is opened again at the end. What became of each entry, and the
  // PDF file the run wrote when it printed to one.
  BatchOutcome ProcessProject(int operation, int range);
  // Every sheet with a path loses its modified flag and, with close 1, is
  // closed. Nothing is written.
  void SaveAll(int close);
  // The operation on one open sheet (11: printed through its first view,
  // not printed when its element list cannot be locked).
  PrintOutcome ProcessDocument(CSchDoc& document, int operation);

  // ---- Services.

  // The error box of every layer: takes the logo down first while it is
  // shown, then shows the string with the exclamation icon.
  static PromptAnswer ErrorBox(uint32_t stringId);
  // Command 57664: the start-up library's about box.
  void OnAppAbout();
  // The first font of a family on the display, with width, escapement and
  // strike-out 0, output precision 0, clip precision 16 and quality 1; on
  // any failure logFont keeps what the caller put there.
  void GetFontByName(const char* faceName, LogFont& logFont);

  // ---- The project view registers itself while it exists.

  void RegisterProjectView(CProView* view) override;
  void UnregisterProjectView(CProView* view) override;

  // ---- Fields, in the order the application declares them.

  CKavoMDocTemplate* m_pSheetTemplate = nullptr;
  CKavoMDocTemplate* m_pProjectTemplate = nullptr;
  int32_t m_bProjectView = 0;
  CProView* m_pProjectView = nullptr;
  std::unique_ptr<DynamicLibrary> m_hLogoLib;
  DisplayLogoFn m_pfnDisplayLogo = nullptr;
  DeleteLogoFn m_pfnDeleteLogo = nullptr;
  CMainFrame* m_pMainFrame = nullptr;
  QCursor m_hToolCursor;
  QCursor m_hArrowCursor;
  QCursor m_hCurrentCursor;
  QCursor m_hIBeamCursor;
  int32_t m_bLogoShown = 0;
  // The text conversion's font (the converters of old files fill it once
  // the main window exists).
  int32_t m_bConvertFontReady = 0;
  LogFont m_lfConvertFont{};
  MemHandle m_hFontList;
  int16_t m_nFontCount = 0;
  MemHandle m_hFontTemp;
  int16_t m_nFontTempCount = 0;
  OleTemplateServer m_server;
  // A "/PRINT" run that did not print everything, or did not run at all,
  // ends with kExitPrintIncomplete.
  int32_t m_bPrintRunFinished = 0;
  int32_t m_bPrintRunIncomplete = 0;

 private:
  // Steps of InitInstance.
  bool BindLogoLibrary();
  void CreateTemplates();
  bool CreateMainFrame();
  void ShowMainWindow();
  // False when the program is to end after start-up (a "/PRINT" run).
  bool ProcessCommandLine();
  // The project sequence of the command line and the project dialog: the
  // project loaded and its current group's first sheet opened. False when
  // the project file was not taken.
  bool OpenProjectFromCommandLine(const std::string& path);
  // Says on standard error what the "/PRINT" run did not print; the exit
  // status follows.
  void ReportPrintRun(const BatchOutcome& outcome, bool projectLoaded, const std::string& projectPath);
  void HandleNavigationCommands();
  // A new sheet document made in the creation mode, which is 0 again after.
  Document* NewSheetInMode(int32_t mode);
  // The document gets the probed path and its title from the project entry.
  void NameAfterEntry(Document* document);

  // Takes the logo down and releases the library (kept while a widget it
  // made lives).
  void DeleteLogo();

  std::vector<std::string> m_arguments;
  LibraryWidgets m_logoWidgets;
};

}  // namespace kv
