#pragma once

#include "mp4/box/boxes/table.h"

namespace vexa::box {

/// A sample at which decoding can start (ISO/IEC 14496-12, 8.8.10).
struct AccessPoint {
    std::uint64_t time;
    std::uint64_t moofOffset;
    std::uint32_t run;
    std::uint32_t sample;

    // The 0 that clang-tidy 14 sees here is that of the rewritten comparisons, not a null pointer.
    auto operator<=>(const AccessPoint&) const = default; // NOLINT(modernize-use-nullptr)
};

/// A "tfra" box, whose entries stay in the file.
struct AccessTable {
    std::uint32_t trackId;
    std::uint8_t version;
    std::uint32_t trafNumberSize;
    std::uint32_t runNumberSize;
    std::uint32_t sampleNumberSize;
    Table entries;

    AccessPoint decode(Cursor entry) const;
};

using AccessTables = List<AccessTable>;

/// Reads the "tfra" children of an "mfra" box.
AccessTables readAccessTables(const File& file, const Box& mfra);

/// The "mfra" box that an "mfro" at the end of the file points at. A missing or unusable "mfro" is no error.
std::optional<Box> findAccessBoxFromEnd(const File& file, std::uint64_t fileSize);

} // namespace vexa::box
