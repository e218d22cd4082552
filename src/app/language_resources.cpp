#include "app/language_resources.h"

#include <memory>

#include "platform/core/dynamic_library.h"
#include "platform/core/resource_source.h"
#include "resources/program_resources.h"

namespace kv {

namespace {
constexpr char kLanguageLibraryName[] = "Parlox";

// Deliberately never freed: the current resource source points into it.
DynamicLibrary* g_languageLibrary = nullptr;
}  // namespace

bool BindLanguageResources() {
  UseProgramResources();
  std::unique_ptr<DynamicLibrary> library = DynamicLibrary::OpenFromProgramFolder(kLanguageLibraryName);
  if (!library) return false;
  auto exportFn = reinterpret_cast<LanguageResourceExportFn>(library->Symbol(kLanguageResourceExport));
  SetResourceSource(exportFn ? exportFn() : nullptr);
  delete g_languageLibrary;
  g_languageLibrary = library.release();
  return true;
}

bool LanguageResourcesLoaded() { return g_languageLibrary != nullptr; }

void ResetLanguageResourcesForTesting() {
  UseProgramResources();
  delete g_languageLibrary;
  g_languageLibrary = nullptr;
}

}  // namespace kv
