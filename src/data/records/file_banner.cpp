/*
 * Recognises a file's kind and format version by comparing five-byte signatures with a table, at
 * the place after the banner and, for some kinds, at byte 0. The three checks share the header
 * read and the tests for the newest tables, then differ in which older tables they try, in what
 * order, and in whether a match clears the global OLE flag. The probe opens a file by path and
 * runs the stream check on it.
 */
#include "data/records/file_banner.h"

#include <cstdint>
#include <cstring>

#include "platform/core/linux_path.h"
#include "platform/core/trace.h"

namespace kv {

// Each check sets this to 1 and certain matches clear it, so it describes only the last header
// checked. Read it before checking another file.
int g_sheetHasOlePart = 1;

namespace {

using Signature = uint8_t[kSignatureBytes];

// kSignatures[table][kind]; kind 3 is kept for completeness.
constexpr Signature kSignatures[7][5] = {
    {{0x01, 0x04, 0x04, 0x05, 0x10}, {0x02, 0x0C, 0x08, 0x06, 0x00}, {0x03, 0x04, 0xAD, 0x04, 0x00},
     {0x06, 0x34, 0x23, 0x04, 0x00}, {0x07, 0x43, 0x11, 0x04, 0x00}},
    {{0x01, 0x04, 0x04, 0x05, 0x11}, {0x02, 0x0C, 0x08, 0x06, 0x00}, {0x03, 0x04, 0xAD, 0x04, 0x00},
     {0x06, 0x34, 0x23, 0x04, 0x00}, {0x07, 0x43, 0x11, 0x04, 0x00}},
    {{0x01, 0x04, 0x04, 0x04, 0x00}, {0x02, 0x0C, 0x08, 0x04, 0x00}, {0x03, 0x04, 0xAD, 0x04, 0x00},
     {0x06, 0x34, 0x23, 0x04, 0x00}, {0x07, 0x43, 0x11, 0x04, 0x00}},
    {{0x01, 0x04, 0x04, 0x04, 0x01}, {0x02, 0x0C, 0x08, 0x04, 0x00}, {0x03, 0x04, 0xAD, 0x04, 0x00},
     {0x06, 0x34, 0x23, 0x04, 0x00}, {0x07, 0x43, 0x11, 0x04, 0x00}},
    {{0x01, 0x04, 0x04, 0x03, 0x00}, {0x02, 0x0C, 0x08, 0x03, 0x00}, {0x03, 0x04, 0xAA, 0x03, 0x00},
     {0x06, 0x34, 0x23, 0x03, 0x00}, {0x07, 0x43, 0x11, 0x03, 0x00}},
    {{0x01, 0x04, 0x04, 0x02, 0x00}, {0x01, 0x0C, 0x06, 0x02, 0x00}, {0x02, 0x04, 0xAA, 0x02, 0x00},
     {0x87, 0x34, 0x23, 0x02, 0x00}, {0x81, 0x43, 0x11, 0x02, 0x00}},
    {{0x01, 0x04, 0x04, 0x01, 0x80}, {0x01, 0x0C, 0x06, 0x01, 0x80}, {0x02, 0x04, 0xAA, 0x01, 0x80},
     {0x87, 0x34, 0x23, 0x01, 0x80}, {0x00, 0x00, 0x00, 0x00, 0x00}},
};

// The 50 bytes under test; `complete` is false for a file shorter than that.
struct Header {
  uint8_t banner[kBannerBytes];
  uint8_t signature[kSignatureBytes];
  bool complete;
  FileKind kind;

  // S compares the signature stored after the banner; B compares the first bytes of the banner
  // itself, for files that begin with their signature.
  bool S(int table) const { return std::memcmp(signature, kSignatures[table][kind], kSignatureBytes) == 0; }
  bool B(int table) const { return std::memcmp(banner, kSignatures[table][kind], kSignatureBytes) == 0; }
  // This looks at the banner text alone, so the checks try it last, after every signature test has
  // failed.
  bool Foreign() const {
    return kind == kKindSheet && (banner[0] == 'x' || banner[0] == 'v') &&
           std::memcmp(banner + 8, "OrCAD 32", 8) == 0;
  }
};

bool ReadHeader(ByteSource& source, FileKind kind, Header* header) {
  // The reset comes before any read, so a result from an earlier file cannot linger, even when
  // this header turns out to be too short.
  g_sheetHasOlePart = 1;
  header->kind = kind;
  size_t got = source.ReadZeroFilled(header->banner, kBannerBytes);
  got += source.ReadZeroFilled(header->signature, kSignatureBytes);
  // The kind is used as a table index by S and B, so it must be in range before either is called.
  // A file shorter than the header is rejected even if its first five bytes match a signature.
  header->complete = got == kFileBodyOffset && kind >= 0 && kind <= kKindSideFile;
  return header->complete;
}

// Step 1, shared by all three checks.
int CurrentOrPrevious(const Header& h) {
  // Tables 0 and 1 differ only for kind 0, in the last byte: 0x10 keeps the flag at 1, 0x11 clears
  // it. Kinds 2 to 4 have the same signature in tables 0 to 3, so they match here and are reported
  // as current, never as previous.
  if (h.S(0)) return kVersionCurrent;
  if (h.S(1)) { g_sheetHasOlePart = 0; return kVersionCurrent; }
  if (h.S(2)) return kVersionPrevious;
  if (h.S(3)) { g_sheetHasOlePart = 0; return kVersionPrevious; }
  return kVersionUnknown;
}

int Cleared(int version) {
  g_sheetHasOlePart = 0;
  return version;
}

}  // namespace

int CheckFileHeader(ByteSource& file, FileKind kind) {
  Header h;
  if (!ReadHeader(file, kind, &h)) return kVersionUnknown;
  // Any nonzero version ends the check here, so kVersionUnknown has to be zero for the older
  // tables to be tried.
  if (int v = CurrentOrPrevious(h)) return v;
  // Tested ahead of the older signatures, because in a file without a banner the bytes at the
  // signature position are ordinary content. Matches from here on leave the OLE flag at 1.
  if ((kind == kKindProject || kind == kKindSideFile) && h.B(4)) return kVersionOld;
  if (h.S(4)) return kVersionOld;
  if (h.S(5)) return kVersionOlder;
  if (h.S(6)) return kVersionOldest;
  if ((kind == kKindProject || kind == kKindSideFile) && h.B(5)) return kVersionOlder;
  if (kind == kKindProject && h.B(6)) return kVersionOldest;
  if (h.Foreign()) return kVersionForeign;
  return kVersionUnknown;
}

int CheckArchiveHeader(ByteSource& archive, FileKind kind) {
  Header h;
  if (!ReadHeader(archive, kind, &h)) return kVersionUnknown;
  if (int v = CurrentOrPrevious(h)) return v;
  // Unlike the plain file check, every match from here on clears the OLE flag. Byte 0 is tried for
  // projects only, not for side files.
  if (h.S(4)) return Cleared(kVersionOld);
  if (h.S(5)) return Cleared(kVersionOlder);
  if (h.S(6)) return Cleared(kVersionOldest);
  if (kind == kKindProject && h.B(5)) return Cleared(kVersionOlder);
  if (kind == kKindProject && h.B(6)) return Cleared(kVersionOldest);
  if (h.Foreign()) return Cleared(kVersionForeign);
  return kVersionUnknown;
}

int CheckStreamHeader(ByteSource& stream, FileKind kind) {
  Header h;
  if (!ReadHeader(stream, kind, &h)) return kVersionUnknown;
  if (int v = CurrentOrPrevious(h)) return v;
  if (h.S(4)) return kVersionOld;
  // A side file without banner has its signature at byte 0; bytes 45 to 49
  // are then its first texts and may be zero, which would read as T6.
  if (kind == kKindSideFile && h.B(4)) return kVersionOld;
  // Only tables 5 and 6 clear the flag in this check; a table 4 or foreign match leaves it at 1.
  if (h.S(5)) return Cleared(kVersionOlder);
  if (h.S(6)) return Cleared(kVersionOldest);
  if (kind == kKindProject && h.B(5)) return Cleared(kVersionOlder);
  if (kind == kKindProject && h.B(6)) return Cleared(kVersionOldest);
  if (kind == kKindSideFile && h.B(5)) return Cleared(kVersionOlder);
  if (h.Foreign()) return kVersionForeign;
  return kVersionUnknown;
}

FileProbe ProbeFile(const std::string& modelPath, FileKind kind) {
  Trace("Check File Header:", modelPath);
  FileProbe probe;
  auto file = OpenModelFile(modelPath, &probe.error);
  // A failed open returns before opened and version are assigned. A file that opens but is not
  // recognised has opened set and kVersionUnknown, so callers can tell the two apart.
  if (!file) {
    Trace("Unable to Open File", modelPath);
    return probe;
  }
  probe.opened = true;
  // This also updates g_sheetHasOlePart, so probing a file replaces the flag left by an earlier
  // check.
  probe.version = CheckStreamHeader(*file, kind);
  TraceNumber("File Version:", probe.version);
  return probe;
}

}  // namespace kv
