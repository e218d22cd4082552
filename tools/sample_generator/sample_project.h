#pragma once
// The demo project built in code: a project file, a symbol library with
// several symbols and pins, sheets that place every element kind, and a
// configuration folder (the user's configuration file and the line-type and
// colour file) that points the viewer at them. Also a large sheet for the
// loading benchmark, made on request.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kvsample {

struct SampleFile {
  std::string name;  // relative to the sample folder
  std::vector<uint8_t> bytes;
};

inline constexpr const char* kSampleProjectName = "Sample.prg";
inline constexpr const char* kSampleLibraryName = "Sample.lib";
inline constexpr const char* kSampleConfigFolder = "config";

// Sheet1.sch (current version, every kind, an OLE item), Sheet2.sch (the
// previous version) and Sheet3.sch (current, without an OLE part).
std::vector<SampleFile> SampleSheets();
std::vector<uint8_t> SampleLibraryBytes();
std::vector<uint8_t> SampleProjectBytes();
// The user's configuration file and "_Lines&Colors.cfg"; the configuration
// names `sampleFolder` (a path of this machine, with its trailing slash) as
// its project, sheets and library folder and its config sub-folder as the
// directory of the line-type file, where they fit their fields.
std::vector<SampleFile> SampleConfigFiles(const std::string& sampleFolder);

// Writes every file above into the folder (made when missing).
void WriteSampleProject(const std::string& folder);

// A current-version sheet of `elements` records drawn like a dense
// schematic: rows of circuits inside the frame, each a contact and a coil
// (now and then a motor, a turned coil or a module) of the sample library
// between two rails, with their wires, junctions, wire numbers, an address
// text and now and then a terminal or a cable; a title with codes. The sheet
// is as large as its circuits need.
std::vector<uint8_t> LargeSheetBytes(size_t elements);

}  // namespace kvsample
