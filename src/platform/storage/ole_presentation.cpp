/*
 * Collects the cached pictures of an embedded object. The storage is opened as a compound file,
 * its numbered presentation streams are fetched one by one, and each is parsed field by field into
 * a record that owns its data. A stream that is absent or does not parse is passed over, so the
 * result may be shorter than the range of numbers tried.
 */
#include "platform/storage/ole_presentation.h"

#include "platform/core/byte_source.h"
#include "platform/storage/compound_file.h"
#include "platform/storage/storage_limits.h"

namespace kv {

namespace {
constexpr uint32_t kNoFormat = 0;
constexpr uint32_t kStandardFormat = 0xFFFFFFFF;
constexpr uint32_t kStandardFormatMac = 0xFFFFFFFE;
constexpr uint32_t kNoTargetDevice = 4;
}  // namespace

// The output is reset first; after a failure it may hold the fields read so far.
bool ParseOlePresentation(std::span<const uint8_t> stream, OlePresentation* presentation) {
  *presentation = OlePresentation();
  MemorySource source(stream);
  const uint32_t marker = source.ReadU32();
  if (marker == kStandardFormat || marker == kStandardFormatMac) {
    presentation->format = source.ReadU32();
  } else if (marker != kNoFormat) {
    // Checked before the marker is used as a buffer length.
    if (marker > source.Remaining()) return false;
    std::vector<uint8_t> name(marker);
    source.ReadZeroFilled(name.data(), name.size());
    presentation->registeredName.assign(name.begin(), name.end());
    // Cuts the name at its first zero: a length of 4 holding "ABC" and a zero gives "ABC".
    if (const size_t nul = presentation->registeredName.find('\0'); nul != std::string::npos) {
      presentation->registeredName.resize(nul);
    }
  }
  const uint32_t targetDevice = source.ReadU32();
  // The size counts its own four bytes, so 20 skips 16 more. Values up to 4 skip nothing, which
  // also keeps the subtraction from wrapping.
  if (targetDevice > kNoTargetDevice && !source.Skip(targetDevice - kNoTargetDevice)) return false;
  presentation->aspect = source.ReadU32();
  presentation->lindex = source.ReadI32();
  presentation->advf = source.ReadU32();
  source.ReadU32();  // reserved
  presentation->width = source.ReadU32();
  presentation->height = source.ReadU32();
  const uint32_t size = source.ReadU32();
  if (source.AtEnd() || size > source.Remaining()) return false;
  presentation->data.resize(size);
  source.ReadZeroFilled(presentation->data.data(), size);
  return true;
}

std::u16string OlePresentationStreamName(uint32_t n) {
  std::u16string name = u"\x02OlePres";
  // Builds the digits from the hundreds down: 12 gives "012". Higher digits drop out, so names
  // repeat from 1000 on.
  name.push_back(static_cast<char16_t>(u'0' + n / 100 % 10));
  name.push_back(static_cast<char16_t>(u'0' + n / 10 % 10));
  name.push_back(static_cast<char16_t>(u'0' + n % 10));
  return name;
}

std::vector<OlePresentation> ReadOlePresentations(std::span<const uint8_t> storage) {
  std::vector<OlePresentation> presentations;
  CompoundFile file;
  if (!file.Open(storage)) return presentations;
  std::vector<uint8_t> stream;
  for (uint32_t n = 0; n < kMaxOlePresentationStreams; ++n) {
    // A gap in the numbering does not end the search.
    if (!file.ReadRootStream(OlePresentationStreamName(n), &stream)) continue;
    OlePresentation presentation;
    if (ParseOlePresentation(stream, &presentation)) presentations.push_back(std::move(presentation));
  }
  return presentations;
}

}  // namespace kv
