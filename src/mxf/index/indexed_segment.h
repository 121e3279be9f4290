#pragma once

#include "vexa/mxf/header/primed_set.h"
#include "vexa/mxf/index/index_table_segment.h"

#include <cstddef>
#include <cstdint>

namespace vexa {

/// An index table segment as the random reader and the rewriter keep it. A long file has hundreds of thousands of index
/// entries, so they stay in the form in which the file stores them, all in one array, and become `MXFIndexEntry`
/// records only when a handler asks for the segment.
class IndexedSegment {
public:
    /// Reads a segment as `MXFIndexParser` does, without reporting what is wrong with it.
    static IndexedSegment read(const MXFPrimedSet& set);

    /// Keeps a copy of a segment.
    explicit IndexedSegment(const MXFIndexTableSegment& segment);

    /// The segment without its index entries, unless these differ from the counts of the segment.
    const MXFIndexTableSegment& fields() const { return fields_; }

    std::size_t entryCount() const;
    std::uint64_t streamOffset(std::size_t entry) const;

    /// Whether each index entry holds `sliceCount` slice offsets.
    bool slicesMatch() const;

    /// The segment as it was read or given.
    MXFIndexTableSegment record() const;

private:
    IndexedSegment(MXFIndexTableSegment fields, Bytes entries);

    MXFIndexTableSegment fields_;
    /// Empty, or the index entry array as a file stores it: the count, the size, and each entry in that many bytes.
    Bytes entries_;
    std::size_t count_ = 0;
    std::size_t entrySize_ = 0;
};

inline const MXFIndexTableSegment& fieldsOf(const IndexedSegment& segment) {
    return segment.fields();
}

inline std::size_t entryCountOf(const IndexedSegment& segment) {
    return segment.entryCount();
}

inline std::uint64_t streamOffsetOf(const IndexedSegment& segment, std::size_t entry) {
    return segment.streamOffset(entry);
}

} // namespace vexa
