// A start-up library for the tests that records its calls: each export
// appends "-<TAB>export<TAB>argument" to the file that COFRIN_LOG names (the
// trace library's log, so that both tell one order). Its logo is a plain
// widget; with COFRIN_KEEP_LOGO set, _DeleteLogo leaves the widget alive.

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#define KV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void Record(const char* name, const char* argument) {
  const char* path = std::getenv("COFRIN_LOG");
  if (!path || !*path) return;
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "-\t%s\t%s\n", name, argument ? argument : "");
    std::fclose(file);
  }
}

QPointer<QWidget>& Logo() {
  static QPointer<QWidget> logo;
  return logo;
}

}  // namespace

KV_EXPORT void DisplayLogo(int) __asm__("_DisplayLogo");
KV_EXPORT void DeleteLogo() __asm__("_DeleteLogo");
KV_EXPORT void AboutBox(void* parent, int, int, int* first, int* second, const char* version) __asm__("_KVAb");

void DisplayLogo(int value) {
  Record("_DisplayLogo", value == 0 ? "0" : "other");
  if (!qApp || Logo()) return;
  auto* logo = new QWidget(nullptr, Qt::SplashScreen);
  logo->resize(200, 80);
  logo->show();
  Logo() = logo;
}

void DeleteLogo() {
  Record("_DeleteLogo", nullptr);
  if (std::getenv("COFRIN_KEEP_LOGO")) return;
  delete Logo().data();
}

void AboutBox(void* parent, int, int, int* first, int* second, const char* version) {
  Record("_KVAb", version);
  Record("_KVAb parent", parent ? "window" : "none");
  if (first) *first = 1;
  if (second) *second = 2;
}
