#pragma once
// Shared libraries of the installation, loaded by absolute path from the
// program's folder, never by a bare name that the loader would search for.

#include <memory>
#include <string>
#include <string_view>

namespace kv {

// The program's folder, with a trailing slash.
std::string ProgramDirectory();
// Tests point the program's folder elsewhere; an empty text restores it.
void SetProgramDirectoryForTesting(std::string folder);

// The file of a library of the installation: "KavoDeb" -> "<folder>/libKavoDeb.so".
std::string ProgramLibraryPath(std::string_view libraryName);

class DynamicLibrary {
 public:
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Loads an absolute path; null with *error set when it cannot.
  static std::unique_ptr<DynamicLibrary> Open(const std::string& absolutePath, std::string* error = nullptr);
  // Loads a library of the installation from the program's folder.
  static std::unique_ptr<DynamicLibrary> OpenFromProgramFolder(std::string_view libraryName,
                                                               std::string* error = nullptr);

  // The address of an export, or null.
  void* Symbol(const char* name) const;

 private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

}  // namespace kv
