#pragma once

#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"
#include "vexa/util/uid.h"

#include <cstdint>
#include <ios>
#include <optional>
#include <vector>

namespace vexa {

inline constexpr KLVKey indexTableSegmentKey = "06.0e.2b.34.02.53.01.01.0d.01.02.01.01.10.01.00"_ul;

/// Where one element lies within its content package (SMPTE ST 377-1, 11.2.3).
struct MXFDeltaEntry {
    std::int8_t posTableIndex = 0;  ///< -1 when reordered, 0 when not, else the entry of the position table.
    std::uint8_t slice = 0;         ///< The slice that holds the element.
    std::uint32_t elementDelta = 0; ///< The element's offset within its slice.

    /// Whether all fields are equal.
    friend bool operator==(const MXFDeltaEntry&, const MXFDeltaEntry&) = default;
};

/// Where one edit unit lies within the essence stream, and how it is decoded.
struct MXFIndexEntry {
    std::int8_t temporalOffset = 0;            ///< From display order to stored order, in edit units.
    std::int8_t keyFrameOffset = 0;            ///< To the key frame that decoding starts from, in edit units.
    std::uint8_t flags = 0;                    ///< Random access, sequence header and prediction flags.
    std::uint64_t streamOffset = 0;            ///< Of the edit unit within the essence stream.
    std::vector<std::uint32_t> sliceOffsets{}; ///< As many as the segment's `sliceCount`.
    std::vector<MXFRational> posTables{};      ///< As many as the segment's `posTableCount`.

    /// Whether all fields are equal.
    friend bool operator==(const MXFIndexEntry&, const MXFIndexEntry&) = default;
};

/// An index table segment (SMPTE ST 377-1, 11.2).
struct MXFIndexTableSegment {
    MXFUID instanceUID = MXFUID::zero();        ///< While it is zero, each coding draws a fresh one.
    MXFRational indexEditRate{0, 0};            ///< Of the indexed essence.
    std::int64_t indexStartPosition = 0;        ///< The first edit unit covered.
    std::int64_t indexDuration = 0;             ///< The number of edit units covered.
    std::uint32_t editUnitByteCount = 0;        ///< The constant size of the edit units; 0 when each has an entry.
    std::uint32_t indexSID = 0;                 ///< The stream of this index.
    std::uint32_t bodySID = 0;                  ///< The stream of the indexed essence.
    std::uint8_t sliceCount = 0;                ///< Slice offsets in each index entry.
    std::uint8_t posTableCount = 0;             ///< Position-table entries in each index entry.
    std::vector<MXFDeltaEntry> deltaEntryArray; ///< One for each element of the content package.
    std::vector<MXFIndexEntry> indexEntryArray; ///< One for each edit unit, when their sizes vary.
    std::optional<bool> singleIndexLocation;    ///< Whether the whole index lies in one partition.
    std::optional<bool> singleEssenceLocation;  ///< Whether all the essence lies in one partition.
    std::optional<bool> forwardIndexDirection;  ///< Whether segments precede the essence that they index.
    std::streampos localSetStart = -1;          ///< Where the first item began in the stream read; never written.
    std::streampos localSetEnd = -1;            ///< The byte after the segment in the stream read; never written.
};

} // namespace vexa
