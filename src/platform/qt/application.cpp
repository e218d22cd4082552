/*
 * Runs the program from start to exit and routes its application-wide commands. The constructor
 * publishes the object for Instance and registers the handlers; Run then brackets the Qt event
 * loop with InitInstance and ExitInstance. Files are opened through OpenDocumentFile, which
 * prefers a document already open, and paths reported through the recent-file hook end up in the
 * list that the menu commands index. The order of taking down matters: main window, settings,
 * templates, then Qt's pending deletions, while the QApplication still exists.
 */
#include "platform/qt/application.h"

#include <QApplication>
#include <algorithm>

#include "platform/core/command_ids.h"
#include "platform/core/document.h"
#include "platform/core/recent_files.h"
#include "platform/core/same_file.h"
#include "platform/core/strings.h"
#include "platform/qt/current_printer.h"
#include "platform/qt/document_template.h"
#include "platform/qt/main_frame_window.h"
#include "platform/qt/print_setup_dialog.h"
#include "platform/qt/qt_prompter.h"

namespace kv {

namespace {

// Not owned. The destructor clears it only if it still points to the object being destroyed, so a
// newer application stays registered.
Application* g_application = nullptr;

}  // namespace

Application* Application::Instance() { return g_application; }

Application::Application(QString organization, QString name)
    : organization_(std::move(organization)),
      name_(std::move(name)),
      recentFiles_(std::make_unique<RecentFileList>()) {
  g_application = this;
  // The hook captures `this`, so the destructor has to remove it. It calls the virtual method, so
  // an override can filter paths.
  SetRecentFileHook([this](std::string_view path) { AddToRecentFileList(path); });
  constexpr uint32_t kLastRecent = ID_FILE_RECENT_FIRST + static_cast<uint32_t>(kMaxRecentFiles) - 1;
  HandleCommandRange(ID_FILE_RECENT_FIRST, kLastRecent,
                     [this](uint32_t id) { OpenRecentFile(id - ID_FILE_RECENT_FIRST); });
  // Identifiers map to entries by their distance from the first: with three entries,
  // ID_FILE_RECENT_FIRST + 2 is enabled and + 3 is not.
  HandleUpdateRange(ID_FILE_RECENT_FIRST, kLastRecent, [this](CommandUi& ui) {
    ui.Enable(ui.id() - ID_FILE_RECENT_FIRST < recentFiles_->Entries().size());
  });
  HandleCommand(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
  HandleCommand(ID_APP_EXIT, [this] {
    if (MainFrameWindow* main = MainFrame()) main->close();
  });
}

void Application::OnFilePrintSetup() {
  PrintSetupDialog dialog(MainFrame());
  dialog.exec();
}

Application::~Application() {
  SetRecentFileHook({});
  templates_.clear();
  if (g_application == this) g_application = nullptr;
}

int Application::Run(int& argc, char** argv) {
  QApplication qt(argc, argv);
  QtPrompter prompter(RunAttendance());
  prompter.Install();
  if (InitInstance()) QApplication::exec();
  // Gone already after a normal close; left over when start-up failed.
  delete MainFrame();
  const int code = ExitInstance();
  templates_.clear();
  // The event loop has ended, so objects given to deleteLater, such as closed child frames, are
  // deleted here, before `qt` goes out of scope.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}

int Application::ExitInstance() {
  SaveStdProfileSettings();
  return 0;
}

DocumentTemplate* Application::AddDocTemplate(std::unique_ptr<DocumentTemplate> documentTemplate) {
  templates_.push_back(std::move(documentTemplate));
  return templates_.back().get();
}

std::vector<DocumentTemplate*> Application::Templates() const {
  std::vector<DocumentTemplate*> out;
  for (const auto& each : templates_) out.push_back(each.get());
  return out;
}

Document* Application::OpenDocumentFile(std::string_view path) {
  for (const auto& each : templates_) {
    for (Document* document : each->Documents()) {
      // A document without a path has no file yet and cannot match.
      if (!document->GetPathName().empty() && NameSameFile(document->GetPathName(), path)) {
        DocumentTemplate::ActivateFirstView(*document);
        return document;
      }
    }
  }
  if (templates_.empty()) return nullptr;
  const std::string owned(path);
  return templates_.front()->OpenDocumentFile(&owned, true);
}

bool Application::SaveAllModified() {
  for (const auto& each : templates_) {
    // Stops at the first refusal; documents saved before it stay saved.
    if (!each->SaveAllModified()) return false;
  }
  return true;
}

void Application::CloseAllDocuments() {
  for (const auto& each : templates_) each->CloseAllDocuments();
}

MainFrameWindow* Application::MainFrame() const { return MainFrameWindow::Instance(); }

// ---- Profile ----

void Application::SetProfile(std::unique_ptr<Profile> profile) { profile_ = std::move(profile); }

// Created on first use, so a profile set before that keeps the default one from being made.
Profile& Application::GetProfile() {
  if (!profile_) profile_ = std::make_unique<Profile>(organization_, name_);
  return *profile_;
}

int32_t Application::GetProfileInt(std::string_view section, std::string_view key, int32_t fallback) {
  return GetProfile().GetInt(section, key, fallback);
}

std::string Application::GetProfileString(std::string_view section, std::string_view key, std::string_view fallback) {
  return GetProfile().GetString(section, key, fallback);
}

void Application::WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  GetProfile().WriteString(section, key, value);
}

void Application::LoadStdProfileSettings(size_t recentFiles) {
  // The cap keeps each entry within the command range registered in the constructor.
  recentFiles_ = std::make_unique<RecentFileList>(std::min<size_t>(recentFiles, kMaxRecentFiles));
  recentFiles_->ReadList(GetProfile());
}

void Application::SaveStdProfileSettings() {
  recentFiles_->WriteList(GetProfile());
  GetProfile().Sync();
}

void Application::AddToRecentFileList(std::string_view path) { recentFiles_->Add(path); }

void Application::OpenRecentFile(size_t index) {
  if (index >= recentFiles_->Entries().size()) return;
  // A copy, because opening may reorder the list and a reference could then name another entry.
  const std::string path = recentFiles_->Entries()[index];
  if (OpenDocumentFile(path)) return;
  // The entry may have moved while the file failed to open.
  const auto& entries = recentFiles_->Entries();
  // Searches by path, not by the old index, and leaves the loop at once because Remove changes the
  // list being walked.
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i] == path) {
      recentFiles_->Remove(i);
      break;
    }
  }
}

}  // namespace kv
