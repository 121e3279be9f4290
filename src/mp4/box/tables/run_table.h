#pragma once

#include "mp4/box/tables/window.h"

namespace vexa::box {

/// An entry of "ctts" or "sbgp": samples that share a value.
struct ValueRun {
    struct Decoder {
        ValueRun operator()(Window& window, std::uint32_t index) const {
            Cursor in = window.entry(index);
            return {in.u32(), in.u32()};
        }
    };

    std::uint64_t duration() const { return 0; }

    std::uint64_t samples;
    std::uint32_t value;
};

/// An entry of "stts": samples that last equally long.
struct TimeRun {
    struct Decoder {
        TimeRun operator()(Window& window, std::uint32_t index) const {
            Cursor in = window.entry(index);
            return {in.u32(), in.u32()};
        }
    };

    std::uint64_t duration() const { return samples * delta; }

    std::uint64_t samples;
    std::uint32_t delta;
};

/// An entry of "stsc": chunks that hold equally many samples. It ends where the next one begins.
struct ChunkRun {
    struct Decoder {
        ChunkRun operator()(Window& window, std::uint32_t index) const {
            Cursor in = window.entry(index);
            ChunkRun run{in.u32(), in.u32(), in.u32(), 0};
            const std::uint64_t endChunk =
                index + 1 < window.count() ? window.entry(index + 1).u32() : std::uint64_t{chunkCount} + 1;
            require(endChunk >= run.firstChunk);
            run.samples = (endChunk - run.firstChunk) * run.samplesPerChunk;
            return run;
        }

        std::uint32_t chunkCount;
    };

    std::uint64_t duration() const { return 0; }

    std::uint32_t firstChunk;
    std::uint32_t samplesPerChunk;
    std::uint32_t descriptionIndex;
    std::uint64_t samples;
};

/// A run-length coded table. A run's place is the sum of the runs before it, so a lookup walks from the run found last.
/// Walking back only takes away what was added, which makes every answer that of a walk from the first entry.
template <class Run>
class RunTable {
public:
    struct Place {
        std::uint64_t sample = 1;
        std::uint64_t time = 0;
    };

    struct PlacedRun : Run {
        Place start;
        Place end;
    };

    RunTable(const File& file, const Table& table, std::uint32_t capacity, typename Run::Decoder decode = {})
        : window_(file, table, capacity), decode_(decode) {}

    /// The run that holds a sample; `notFound` past the last run.
    PlacedRun bySample(std::uint64_t sample) { return seek(sample, &Place::sample); }

    /// The run that covers a time; `notFound` past the last run.
    PlacedRun byTime(std::uint64_t time) { return seek(time, &Place::time); }

private:
    PlacedRun seek(std::uint64_t key, std::uint64_t Place::*measure) {
        if (key < current_.start.*measure / 2) {
            runsPassed_ = 0;
            current_ = {};
        }
        while (key < current_.start.*measure) {
            const Run run = decode_(window_, runsPassed_ - 2);
            current_ = {
                run, {current_.start.sample - run.samples, current_.start.time - run.duration()}, current_.start};
            --runsPassed_;
        }
        while (key >= current_.end.*measure) {
            const Run run = decode_(window_, runsPassed_);
            current_ = {
                run, current_.end, {add(current_.end.sample, run.samples), add(current_.end.time, run.duration())}};
            ++runsPassed_;
        }
        return current_;
    }

    Window window_;
    typename Run::Decoder decode_;
    std::uint32_t runsPassed_ = 0; ///< With the current one.
    PlacedRun current_{};
};

} // namespace vexa::box
