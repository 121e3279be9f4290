/*
 * Answers questions about samples by combining the windows on a track's sample tables. `describe`
 * gets the time from the time runs, the chunk from the chunk runs, and the file offset from the
 * chunk's offset plus the sizes before the sample. Lookups move the windows and running sums
 * along, so even a query changes the reader's state. `currentGroup` depends on an earlier
 * `describe`, which sets the current sample.
 */
#include "mp4/box/tables/table_reader.h"

namespace vexa::box {
namespace {

template <class Reader, class Source, class... Arguments>
std::optional<Reader> open(const File& file, const std::optional<Source>& source, Arguments... arguments) {
    return source ? std::optional<Reader>(std::in_place, file, *source, arguments...) : std::nullopt;
}

} // namespace

// The number of chunks goes to the chunk run decoder because the last run has no successor to mark
// its end.
TableReader::TableReader(const File& file, const TrackTables& tables, const WindowCapacities& capacities)
    : tables_(tables), times_(open<RunTable<TimeRun>>(file, tables.times, capacities.times)),
      compositionOffsets_(open<RunTable<ValueRun>>(file, tables.compositionOffsets, capacities.compositionOffsets)),
      sizes_(open<SizeTable>(file, tables.sizes, capacities.sizes)),
      chunkRuns_(open<RunTable<ChunkRun>>(file, tables.chunkRuns, capacities.chunkRuns,
                                          ChunkRun::Decoder{tables.chunkOffsets.value_or(Table{}).count})),
      chunkOffsets_(open<Window>(file, tables.chunkOffsets, capacities.chunkOffsets)),
      syncSamples_(open<SyncTable>(file, tables.syncSamples, capacities.syncSamples)),
      dependencies_(open<Window>(file, tables.dependencies, capacities.dependencies)),
      groups_(file.memory(), Pool::runtime) {
    if (tables.auxiliary.isPaired()) {
        auxiliary_.emplace(file, tables.auxiliary, 0U);
    }
    groups_.reserve(tables.groups.size());
    for (const SampleToGroup& group : tables.groups) {
        groups_.emplace_back(file, group);
    }
}

qz9_play_sample_info TableReader::describe(std::uint32_t sample, bool withRestOfChunk) {
    // This comes first because it rejects a sample past the end of the track before the other
    // tables are consulted.
    const SampleTime when = timeOf(sample);
    qz9_play_sample_info info{};
    info.duration = when.duration;
    info.compositionOffset = compositionOffsets_ ? compositionOffsets_->bySample(sample).value : 0;
    info.compositionOffsetSigned = tables_.compositionOffsetsSigned;
    info.sync = isSync(sample);
    info.dependency = dependencyOf(sample);
    const Chunk chunk = chunkOf(sample);
    info.sampleDescriptionIndex = chunk.descriptionIndex;
    // If the chunk starts at offset 5000 with sample 6, and samples 6 and 7 take 100 and 150
    // bytes, sample 8 lies at 5250.
    info.offset = add(chunkOffsets_->number(chunk.chunk - 1), sizes_->sumBefore({chunk.chunkSamples.first, sample}));
    info.size = sizes_->size(sample);
    if (withRestOfChunk) {
        describeRestOfChunk(chunk, when.time, info);
    }
    // Set after the sample tables have answered, so a failure in them leaves the earlier sample
    // current.
    currentSample_ = sample;
    if (auxiliary_) {
        auxiliary_->describe(chunk, withRestOfChunk, info.aux);
    }
    describeEncryption(tables_.sencFlags, info.aux);
    return info;
}

TableReader::Chunk TableReader::chunkOf(std::uint32_t sample) {
    require(chunkRuns_ && chunkOffsets_);
    require(chunkOffsets_->count() != 0, notFound);
    const auto run = chunkRuns_->bySample(sample);
    // Chunks count from 1; a 0 here would make the later index `chunk - 1` wrap around.
    require(run.firstChunk != 0);
    // For a run that starts at sample 11 and chunk 4 with 5 samples per chunk, sample 18 has one
    // chunk before it, so it lies in chunk 5 with samples 16 to 20. A run with 0 samples per chunk
    // holds no sample and is never the one found, so the divisor is not 0.
    const std::uint64_t chunksBefore = (sample - run.start.sample) / run.samplesPerChunk;
    const std::uint64_t first = run.start.sample + chunksBefore * run.samplesPerChunk;
    return {{sample, run.firstChunk + chunksBefore, {first, first + run.samplesPerChunk}}, run.descriptionIndex};
}

std::uint8_t TableReader::dependencyOf(std::uint32_t sample) {
    if (!dependencies_) {
        return 0;
    }
    require(dependencies_->count() != 0, notFound);
    // Equal counts guarantee an entry for a sample that `timeOf` has accepted.
    require(dependencies_->count() == tables_.sampleCount());
    return dependencies_->entry(sample - 1).u8();
}

void TableReader::describeRestOfChunk(const Chunk& chunk, std::uint64_t time, qz9_play_sample_info& info) {
    const std::uint64_t last = chunk.chunkSamples.end - 1;
    require(last <= tables_.sampleCount());
    if (lastOfChunk_.sample != last) {
        lastOfChunk_ = timeOf(last);
    }
    info.restOfChunkSamples = static_cast<std::uint32_t>(chunk.chunkSamples.end - chunk.sample);
    info.restOfChunkSize = sizes_->sumOfRest({chunk.sample, chunk.chunkSamples.end});
    // Runs from the start of this sample to the end of the last: a last sample at 900 lasting 100
    // and a current time of 700 give 300.
    info.restOfChunkDuration = lastOfChunk_.time + lastOfChunk_.duration - time;
}

SampleTime TableReader::timeOf(std::uint64_t sample) {
    require(sample <= tables_.sampleCount(), notFound);
    const auto run = present(times_, malformed).bySample(sample);
    // In a run that starts at sample 11 and time 1000 with a delta of 20, sample 14 starts at
    // 1060.
    return {static_cast<std::uint32_t>(sample), run.start.time + (sample - run.start.sample) * run.delta, run.delta};
}

SampleTime TableReader::sampleAt(std::uint64_t time) {
    require(time < tables_.track.mediaDuration, notFound);
    require(sizes_.has_value());
    const auto run = present(times_, malformed).byTime(time);
    // In that same run, time 1065 falls in sample 14, and the result carries the sample's start,
    // 1060, not the time asked for. A run with a delta of 0 covers no time and is passed over, so
    // it never becomes the divisor.
    return timeOf(run.start.sample + (time - run.start.time) / run.delta);
}

std::uint64_t TableReader::totalDuration() {
    const std::uint32_t count = tables_.sampleCount();
    // The end of the whole run counts: 10 samples in a single run of 12 with a delta of 5 give 60.
    return count == 0 ? 0 : present(times_, malformed).bySample(count).end.time;
}

bool TableReader::isSync(std::uint32_t sample) {
    // Without a sync table every sample is a sync sample. With one, an empty result compares
    // unequal and gives false.
    return !syncSamples_ || syncSamples_->atOrAfter(sample) == sample;
}

std::optional<SampleTime> TableReader::syncAtOrAfter(std::uint64_t sample) {
    return timeIfInTrack(syncSamples_ ? syncSamples_->atOrAfter(sample) : sample);
}

std::optional<SampleTime> TableReader::syncAtOrBefore(std::uint64_t sample) {
    return timeIfInTrack(syncSamples_ ? syncSamples_->atOrBefore(sample) : sample);
}

std::optional<SampleTime> TableReader::timeIfInTrack(std::optional<std::uint64_t> sample) {
    // A sync table may name samples outside the track; these give nothing instead of the error
    // that `timeOf` would raise.
    const bool inTrack = sample && *sample >= 1 && *sample <= tables_.sampleCount();
    return inTrack ? std::optional(timeOf(*sample)) : std::nullopt;
}

std::optional<qz9_play_sbgp_info> TableReader::currentGroup(std::uint32_t n) {
    return currentSample_ != 0 ? std::optional(nth(groups_, n).describe(currentSample_)) : std::nullopt;
}

} // namespace vexa::box
