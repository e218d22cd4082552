#pragma once
// The records of an enhanced metafile played on a Playback.

#include "platform/metafile/emf_header.h"
#include "platform/metafile/metafile_bytes.h"
#include "platform/metafile/playback.h"

namespace kv {

// Plays the records after the header until EMR_EOF, the stated size, the
// end of the data, a record whose size is below 8 or beyond the data,
// kMaxMetafileRecords or the end of the drawing budget. Records of unknown type, and known records too short
// for their fields, are skipped.
void PlayEmfRecords(Playback& playback, const MetafileBytes& data, const EmfHeader& header);

// One record (its type and size already checked).
void PlayEmfRecord(Playback& playback, const MetafileBytes& record);

}  // namespace kv
