#pragma once

#include "vexa/mxf/index/index_table_segment.h"
#include "vexa/util/byte_cursor.h"
#include "vexa/util/value_coder.h"

#include <cstddef>

namespace vexa {

/// When a property of an index table segment stands in a file.
enum class IndexPresence {
    required,
    usual,   ///< Optional, but written even with its default value unless the coder is told otherwise.
    whenSet, ///< Written only when it differs from its default value.
};

/// How one field of the segment is coded and reported.
struct IndexProperty {
    std::uint16_t tag;
    const char* name;
    IndexPresence presence;
};

/// The tag of the index entry array, which a caller may decode apart from the other properties.
inline constexpr std::uint16_t indexEntryArrayTag = 0x3F0A;

/// The count of the entries and the size of each, which precede the entries of an array.
struct IndexArrayHead {
    static constexpr std::size_t size = std::size_t{2} * ValueCoder<std::uint32_t>::size;

    /// Reads the head that an array of at least `size` bytes begins with.
    static IndexArrayHead of(ByteSpan array) {
        ByteCursor in(array);
        const auto count = in.get<std::uint32_t>();
        return {count, in.get<std::uint32_t>()};
    }

    std::uint64_t count;
    std::uint64_t entrySize;
};

/// Calls `visit(property, field)` in the order of coding, in which the two counts precede the entries they shape.
template <typename Segment, typename Visit>
void forEachIndexProperty(Segment& segment, Visit visit) {
    using enum IndexPresence;
    visit(IndexProperty{0x3C0A, "instanceUID", required}, segment.instanceUID);
    visit(IndexProperty{0x3F0B, "indexEditRate", required}, segment.indexEditRate);
    visit(IndexProperty{0x3F0C, "indexStartPosition", required}, segment.indexStartPosition);
    visit(IndexProperty{0x3F0D, "indexDuration", required}, segment.indexDuration);
    visit(IndexProperty{0x3F05, "editUnitByteCount", usual}, segment.editUnitByteCount);
    visit(IndexProperty{0x3F06, "indexSID", usual}, segment.indexSID);
    visit(IndexProperty{0x3F07, "bodySID", required}, segment.bodySID);
    visit(IndexProperty{0x3F08, "sliceCount", usual}, segment.sliceCount);
    visit(IndexProperty{0x3F0E, "posTableCount", whenSet}, segment.posTableCount);
    visit(IndexProperty{0x3F09, "deltaEntryArray", whenSet}, segment.deltaEntryArray);
    visit(IndexProperty{indexEntryArrayTag, "indexEntryArray", usual}, segment.indexEntryArray);
    visit(IndexProperty{0x3F11, "singleIndexLocation", whenSet}, segment.singleIndexLocation);
    visit(IndexProperty{0x3F12, "singleEssenceLocation", whenSet}, segment.singleEssenceLocation);
    visit(IndexProperty{0x3F13, "forwardIndexDirection", whenSet}, segment.forwardIndexDirection);
}

template <>
struct ValueCoder<MXFDeltaEntry>
    : RecordCoder<MXFDeltaEntry, &MXFDeltaEntry::posTableIndex, &MXFDeltaEntry::slice, &MXFDeltaEntry::elementDelta> {};

/// The fields that every index entry begins with.
using IndexEntryHeadCoder = RecordCoder<MXFIndexEntry, &MXFIndexEntry::temporalOffset, &MXFIndexEntry::keyFrameOffset,
                                        &MXFIndexEntry::flags, &MXFIndexEntry::streamOffset>;

/// The bytes that an index entry with these counts is decoded from.
constexpr std::size_t indexEntrySize(std::uint8_t sliceCount, std::uint8_t posTableCount) {
    return IndexEntryHeadCoder::size + sliceCount * ValueCoder<std::uint32_t>::size +
           posTableCount * ValueCoder<MXFRational>::size;
}

/// Decodes the fields of a record coder into `value`, whose other members are left alone.
template <typename Cursor, typename T, auto... members>
void decodeRecordInto(Cursor& in, T& value, RecordCoder<T, members...>) {
    ((value.*members = decode<typename RecordCoder<T, members...>::template Member<members>>(in)), ...);
}

/// Decodes an entry over `entry`, whose vectors keep their memory.
template <typename Cursor>
void decodeIndexEntryInto(Cursor& in, MXFIndexEntry& entry, std::uint8_t sliceCount, std::uint8_t posTableCount) {
    decodeRecordInto(in, entry, IndexEntryHeadCoder{});
    entry.sliceOffsets.resize(sliceCount);
    for (std::uint32_t& offset : entry.sliceOffsets)
        offset = decode<std::uint32_t>(in);
    entry.posTables.resize(posTableCount);
    for (MXFRational& position : entry.posTables)
        position = decode<MXFRational>(in);
}

template <typename Cursor>
MXFIndexEntry decodeIndexEntry(Cursor& in, std::uint8_t sliceCount, std::uint8_t posTableCount) {
    MXFIndexEntry entry;
    decodeIndexEntryInto(in, entry, sliceCount, posTableCount);
    return entry;
}

/// Reads an array of entries as decodeBatch() does, over the entries that `entries` holds, so that a reader that
/// decodes segment after segment into one array allocates nothing for an entry once the array has held as many. One
/// takes far fewer bytes in the file than in memory, so what is reserved is bounded by the former, and the entries of a
/// long file are not moved again and again. Entries read whole are kept when the array turns out malformed.
template <typename Cursor>
void decodeIndexEntryArray(Cursor& in, std::vector<MXFIndexEntry>& entries, std::uint8_t sliceCount,
                           std::uint8_t posTableCount) {
    const std::size_t codedSize = indexEntrySize(sliceCount, posTableCount);
    const auto count = in.template get<std::uint32_t>();
    const auto elementSize = in.template get<std::uint32_t>();
    entries.reserve(std::min<std::size_t>(count, in.remaining() / std::max<std::size_t>(elementSize, codedSize)));
    std::size_t whole = 0;
    try {
        for (std::uint32_t index = 0; index < count; ++index) {
            const std::size_t start = in.position();
            if (whole == entries.size())
                entries.emplace_back();
            decodeIndexEntryInto(in, entries[whole], sliceCount, posTableCount);
            ++whole;
            const std::size_t consumed = in.position() - start;
            util::check(consumed <= elementSize, "valid index entry external length");
            in.skip(elementSize - static_cast<std::uint32_t>(consumed));
        }
    } catch (...) {
        entries.resize(whole);
        throw;
    }
    entries.resize(whole);
}

} // namespace vexa
