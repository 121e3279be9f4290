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
    std::int8_t posTableIndex = 0;
    std::uint8_t slice = 0;
    std::uint32_t elementDelta = 0; ///< The element's offset within its slice.

    friend bool operator==(const MXFDeltaEntry&, const MXFDeltaEntry&) = default;
};

/// Where one edit unit lies within the essence stream, and how it is decoded.
struct MXFIndexEntry {
    std::int8_t temporalOffset = 0;
    std::int8_t keyFrameOffset = 0;
    std::uint8_t flags = 0;
    std::uint64_t streamOffset = 0;
    std::vector<std::uint32_t> sliceOffsets{}; ///< As many as the segment's `sliceCount`.
    std::vector<MXFRational> posTables{};      ///< As many as the segment's `posTableCount`.

    friend bool operator==(const MXFIndexEntry&, const MXFIndexEntry&) = default;
};

/// An index table segment (SMPTE ST 377-1, 11.2).
struct MXFIndexTableSegment {
    MXFUID instanceUID = MXFUID::zero(); ///< While it is zero, each coding draws a fresh one.
    MXFRational indexEditRate{0, 0};
    std::int64_t indexStartPosition = 0;
    std::int64_t indexDuration = 0;
    std::uint32_t editUnitByteCount = 0; ///< The constant size of the edit units; 0 when each has an entry.
    std::uint32_t indexSID = 0;
    std::uint32_t bodySID = 0;
    std::uint8_t sliceCount = 0;
    std::uint8_t posTableCount = 0;
    std::vector<MXFDeltaEntry> deltaEntryArray;
    std::vector<MXFIndexEntry> indexEntryArray;
    std::optional<bool> singleIndexLocation;
    std::optional<bool> singleEssenceLocation;
    std::optional<bool> forwardIndexDirection;
    std::streampos localSetStart = -1; ///< Where the first item began in the stream read; never written.
    std::streampos localSetEnd = -1;   ///< The byte after the segment in the stream read; never written.
};

} // namespace vexa
