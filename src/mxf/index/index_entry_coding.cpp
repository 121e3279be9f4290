/*
 * Codes delta entries and index entries, singly and as arrays, into byte buffers and out of
 * streams. An index entry does not tell how many slice offsets and position-table entries it
 * holds, so the functions that read one take both counts from the caller. For index entries, the
 * buffer is appended to unless the caller asks to clear it.
 */
#include "vexa/mxf/index/index_entry_coding.h"

#include "mxf/index/segment_properties.h"

namespace vexa {
namespace {

// Writes the fields in the order in which decodeIndexEntryInto reads them, without the counts.
void encodeIndexEntry(Bytes& out, const MXFIndexEntry& entry) {
    IndexEntryHeadCoder::encode(out, entry);
    for (const std::uint32_t offset : entry.sliceOffsets)
        encode(out, offset);
    for (const MXFRational& position : entry.posTables)
        encode(out, position);
}

/// A segment counts the slices and position-table entries of an index entry in one byte each.
template <typename T>
std::uint32_t codedSize(const std::vector<T>& values) {
    return static_cast<std::uint8_t>(values.size()) * ValueCoder<T>::size;
}

} // namespace

std::uint32_t indexEntryExternalLength(const MXFIndexEntry& entry) {
    return IndexEntryHeadCoder::size + codedSize(entry.sliceOffsets) + codedSize(entry.posTables);
}

void externalizeDeltaEntry(Bytes& out, const MXFDeltaEntry& entry, bool clear) {
    externalize(out, entry, clear);
}

void externalizeIndexEntry(Bytes& out, const MXFIndexEntry& entry, bool clear) {
    if (clear)
        out.clear();
    encodeIndexEntry(out, entry);
}

void externalizeDeltaEntryArray(Bytes& out, const std::vector<MXFDeltaEntry>& entries, bool clear) {
    externalize(out, entries, clear);
}

void externalizeIndexEntryArray(Bytes& out, const std::vector<MXFIndexEntry>& entries, bool clear) {
    if (clear)
        out.clear();
    // An array states one size for all its entries, so the first entry stands for the rest, which
    // must hold as many offsets and positions. An empty array states 0.
    const std::uint32_t entrySize = entries.empty() ? 0 : indexEntryExternalLength(entries.front());
    encodeBatch(out, entries, entrySize, encodeIndexEntry, "valid index entry externalize()");
}

void readIndexEntry(std::istream& input, MXFIndexEntry& entry, std::uint8_t sliceCount, std::uint8_t posTableCount) {
    StreamCursor in(input);
    entry = decodeIndexEntry(in, sliceCount, posTableCount);
}

void readDeltaEntryArray(std::istream& input, std::vector<MXFDeltaEntry>& entries) {
    StreamCursor in(input);
    decodeBatch(in, entries, decode<MXFDeltaEntry, StreamCursor>);
}

void readIndexEntryArray(std::istream& input, std::vector<MXFIndexEntry>& entries, std::uint8_t sliceCount,
                         std::uint8_t posTableCount) {
    StreamCursor in(input);
    // Entries already in the vector are decoded over and a surplus is cut off; spare bytes at the
    // end of an entry are skipped.
    decodeIndexEntryArray(in, entries, sliceCount, posTableCount);
}

} // namespace vexa
