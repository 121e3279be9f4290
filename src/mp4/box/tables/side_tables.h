#pragma once

#include "mp4/box/interface/samples.h"
#include "mp4/box/tables/run_table.h"
#include "mp4/box/tables/size_table.h"

namespace vexa::box {

/// The entries that the window of a side table holds: two pages of 50.
inline constexpr std::uint32_t sideTableCapacity = 100;

/// An "sbgp" box with a window on its entries.
class GroupTable {
public:
    GroupTable(const File& file, const SampleToGroup& box)
        : info_(box.info), runs_(file, box.entries, sideTableCapacity) {}

    /// The box with the group of a sample; `notFound` for a sample past its entries.
    qz9_play_sbgp_info describe(std::uint64_t sample);

private:
    qz9_play_sbgp_info info_;
    RunTable<ValueRun> runs_;
};

/// A sample with the chunk, or the track run, that it lies in.
struct SampleInChunk {
    std::uint64_t sample;
    std::uint64_t chunk;
    SampleRange chunkSamples;
};

/// A pair of "saio" and "saiz" boxes with windows on their entries.
class AuxiliaryTable {
public:
    /// The offsets count from `baseOffset`.
    AuxiliaryTable(const File& file, const AuxiliaryBoxes& pair, std::uint64_t baseOffset);

    /// Adds the place of a sample's auxiliary information to `info`.
    void describe(const SampleInChunk& where, bool withFollowing, qz9_play_aux_info& info);

private:
    AuxiliaryType type_;
    std::uint64_t baseOffset_;
    Window offsets_;
    SizeTable sizes_;
};

/// Adds the flags of a "senc" box, when there is one, to `info`.
void describeEncryption(std::optional<std::uint32_t> sencFlags, qz9_play_aux_info& info);

} // namespace vexa::box
