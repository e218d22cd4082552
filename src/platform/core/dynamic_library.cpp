/*
 * Finds the folder of the running executable, builds library paths in it and ties a loader handle
 * to an object's lifetime. An object exists only for a handle that loaded, so Symbol and the
 * destructor use handle_ unchecked. Destruction closes the handle, so addresses got from Symbol
 * must not outlive the object.
 */
#include "platform/core/dynamic_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace kv {

namespace {
std::string& ProgramDirectoryOverride() {
  static std::string folder;
  return folder;
}
}  // namespace

std::string ProgramDirectory() {
  if (!ProgramDirectoryOverride().empty()) return ProgramDirectoryOverride();
  char path[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length.
  ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  // This fallback is relative, so Open refuses a library path built on it.
  if (length <= 0) return "./";
  std::string exe(path, static_cast<size_t>(length));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

void SetProgramDirectoryForTesting(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  ProgramDirectoryOverride() = std::move(folder);
}

std::string ProgramLibraryPath(std::string_view libraryName) {
  return ProgramDirectory() + "lib" + std::string(libraryName) + ".so";
}

DynamicLibrary::~DynamicLibrary() { ::dlclose(handle_); }

std::unique_ptr<DynamicLibrary> DynamicLibrary::Open(const std::string& absolutePath, std::string* error) {
  if (absolutePath.empty() || absolutePath.front() != '/') {
    if (error) *error = "not an absolute path";
    return nullptr;
  }
  // RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL keeps
  // the exports from resolving symbols of libraries loaded later.
  void* handle = ::dlopen(absolutePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (error) {
      const char* why = ::dlerror();
      *error = why ? why : "cannot load";
    }
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle));
}

std::unique_ptr<DynamicLibrary> DynamicLibrary::OpenFromProgramFolder(std::string_view libraryName,
                                                                      std::string* error) {
  return Open(ProgramLibraryPath(libraryName), error);
}

void* DynamicLibrary::Symbol(const char* name) const { return ::dlsym(handle_, name); }

}  // namespace kv
