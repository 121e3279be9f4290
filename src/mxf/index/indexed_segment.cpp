/*
 * Keeps a segment's index entries as one byte array in file form and finds stream offsets in it by
 * arithmetic. Reading copies the array from the set when its head and length hold up, and
 * otherwise leaves it to the parser which entries survive. Entries that do not fit the segment's
 * counts stay as records in fields_. An empty entries_ means that fields_ holds whatever entries
 * there are, and the accessors choose their source by that.
 */
#include "mxf/index/indexed_segment.h"

#include "mxf/index/segment_properties.h"
#include "mxf/index/segment_reading.h"
#include "vexa/mxf/index/index_entry_coding.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/util/byte_cursor.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace vexa {
namespace {

/// The stream offset ends the fixed fields of an entry.
constexpr std::size_t streamOffsetStart = IndexEntryHeadCoder::size - ValueCoder<std::uint64_t>::size;

/// The bytes that hold the entries, when every entry lies whole in them; nothing when the parser fails on them.
std::optional<ByteSpan> wholeEntries(ByteSpan array, const MXFIndexTableSegment& fields) {
    if (array.size() < IndexArrayHead::size)
        return std::nullopt;
    const auto [count, entrySize] = IndexArrayHead::of(array);
    // Entries may be larger than their counts need, but not smaller. An array with count 0 and
    // size 0 also stops here, and the parser then finds no entries in it.
    if (entrySize < indexEntrySize(fields.sliceCount, fields.posTableCount))
        return std::nullopt;
    // Neither number exceeds 32 bits, so the product cannot overflow.
    if (count * entrySize > array.size() - IndexArrayHead::size)
        return std::nullopt;
    // Bytes after the last entry are dropped: with 3 entries of 15 bytes, 8 + 45 = 53 bytes of a
    // 60-byte array are kept.
    return array.first(static_cast<std::size_t>(IndexArrayHead::size + count * entrySize));
}

// The stored form has a 32-bit count and one size for all entries, and it is decoded with the
// counts of the segment, so an entry that departs from them rules it out. A segment without
// entries passes.
bool isRegular(const MXFIndexTableSegment& segment) {
    const auto& entries = segment.indexEntryArray;
    return entries.size() <= std::numeric_limits<std::uint32_t>::max() &&
           std::all_of(entries.begin(), entries.end(), [&](const MXFIndexEntry& entry) {
               return entry.sliceOffsets.size() == segment.sliceCount &&
                      entry.posTables.size() == segment.posTableCount;
           });
}

// Names the fields one by one so that a long entry array is not copied just to be thrown away; a
// field added to the segment has to be added here too.
MXFIndexTableSegment withoutEntries(const MXFIndexTableSegment& segment) {
    return {.instanceUID = segment.instanceUID,
            .indexEditRate = segment.indexEditRate,
            .indexStartPosition = segment.indexStartPosition,
            .indexDuration = segment.indexDuration,
            .editUnitByteCount = segment.editUnitByteCount,
            .indexSID = segment.indexSID,
            .bodySID = segment.bodySID,
            .sliceCount = segment.sliceCount,
            .posTableCount = segment.posTableCount,
            .deltaEntryArray = segment.deltaEntryArray,
            .indexEntryArray = {},
            .singleIndexLocation = segment.singleIndexLocation,
            .singleEssenceLocation = segment.singleEssenceLocation,
            .forwardIndexDirection = segment.forwardIndexDirection,
            .localSetStart = segment.localSetStart,
            .localSetEnd = segment.localSetEnd};
}

} // namespace

IndexedSegment IndexedSegment::read(const MXFPrimedSet& set) {
    MXFIndexTableSegment fields;
    parseIndexTableSegmentFields(set, fields, nullptr);
    fields.localSetStart = set.startStreampos;
    fields.localSetEnd = set.endStreampos;
    const auto array = set.properties.find(indexSegmentPrimer().at(indexEntryArrayTag));
    if (array == set.properties.end())
        return {std::move(fields), {}};
    // The bytes are copied, so the result does not depend on the set afterwards.
    if (const auto entries = wholeEntries(array->second, fields))
        return {std::move(fields), Bytes(entries->begin(), entries->end())};
    // What is kept of a damaged array is for the parser to say.
    return IndexedSegment(readIndexTableSegment(set, nullptr));
}

IndexedSegment::IndexedSegment(const MXFIndexTableSegment& segment) : fields_(withoutEntries(segment)) {
    if (!isRegular(segment)) {
        fields_.indexEntryArray = segment.indexEntryArray;
        return;
    }
    if (segment.indexEntryArray.empty())
        return;
    // isRegular has made sure that this is the length of each entry written below, so streamOffset
    // can step by it.
    entrySize_ = indexEntrySize(segment.sliceCount, segment.posTableCount);
    count_ = segment.indexEntryArray.size();
    entries_.reserve(IndexArrayHead::size + count_ * entrySize_);
    externalizeIndexEntryArray(entries_, segment.indexEntryArray, true);
}

IndexedSegment::IndexedSegment(MXFIndexTableSegment fields, Bytes entries) : fields_(std::move(fields)) {
    if (entries.empty())
        return;
    const IndexArrayHead head = IndexArrayHead::of(entries);
    count_ = static_cast<std::size_t>(head.count);
    // The stated size is kept even where the counts need less, because the entries stand that far
    // apart.
    entrySize_ = static_cast<std::size_t>(head.entrySize);
    // A head without entries is dropped, so that a non-empty entries_ implies a count above 0.
    if (count_ != 0)
        entries_ = std::move(entries);
}

std::size_t IndexedSegment::entryCount() const {
    return entries_.empty() ? fields_.indexEntryArray.size() : count_;
}

std::uint64_t IndexedSegment::streamOffset(std::size_t entry) const {
    if (entries_.empty())
        return fields_.indexEntryArray[entry].streamOffset;
    // With entries of 15 bytes, entry 2 begins at 8 + 2 * 15 = 38, and its stream offset lies
    // streamOffsetStart bytes further on.
    return util::loadBigEndian<std::uint64_t>(&entries_[IndexArrayHead::size + entry * entrySize_ + streamOffsetStart]);
}

// Entries in stored form match by construction; the array in fields_ is then empty, for which
// all_of gives true.
bool IndexedSegment::slicesMatch() const {
    const auto& entries = fields_.indexEntryArray;
    return std::all_of(entries.begin(), entries.end(),
                       [&](const MXFIndexEntry& entry) { return entry.sliceOffsets.size() == fields_.sliceCount; });
}

MXFIndexTableSegment IndexedSegment::record() const {
    MXFIndexTableSegment segment = fields_;
    if (!entries_.empty()) {
        ByteCursor in(entries_);
        decodeIndexEntryArray(in, segment.indexEntryArray, fields_.sliceCount, fields_.posTableCount);
    }
    return segment;
}

} // namespace vexa
