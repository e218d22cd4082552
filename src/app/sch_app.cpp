#include "app/sch_app.h"

#include <QApplication>
#include <QPalette>
#include <QPrinter>
#include <cstdio>
#include <cstring>

#include "app/batch_run.h"
#include "app/child_frame.h"
#include "app/command_line.h"
#include "app/display_fonts.h"
#include "app/kavo_doc_template.h"
#include "app/language_resources.h"
#include "app/main_frame.h"
#include "app/prg_frame.h"
#include "app/project_view.h"
#include "app/sheet_view_factory.h"
#include "app/trace_log.h"
#include "data/config/config_files.h"
#include "data/config/config_tables.h"
#include "data/import/old_text_font.h"
#include "data/library/library_store.h"
#include "data/project/batch_state.h"
#include "data/project/project.h"
#include "data/project/project_file.h"
#include "data/sheet/sheet_creation.h"
#include "data/sheet/sheet_document.h"
#include "data/sheet/tab_bar_port.h"
#include "platform/core/command_ids.h"
#include "platform/core/error_box.h"
#include "platform/core/full_path.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/core/strings.h"
#include "platform/core/trace.h"
#include "platform/core/window_codes.h"
#include "platform/qt/child_frame_window.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/resource_image.h"
#include "view/print/batch_print_hook.h"

namespace kv {

int32_t g_maximize = 1;

namespace {

CSchApp* g_theApp = nullptr;

// Recent files kept by the profile.
constexpr size_t kRecentFileCount = 4;
// The dialogs' background, with black text.
constexpr QRgb kDialogBackground = qRgb(192, 192, 192);
// The configuration's printer orientation and the printer's.
constexpr int16_t kPortrait = 1;
constexpr int16_t kLandscape = 2;

template <class Fn>
Fn LogoExport(const DynamicLibrary& library, const char* name) {
  return reinterpret_cast<Fn>(library.Symbol(name));
}

// Appends an entry to a block of `count` entries; false when the block
// cannot grow or the count is full. Growing one entry at a time is not traced.
bool AppendEntry(MemBlock& block, int16_t& count, const uint8_t* entry, uint32_t entryBytes) {
  if (count == INT16_MAX) return false;
  const uint64_t used = static_cast<uint64_t>(count) * entryBytes;
  if (!block.Resize(static_cast<uint32_t>(used + entryBytes))) return false;
  std::memcpy(block.Lock() + used, entry, entryBytes);
  block.Unlock();
  ++count;
  return true;
}

// The font of converted old texts is the display's first font of its family,
// once the main window exists.
bool ConvertFontFromDisplay(const char* face, LogFont& font) {
  CSchApp* app = CSchApp::Instance();
  if (!app || !app->MainFrame()) return false;
  app->GetFontByName(face, font);
  return true;
}

}  // namespace

CSchApp* CSchApp::Instance() { return g_theApp; }

CSchApp::CSchApp() : Application(QString::fromLatin1(kProfileOrganization), QString::fromLatin1(kProfileApplication)) {
  g_theApp = this;
  SetProjectNavigator(this);
  // A print request for more than the current sheet becomes a batch run.
  SetBatchRunner([](int operation, int, int range) {
    CSchApp* app = CSchApp::Instance();
    return app ? app->ProcessProject(operation, range) : BatchOutcome{};
  });
  SetSheetViewPrinter(&PrintThroughSheetView);
  g_pTabDlg = nullptr;
  g_batchMode = 0;
  g_printDirect = 0;
  g_currentSheet = -1;
  g_currentLibrary = -1;
  std::memset(&g_printSettings, 0, sizeof g_printSettings);
  g_printSettings.fitToPage = 1;
  g_printSettings.scale = 1.0;
  g_sheetCreation.m_nFlAdd = kSheetCreatePlain;
  HandleCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
  HandleNavigationCommands();
}

CSchApp::~CSchApp() {
  SetErrorBox(nullptr);
  if (CurrentProjectNavigator() == this) SetProjectNavigator(nullptr);
  if (g_theApp == this) {
    g_theApp = nullptr;
    SetBatchRunner(nullptr);
    SetSheetViewPrinter(nullptr);
  }
}

// ---- Start-up ----

bool CSchApp::InitInstance() {
  // Platform OLE has no counterpart here: nothing to initialise.
  BindTraceLog();
  BindLanguageResources();
  SetErrorBox(&CSchApp::ErrorBox);
  if (!BindLogoLibrary()) return false;
  // Three-dimensional controls and the check for an old Windows have no
  // meaning here.
  if (!LoadFonts()) return false;
  if (!AllocProjectWorkBlocks()) {
    ErrorBox(IDS_OUT_OF_MEMORY);
    return false;
  }
  m_hToolCursor = LoadResourceCursor(IDCUR_TOOL);
  m_hArrowCursor = LoadStandardCursor(StandardCursor::Arrow);
  m_hIBeamCursor = LoadStandardCursor(StandardCursor::IBeam);
  m_hCurrentCursor = m_hArrowCursor;

  QPalette dialogs = QApplication::palette();
  dialogs.setColor(QPalette::Window, QColor(kDialogBackground));
  dialogs.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(dialogs, "QDialog");
  LoadStdProfileSettings(kRecentFileCount);

  CreateTemplates();
  SetConvertFontLookup(&ConvertFontFromDisplay);
  if (!CreateMainFrame()) return false;

  g_config.Clear();
  ReloadConfiguration();
  m_server.UpdateRegistry(GetProfile(), ProgramDirectory() + kProfileApplication);

  m_pProjectTemplate->m_bReuse = 0;
  m_pProjectTemplate->OpenDocumentFile(nullptr);
  ShowMainWindow();
  DeleteLogo();
  const bool run = ProcessCommandLine();
  Trace("System: Win32");
  return run;
}

bool CSchApp::BindLogoLibrary() {
  m_bLogoShown = 0;
  m_hLogoLib = DynamicLibrary::OpenFromProgramFolder(kLogoLibraryName);
  if (!m_hLogoLib) {
    ShowMessage(kStartupFailed);
    return false;
  }
  m_pfnDisplayLogo = LogoExport<DisplayLogoFn>(*m_hLogoLib, kDisplayLogoExport);
  m_pfnDeleteLogo = LogoExport<DeleteLogoFn>(*m_hLogoLib, kDeleteLogoExport);
  m_logoWidgets.Forget();
  if (m_pfnDisplayLogo) m_logoWidgets.Watch([this] { m_pfnDisplayLogo(0); });
  m_bLogoShown = 1;
  return true;
}

bool CSchApp::LoadFonts() {
  Trace("Load Fonts");
  m_hFontList = AllocGlobalMem(1);
  m_nFontCount = 0;
  if (!m_hFontList) return false;
  // Every family the font database knows is there to enumerate; a system
  // without fonts gives an empty list and the program starts all the same.
  for (const std::string& family : DisplayFontFamilies()) {
    uint8_t entry[kFontListEntryBytes] = {};
    CopyStringLimited(reinterpret_cast<char*>(entry), family.c_str(), static_cast<int>(kFaceNameBytes));
    if (!AppendEntry(*m_hFontList, m_nFontCount, entry, kFontListEntryBytes)) break;
  }
  Trace("End Load Fonts");
  return true;
}

void CSchApp::CreateTemplates() {
  auto sheets = std::make_unique<CKavoMDocTemplate>(
      IDR_SHEET, [] { return std::make_unique<CSchDoc>(); }, [] { return new CChildFrame; },
      [] { return CreateSheetView(); });
  // The container and server menus (6, 5 and 4) serve objects active in
  // place, which never happens here: no object server is ever started.
  m_pSheetTemplate = static_cast<CKavoMDocTemplate*>(AddDocTemplate(std::move(sheets)));
  m_server.ConnectTemplate(kSheetServerClassId, *m_pSheetTemplate, false);

  auto projects = std::make_unique<CKavoMDocTemplate>(
      IDR_PROJECT, [] { return std::make_unique<CProDoc>(); }, [] { return new CPrgFrame; },
      [] { return new CProView; });
  m_pProjectTemplate = static_cast<CKavoMDocTemplate*>(AddDocTemplate(std::move(projects)));
  // Class factories have nothing to register with: the registration entries
  // are written once the configuration is read.
}

bool CSchApp::CreateMainFrame() {
  auto* frame = new CMainFrame;
  if (!frame->LoadFrame(IDR_MAINFRAME)) {
    delete frame;
    return false;
  }
  m_pMainFrame = frame;
  return true;
}

void CSchApp::ShowMainWindow() {
  // The program is started without a show command of its own: normal.
  m_pMainFrame->ShowWindow(g_maximize != 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  m_pMainFrame->MDIMaximize(m_pMainFrame->MDIGetActive());
  m_pMainFrame->update();
}

void CSchApp::DeleteLogo() {
  if (!m_bLogoShown) return;
  if (m_pfnDeleteLogo) m_pfnDeleteLogo();
  m_pfnDisplayLogo = nullptr;
  m_pfnDeleteLogo = nullptr;
  m_bLogoShown = 0;
  // A logo that outlives its deletion keeps the library loaded for good.
  if (m_logoWidgets.AnyAlive()) KeepLoadedForGood(std::move(m_hLogoLib));
  m_hLogoLib.reset();
  m_logoWidgets.Forget();
}

// ---- The command line ----

bool CSchApp::ProcessCommandLine() {
  const CommandLine line = ParseCommandLine(m_arguments);
  if (!line.hasProject) return true;
  const bool loaded = OpenProjectFromCommandLine(line.projectPath);
  if (!line.print) return true;
  g_printSettings.fitToPage = 1;
  g_printDirect = 1;
  const BatchOutcome outcome = ProcessProject(kBatchOperationPrint, kRangeWholeProject);
  g_batchMode = 1;
  ReportPrintRun(outcome, loaded, line.projectPath);
  return false;
}

void CSchApp::ReportPrintRun(const BatchOutcome& outcome, bool projectLoaded, const std::string& projectPath) {
  m_bPrintRunFinished = 1;
  // Nobody watches this run: the file it wrote goes to standard output, what
  // it could not print to standard error.
  if (!outcome.pdfFile.empty()) std::printf("%s\n", outcome.pdfFile.c_str());
  std::fflush(stdout);
  std::vector<std::string> lines = DescribeShortfall(outcome);
  if (!projectLoaded) lines = {"Nothing printed: the project " + projectPath + " could not be read."};
  for (const std::string& text : lines) std::fprintf(stderr, "%s\n", text.c_str());
  m_bPrintRunIncomplete = lines.empty() ? 0 : 1;
}

Attendance CSchApp::RunAttendance() const {
  const CommandLine line = ParseCommandLine(m_arguments);
  return line.print && line.hasProject ? Attendance::Unattended : Attendance::Attended;
}

bool CSchApp::OpenProjectFromCommandLine(const std::string& path) {
  CloseProject(1);
  const PathParts parts = SplitPath(path);
  // A folder that its record cannot hold is refused rather than cut.
  if (parts.drive.size() >= sizeof(FolderRecord::drive) || parts.directory.size() >= sizeof(FolderRecord::directory)) {
    ErrorBox(IDS_PROJECT_NOT_SET);
    return false;
  }
  FolderRecord project = g_config.folder(kFolderProject);
  CopyStringLimited(project.drive, parts.drive.c_str());
  CopyStringLimited(project.directory, parts.directory.c_str());
  g_config.setFolder(kFolderProject, project);
  g_config.setFolder(kFolderSheets, project);
  g_config.setFolder(kFolderLibrary, project);
  ReloadConfiguration();
  g_projectName = parts.name + parts.extension;
  const bool loaded = LoadProjectFile() != 0;
  // A project received from someone else starts nothing when it opens: its
  // first sheet is opened, a document entry only when the user opens it.
  g_currentSheet = FirstSheetOfCurrentGroup();
  if (const CKavoDrw* first = CurrentEntry(); first && IsDocumentEntry(*first)) {
    Trace("Document Not Started:", first->name);
    return loaded;
  }
  GetSheet(0, 0);
  return loaded;
}

// ---- Configuration ----

void CSchApp::ReadUserConfig() {
  g_maximize = GetProfileInt("Settings", "Maximize", 1);
  ResetConfigDefaults();
  Trace("Read User Config");
  LoadUserAndConfig(0);
}

void CSchApp::ReloadConfiguration() {
  const FolderRecord project = g_config.folder(kFolderProject);
  ReadUserConfig();
  g_config.setFolder(kFolderProject, project);
  g_config.setFolder(kFolderLibrary, project);
  g_config.setFolder(kFolderSheets, project);
  LoadPrintOrientation();
  ResetProject();
  if (m_bProjectView && m_pProjectView) m_pProjectView->RefreshProject();
  Trace("Load Libraries");
  LoadLibraries();
  ReadLinesAndColorsFile();
  // The tab bar's library tables have no visible effect; its tabs follow.
  if (g_pTabDlg) g_pTabDlg->RefreshTabs();
}

void CSchApp::CloseProject(int closeDocuments) {
  if (m_bProjectView && m_pProjectView) m_pProjectView->StoreCheckStates();
  if (closeDocuments == 1) OnCloseProject();
  ReleaseLibraries();
  SavePrintOrientation();
}

// There is always a current printer, a PDF file when CUPS offers none.
void CSchApp::LoadPrintOrientation() {
  const int16_t orientation = g_config.printerOrientation() == 0 ? kLandscape : g_config.printerOrientation();
  CurrentPrinter().setPageOrientation(orientation == kPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void CSchApp::SavePrintOrientation() {
  const bool portrait = CurrentPrinter().pageLayout().orientation() == QPageLayout::Portrait;
  g_config.setPrinterOrientation(portrait ? kPortrait : kLandscape);
}

// ---- Shut-down ----

int CSchApp::ExitInstance() {
  CloseProject(0);
  FreeProjectBlocks();
  m_hFontList.reset();
  m_nFontCount = 0;
  m_hFontTemp.reset();
  m_nFontTempCount = 0;
  ReleaseTraceLog();
  const int code = Application::ExitInstance();
  if (RunAttendance() == Attendance::Unattended && !m_bPrintRunFinished) {
    std::fprintf(stderr, "Nothing printed: the program did not start.\n");
    return kExitPrintIncomplete;
  }
  return m_bPrintRunIncomplete ? kExitPrintIncomplete : code;
}

// ---- Services ----

PromptAnswer CSchApp::ErrorBox(uint32_t stringId) {
  if (CSchApp* app = Instance()) app->DeleteLogo();
  return Prompt(LoadResourceString(stringId), PromptButtons::Ok, PromptIcon::Exclamation);
}

void CSchApp::OnAppAbout() {
  std::unique_ptr<DynamicLibrary> library = DynamicLibrary::OpenFromProgramFolder(kLogoLibraryName);
  if (!library) return;
  const auto about = LogoExport<AboutBoxFn>(*library, kAboutBoxExport);
  if (!about) return;
  int first = 0;
  int second = 0;
  LibraryWidgets made;
  made.Watch([&] { about(static_cast<QWidget*>(MainFrame()), 0, 0, &first, &second, kAboutVersion); });
  if (made.AnyAlive()) KeepLoadedForGood(std::move(library));
}

void CSchApp::GetFontByName(const char* faceName, LogFont& logFont) {
  m_hFontTemp = AllocGlobalMem(1);
  m_nFontTempCount = 0;
  if (!m_hFontTemp) return;
  // The font database answers for every family: the display context and
  // the enumeration cannot fail here.
  for (const LogFont& font : FamilyFonts(faceName ? faceName : "")) {
    uint8_t entry[kFontTempEntryBytes] = {};
    std::memcpy(entry, &kOutlineFontType, sizeof kOutlineFontType);
    StoreLogFont(entry + sizeof kOutlineFontType, font);
    if (!AppendEntry(*m_hFontTemp, m_nFontTempCount, entry, kFontTempEntryBytes)) break;
  }
  if (m_nFontTempCount == 0) {
    Trace("Font nC Failed");
  } else {
    LogFont first = LoadLogFont(m_hFontTemp->Lock() + sizeof kOutlineFontType);
    m_hFontTemp->Unlock();
    first.lfWidth = 0;
    first.lfEscapement = 0;
    first.lfStrikeOut = 0;
    first.lfOutPrecision = 0;
    first.lfClipPrecision = kClipLhAngles;
    first.lfQuality = kDraftQuality;
    logFont = first;
  }
  m_hFontTemp.reset();
  m_nFontTempCount = 0;
}

// ---- The project view ----

void CSchApp::RegisterProjectView(CProView* view) {
  m_bProjectView = 1;
  m_pProjectView = view;
  SetProjectObserver(view);
}

void CSchApp::UnregisterProjectView(CProView* view) {
  if (m_pProjectView != view) return;
  m_bProjectView = 0;
  m_pProjectView = nullptr;
  SetProjectObserver(nullptr);
}

}  // namespace kv
