// The two checks that run once after a sheet has been read: the record and
// symbol check, and the binding of the OLE object records to the items.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/config/config_block.h"
#include "data/library/symbol_lookup.h"
#include "data/project/batch_state.h"
#include "data/records/element_header.h"
#include "data/records/element_records.h"
#include "data/records/element_validation.h"
#include "data/sheet/sheet_document.h"
#include "platform/core/resource_ids.h"
#include "platform/core/resource_source.h"
#include "platform/core/trace.h"
#include "platform/core/user_prompt.h"

namespace kv {

namespace {

// Records whose length cannot be walked as it stands: asked about as a
// record that runs past the list.
bool LengthUnusable(RecordCheck check) {
  return check == RecordCheck::kBelowHeader || check == RecordCheck::kRunsPastList ||
         check == RecordCheck::kShorterThanKind;
}

// Whole in length, but with counts or texts that reach outside the record.
bool ContentUnusable(RecordCheck check) {
  return check == RecordCheck::kCountsOutside || check == RecordCheck::kTextsOutside;
}

std::string SymbolNotFoundText(const std::string& name) {
  std::string text = LoadResourceString(IDS_SYMBOL_NOT_FOUND);
  for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + name.size()))
    text.replace(at, 2, name);
  return text;
}

}  // namespace

int CSchDoc::PreProcessSymbols() {
  SymbolLink symbol;
  SymbolRelinker relinker;
  m_checkedOleRecords.clear();
  Trace("PreProcess Symbols");
  uint8_t* base = m_elementList.Lock();
  if (base) {
    // While a question is on screen a repainting view must draw nothing.
    uint32_t limit = m_elementList.used();
    m_elementList.setUsed(0);
    uint64_t offset = 0;
    while (offset < limit) {
      std::span<uint8_t> rest(base + offset, static_cast<size_t>(limit - offset));
      PrefetchNextRecord(rest);
      const RecordCheck check = ValidateElementRecord(rest);
      ElementHeader header(rest.first(std::min(rest.size(), kElementHeaderBytes)));
      if (check == RecordCheck::kZeroLength) {
        // A record without bytes of its own: only the question. Kept, it is
        // still the last record a walk reaches, so an Ole Object is bound too.
        if (AskYesNo(kZeroLengthQuestion, PromptIcon::Exclamation)) {
          limit = static_cast<uint32_t>(offset);
        } else if (header.Kind() == kElementOleObject) {
          m_checkedOleRecords.push_back(static_cast<size_t>(offset));
        }
        break;
      }
      if (LengthUnusable(check) && AskYesNo(LoadResourceString(IDS_DISPLAY_LIST_ERRORS), PromptIcon::Exclamation)) {
        limit = static_cast<uint32_t>(offset);
        header.MarkDeleted();
        SetModifiedFlag(true);
        break;
      }
      // Kept as it is, the record is handled within the bytes it has.
      std::span<uint8_t> record = RecordAt(rest, 0);
      const uint8_t kind = header.Kind();
      if (ContentUnusable(check)) {
        // Never drawn, so neither measured nor looked up.
        header.MarkDeleted();
      } else {
        if (kind == kElementOleObject) m_checkedOleRecords.push_back(static_cast<size_t>(offset));
        if (kind == kElementSymbol) symbol.Attach(record);
        if (!g_batchMode) MarkTextBoxesStale(record);
        if (kind == kElementSymbol && !symbol.Relink(relinker)) {
          if (!AskYesNo(SymbolNotFoundText(symbol.GetName()), PromptIcon::Exclamation)) {
            m_elementList.Unlock();
            AbandonSheet();
            return 0;
          }
          header.MarkDeleted();
        }
      }
      const std::optional<size_t> next = NextRecordOffset(rest, 0);
      if (!next) break;
      offset += *next;
    }
    m_elementList.setUsed(limit);
    m_elementList.Unlock();
  }
  Trace("End -> PreProcess Symbols");
  return 1;
}

int CSchDoc::PreProcessOle(int /*mode*/) { return BindOleObjects(nullptr); }

int CSchDoc::BindOleObjects(const std::vector<size_t>* records) {
  Trace("PreProcess OLE");
  uint8_t* base = m_elementList.Lock();
  if (!base) return 0;
  const std::span<uint8_t> list(base, m_elementList.used());

  // The Ole Object records in list order, each with its item cleared.
  std::vector<size_t> walked;
  if (!records) {
    ForEachElement(list, [&](size_t offset, std::span<uint8_t> record) {
      if (ElementHeader(record).Kind() == kElementOleObject) walked.push_back(offset);
    });
    records = &walked;
  }
  for (size_t offset : *records) {
    OleObjectElement(RecordAt(list, offset)).ClearItem();
    Trace("pr-ole: OLE Object");
  }
  // Item k goes to the first record of ordinal k; later ones get nothing.
  std::vector<size_t> firstWithOrdinal(std::min(m_oleItems.size(), kOleOrdinalCount), SIZE_MAX);
  for (size_t offset : *records) {
    const uint16_t ordinal = OleObjectElement(RecordAt(list, offset)).Ordinal();
    if (ordinal < firstWithOrdinal.size() && firstWithOrdinal[ordinal] == SIZE_MAX) firstWithOrdinal[ordinal] = offset;
  }
  for (size_t k = 0; k < firstWithOrdinal.size(); ++k) {
    if (firstWithOrdinal[k] != SIZE_MAX) OleObjectElement(RecordAt(list, firstWithOrdinal[k])).BindItem(uint32_t(k));
  }
  for (size_t offset : *records) {
    OleObjectElement element(RecordAt(list, offset));
    Trace("pr-ole: Delete OLE Object");
    if (!element.BoundItem()) element.Header().MarkDeleted();
  }
  if (g_config.hideOleObjects()) {
    Trace("pr-ole: Delete All OLE Objects");
    for (size_t offset : *records) {
      OleObjectElement element(RecordAt(list, offset));
      element.Header().MarkDeleted();
      element.ClearItem();
    }
  }
  m_elementList.MarkChanged();
  return m_elementList.Unlock();
}

}  // namespace kv
