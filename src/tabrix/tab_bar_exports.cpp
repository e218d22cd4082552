// The exports of the tab bar. The names begin with an underscore, which C++
// keeps for itself at file scope, so they are given as assembler labels.

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "tabrix/exports_common.h"
#include "tabrix/stat_bar.h"
#include "tabrix/tabrix_exports.h"

using kv::tabrix::TStatBar;

namespace {

// The one tab bar; Qt deletes it with its host window, so it is watched.
QPointer<TStatBar>& Bar() {
  static QPointer<TStatBar> bar;
  return bar;
}

}  // namespace

TABRIX_EXPORT int CreateTabBar(void* hostWindow, int tabChangeCommand, void* frameWindow, void* hostData,
                               void* mainWindow) __asm__("_kvwDLL034");
TABRIX_EXPORT void ResizeTabBar(int width, int height) __asm__("_kvwDLL035");
TABRIX_EXPORT void ShowField(int kind, const char* text) __asm__("_kvwDLL036");
TABRIX_EXPORT void ClearTabs() __asm__("_kvwDLL037");
TABRIX_EXPORT void AddTab(const char* caption, const char* text, const char* hint) __asm__("_kvwDLL038");
TABRIX_EXPORT int SelectedTab() __asm__("_kvwDLL039");
TABRIX_EXPORT void UpdateSheetFormat(const void* sheetHeader) __asm__("_kvwDLL043");
TABRIX_EXPORT void DestroyTabBar(void* unused) __asm__("_kvwDLL047");
TABRIX_EXPORT void SelectTab(int index) __asm__("_kvwDLL031");
TABRIX_EXPORT void UpdateView(const void* configuration, const void* sheetHeader, int mode) __asm__("_kvwDLL030");
TABRIX_EXPORT void SetBackColor(int colour) __asm__("_kvwDLL076");
TABRIX_EXPORT void ShowPrompt(const char* prompt) __asm__("_kvwDLL069");
TABRIX_EXPORT void Unused014() __asm__("_kvwDLL014");
TABRIX_EXPORT void Unused040(int32_t, int32_t, int32_t, int32_t) __asm__("_kvwDLL040");
TABRIX_EXPORT void* Unused045(void* p) __asm__("_kvwDLL045");

int CreateTabBar(void* hostWindow, int tabChangeCommand, void*, void*, void*) {
  // The help file "KavoWin.Hlp" and the application's window are the VCL
  // application's; Qt has neither, and nothing here reads them back.
  delete Bar().data();
  Bar() = nullptr;
  if (!QCoreApplication::instance()) return 0;
  auto* bar = new TStatBar(static_cast<QWidget*>(hostWindow), tabChangeCommand);
  Bar() = bar;
  bar->show();
  return 1;
}

void ResizeTabBar(int width, int height) {
  if (TStatBar* bar = Bar()) {
    bar->resize(width, bar->height());
    bar->resize(bar->width(), height);
  }
}

void ShowField(int kind, const char* text) {
  TStatBar* bar = Bar();
  if (!bar) return;
  if (kind == kv::tabrix::kFieldCoordinates) {
    bar->SetCoordinateText(text);
  } else if (kind == kv::tabrix::kFieldSheetFormat) {
    bar->UpdateView(nullptr, text, -1);
  }
}

void ClearTabs() {
  if (TStatBar* bar = Bar()) bar->ClearTabs();
}

void AddTab(const char* caption, const char* text, const char* hint) {
  if (TStatBar* bar = Bar()) bar->AddTab(caption, text, hint);
}

int SelectedTab() {
  TStatBar* bar = Bar();
  return bar ? bar->SelectedTab() : 0;
}

void UpdateSheetFormat(const void* sheetHeader) {
  if (TStatBar* bar = Bar()) bar->UpdateView(nullptr, sheetHeader, -1);
}

void DestroyTabBar(void*) {
  delete Bar().data();
  Bar() = nullptr;
}

void SelectTab(int index) {
  if (TStatBar* bar = Bar()) bar->SelectTab(index);
}

void UpdateView(const void* configuration, const void* sheetHeader, int mode) {
  if (TStatBar* bar = Bar()) bar->UpdateView(configuration, sheetHeader, mode);
}

void SetBackColor(int) {}
void ShowPrompt(const char*) {}
void Unused014() {}
void Unused040(int32_t, int32_t, int32_t, int32_t) {}
void* Unused045(void* p) { return p; }
