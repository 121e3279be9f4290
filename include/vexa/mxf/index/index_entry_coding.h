#pragma once

#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/export.h"

#include <iosfwd>

/// \file
/// The byte forms of delta entries and index entries. Encoders append to `out`, which is emptied first when `clear` is
/// set. Readers throw `util::assertion_failure` for malformed input and keep the entries that they read whole.

namespace vexa {

/// The size of the entry's byte form, which grows with its slice offsets and position-table entries.
VEXA_API std::uint32_t indexEntryExternalLength(const MXFIndexEntry& entry);

/// Encodes one delta entry.
VEXA_API void externalizeDeltaEntry(Bytes& out, const MXFDeltaEntry& entry, bool clear);

/// Encodes one index entry.
VEXA_API void externalizeIndexEntry(Bytes& out, const MXFIndexEntry& entry, bool clear);

/// Encodes an array of delta entries.
VEXA_API void externalizeDeltaEntryArray(Bytes& out, const std::vector<MXFDeltaEntry>& entries, bool clear);

/// Encodes an array of index entries. Throws `util::assertion_failure` unless all have the size of the first.
VEXA_API void externalizeIndexEntryArray(Bytes& out, const std::vector<MXFIndexEntry>& entries, bool clear);

/// Reads one index entry of a segment with these counts.
VEXA_API void readIndexEntry(std::istream& input, MXFIndexEntry& entry, std::uint8_t sliceCount,
                             std::uint8_t posTableCount);

/// Replaces `entries` by an array of delta entries.
VEXA_API void readDeltaEntryArray(std::istream& input, std::vector<MXFDeltaEntry>& entries);

/// Replaces `entries` by the array of index entries of a segment with these counts.
VEXA_API void readIndexEntryArray(std::istream& input, std::vector<MXFIndexEntry>& entries, std::uint8_t sliceCount,
                                  std::uint8_t posTableCount);

} // namespace vexa
