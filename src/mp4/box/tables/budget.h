#pragma once

#include "mp4/box/boxes/track_tables.h"

namespace vexa::box {

/// What records and their windows are charged, block headers included. None is less than what is really allocated.
namespace cost {
inline constexpr std::uint64_t auxiliaryOffsets = 864;
inline constexpr std::uint64_t auxiliarySizes = 176;
inline constexpr std::uint64_t sampleToGroup = 1688;
inline constexpr std::uint64_t subsamples = 2112;
inline constexpr std::uint64_t trickPlay = 160;
inline constexpr std::uint64_t trackRun = 144; ///< Without its entries.
inline constexpr std::uint64_t trackFragment = 224;
} // namespace cost

/// Bytes of the runtime pool that are still to be handed out.
class Allowance {
public:
    explicit Allowance(std::uint64_t bytes = 0) : left_(bytes) {}

    std::uint64_t left() const { return left_; }

    /// `outOfMemory` when that much is not left.
    void spend(std::uint64_t bytes) {
        require(bytes <= left_, outOfMemory);
        left_ -= bytes;
    }

private:
    std::uint64_t left_;
};

/// How many entries the window of each sample table holds.
struct WindowCapacities {
    std::uint32_t times = 0;
    std::uint32_t compositionOffsets = 0;
    std::uint32_t sizes = 0;
    std::uint32_t chunkRuns = 0;
    std::uint32_t chunkOffsets = 0;
    std::uint32_t syncSamples = 0;
    std::uint32_t dependencies = 0;
};

/// How a track uses its share of the runtime pool. The windows and a track fragment take turns in the same bytes.
struct TrackBudget {
    WindowCapacities windows;
    std::uint64_t fragmentIndex = 0;
    Allowance trackFragment;
};

/// Divides a track's share; `outOfMemory` unless every table gets room for two entries.
TrackBudget divideShare(std::uint64_t share, const TrackTables& tables, bool fragmented);

} // namespace vexa::box
