#pragma once
// The document of one open sheet: its sheet header and reference frame, its
// element list and the OLE items embedded in the sheet. It reads the sheet
// file of the current and the previous version (version 2 through the old
// sheet loader), checks what it read, names itself after the project entry
// that holds its file and reports itself to the tab bar. It never writes a
// sheet: storing writes nothing and leaves the file as it is.
//
// Sheet file, after the 50-byte banner and signature:
//   version 1:  the sheet header (12,220 bytes); int32 L; L bytes of element
//               records; then, when the signature says so, the OLE part
//   version 10: the previous header (6,588 bytes), converted; then as above
//   version 2:  the old format, read by the old sheet loader; no OLE part

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/sheet/element_list.h"
#include "data/sheet/reference_frame.h"
#include "data/sheet/sheet_header.h"
#include "data/sheet/text_codes.h"
#include "platform/core/byte_source.h"
#include "platform/core/document.h"
#include "platform/core/log_font.h"
#include "platform/core/print_outcome.h"
#include "platform/storage/ole_part.h"

namespace kv {

class CSchDoc;

// How a sheet prints through one of its views, installed by the layer that
// knows the views; while none is installed a sheet prints nothing.
using SheetViewPrinter = PrintOutcome (*)(DocumentView& view);
void SetSheetViewPrinter(SheetViewPrinter printer);

inline constexpr const char* kSheetTitleFailure = "Kavo Plus Windows : Error DISP-SHTIT-001";
inline constexpr const char* kUpdateViewsFailure = "Kavo Plus Windows : Error Updating Windows";
inline constexpr const char* kZeroLengthQuestion = "Invalid pointer in display list - Correct?";
// The tab number of a document before the tabs were numbered.
constexpr int32_t kNoTabNumber = 0xFFFF;
// UpdateOtherViews reaches at most this many views.
constexpr int kMaxUpdatedViews = 11;

class CSchDoc : public Document {
 public:
  // A document with the default sheet: the header's defaults with frame
  // sides 0 and the reference frame computed, an empty element list of
  // 128,000 bytes, the text font and today's date.
  CSchDoc();
  // Gives the text font back to the configuration and frees the list.
  ~CSchDoc() override;

  // ---- Loading and creation.

  // Loads a sheet file from the archive's start; false when the load fails
  // (an old sheet whose blocks cannot be made, an OLE part that cannot be read).
  bool Serialize(LoadArchive& archive) override;
  // A new sheet by the creation mode of g_sheetCreation; false when the
  // framework's new document fails.
  bool OnNewDocument() override;
  // No items and no records.
  void DeleteContents() override;

  // True after loading a file of a version that holds no sheet the viewer
  // reads (unknown, 3, 5 or 7): the sheet is the empty default.
  bool FormatNotRead() const { return m_bFormatNotRead; }

  // The version-2 readers (old_sheet_import.cpp): the header converted and
  // the element list replaced by the converted records (empty when the
  // conversion fails). False when the file cannot be opened (no message) or
  // a block cannot be made (message shown).
  // From an archive that stands behind banner and signature:
  bool LoadOldSheet(ByteSource& archive);
  // From the file at a model path:
  bool ImportOldSheetFile(const std::string& path);

  // ---- The element list.

  ElementList& Elements() { return m_elementList; }
  const ElementList& Elements() const { return m_elementList; }
  uint8_t* ReserveDisplayList(uint32_t n) { return m_elementList.Reserve(n); }
  int RequestDisplayListMemory(uint32_t n) { return m_elementList.RequestMemory(n); }

  // The check after loading: every record checked, cached text boxes marked
  // stale (not in batch mode), every symbol looked up. 1 when the list was
  // checked, 0 when the user gave up after a missing symbol (the sheet is
  // then empty and named "~temp").
  int PreProcessSymbols();
  // Binds the OLE object records to the document's items by ordinal; records
  // without an item are marked deleted. The lock count left by the final
  // unlock, 0 when the list cannot be locked.
  int PreProcessOle(int mode);

  // The items of the OLE part in stored order; an Ole Object record bound to
  // item i (OleObjectElement::BoundItem) names OleItems()[i]. Held, not drawn.
  const std::vector<OleItem>& OleItems() const { return m_oleItems; }

  // ---- Header, frame and names.

  SheetHeader& Header() { return m_header; }
  const SheetHeader& Header() const { return m_header; }
  const ReferenceFrame& Frame() const { return m_frame; }
  // Recomputes the drawable size and the reference frame from the header.
  void SetRowsColumns();

  // Names the document after the first project entry, group by group, whose
  // file name equals the path's file name without regard to case; with
  // makeCurrent the entry (or none) becomes the project's current one.
  void UpdateSheetTitle(int makeCurrent);
  // The file name with extension, the title and the entry's description.
  void GetTabTexts(std::string& name, std::string& title, std::string& description) const;
  // OnUpdate of the other views, visiting at most the first eleven.
  void UpdateOtherViews(DocumentView* sender, int32_t hint);
  // The framework's question whether to save; false for cancel.
  bool CallSaveModified() { return SaveModified(); }
  // Prints the sheet through its first view (batch printing); not printed
  // without a view or without a way to print.
  PrintOutcome PrintFirstView();

  // What the text codes read of this sheet: its path, date and header.
  SheetCodeSource CodeSource() const { return {GetPathName(), m_strDate, &m_header}; }

  int32_t m_nTabNumber = kNoTabNumber;  // set by the tab bar's refresh
  int32_t m_bReady = 1;                 // 0 only while a new sheet is built: views draw nothing
  LogFont m_lfText{};                   // the text font, the frame-label font's template
  std::array<int32_t, 4> m_rcTool{};    // corners of the rectangle a view tool draws
  std::string m_strDate;                // the sheet's date for %d
  int32_t m_nGroup = 0;                 // the project group holding the file
  int32_t m_nEntry = -1;                // its entry in that group, -1 for none

 private:
  bool m_bFormatNotRead = false;

  // Reads int32 L and L bytes of records behind the header.
  void ReadElementList(ByteSource& archive);
  // The binding of PreProcessOle over the given Ole Object records.
  int BindOleObjects(const std::vector<size_t>* records);
  // The sheet has no OLE part: its Ole Object records hold no item.
  void DropOleObjects(const std::vector<size_t>& records);
  void TakeFileDate(const LoadArchive& archive);
  void RefreshAndSelectTab();
  void ReportCoordOrigin();
  void ReportSheetFormat();
  void AbandonSheet();

  ElementList m_elementList;
  SheetHeader m_header{};
  ReferenceFrame m_frame{};
  std::vector<OleItem> m_oleItems;
  // The offsets of the Ole Object records that the last check walked: the
  // load binds them right after the check without walking the list again.
  std::vector<size_t> m_checkedOleRecords;
};

}  // namespace kv
