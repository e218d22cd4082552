#pragma once
// What sheetdump shows of a file: its kind and version as the probe sees
// them, and what the data layer loaded from it, with every message and
// question raised on the way (questions answered Yes).

#include <cstdint>
#include <string>
#include <vector>

namespace kvtools {

struct DumpedElement {
  uint64_t offset = 0;  // from the start of the element list
  int kind = 0;         // low byte of the kind word
  int64_t length = 0;
  int layer = 0;
  bool deleted = false;
};

struct DumpedEntry {
  std::string name, description, number;
  int64_t type = 0;
};

struct DumpedGroup {
  std::string name;
  std::vector<DumpedEntry> entries;
};

struct FileDump {
  std::string type = "error";  // "sheet", "project", "library" or "error"
  int version = 0;             // the probe's code
  bool loaded = false;
  std::string error;           // why the load failed

  // A sheet.
  std::vector<std::pair<std::string, int64_t>> header;  // in output order
  std::string title, date;
  int64_t oleItems = 0;
  std::vector<DumpedElement> elements;
  // A project.
  std::string currentGroup;
  std::vector<DumpedGroup> groups;
  // A library.
  std::vector<std::string> symbols;

  std::vector<std::string> messages;
};

FileDump DumpFile(const std::string& path);

std::string DumpJson(const FileDump& dump);
std::string DumpText(const FileDump& dump);

}  // namespace kvtools
