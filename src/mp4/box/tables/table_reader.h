#pragma once

#include "mp4/box/tables/budget.h"
#include "mp4/box/tables/side_tables.h"
#include "mp4/box/tables/sync_table.h"

namespace vexa::box {

/// When a sample is decoded and how long it lasts.
struct SampleTime {
    std::uint32_t sample;
    std::uint64_t time;
    std::uint32_t duration;
};

/// Answers from the sample tables of "moov". A lookup that needs a table which the track lacks is `malformed`; one past
/// the end of a table is `notFound`.
class TableReader {
public:
    /// Allocates the windows. The tables must outlive the reader.
    TableReader(const File& file, const TrackTables& tables, const WindowCapacities& capacities);

    /// Describes a sample and makes it the current one.
    qz9_play_sample_info describe(std::uint32_t sample, bool withRestOfChunk);

    SampleTime timeOf(std::uint64_t sample);

    /// The sample that covers a time before the end of the media header's duration.
    SampleTime sampleAt(std::uint64_t time);

    /// The sum of the time runs that hold the samples.
    std::uint64_t totalDuration();

    bool isSync(std::uint32_t sample);
    std::optional<SampleTime> syncAtOrAfter(std::uint64_t sample);
    std::optional<SampleTime> syncAtOrBefore(std::uint64_t sample);

    /// The n-th "sbgp" box with the group of the current sample; nothing when there is no current sample.
    std::optional<qz9_play_sbgp_info> currentGroup(std::uint32_t n);

private:
    struct Chunk : SampleInChunk {
        std::uint32_t descriptionIndex;
    };

    Chunk chunkOf(std::uint32_t sample);
    std::uint8_t dependencyOf(std::uint32_t sample);
    void describeRestOfChunk(const Chunk& chunk, std::uint64_t time, qz9_play_sample_info& info);
    std::optional<SampleTime> timeIfInTrack(std::optional<std::uint64_t> sample);

    const TrackTables& tables_;
    std::optional<RunTable<TimeRun>> times_;
    std::optional<RunTable<ValueRun>> compositionOffsets_;
    std::optional<SizeTable> sizes_;
    std::optional<RunTable<ChunkRun>> chunkRuns_;
    std::optional<Window> chunkOffsets_;
    std::optional<SyncTable> syncSamples_;
    std::optional<Window> dependencies_;
    std::optional<AuxiliaryTable> auxiliary_;
    List<GroupTable> groups_;
    SampleTime lastOfChunk_{}; ///< Kept so that the samples of one chunk do not each walk to its end.
    std::uint32_t currentSample_ = 0;
};

} // namespace vexa::box
