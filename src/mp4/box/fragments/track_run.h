#pragma once

#include "mp4/box/fragments/fragment_header.h"
#include "mp4/box/tables/window.h"

namespace vexa::box {

/// The start of a sample of a track fragment, or the end of a run.
struct RunPosition {
    std::uint64_t sample; ///< Its number within the track fragment.
    std::uint64_t time;   ///< From the start of the track fragment.
    std::uint64_t offset;
};

/// A sample as a run describes it.
struct RunSample {
    std::uint32_t duration;
    std::uint32_t size;
    std::uint32_t flags;
    std::uint32_t compositionOffset;
};

/// A "trun" box (ISO/IEC 14496-12, 8.8.8) with a window on its entries and a position among its samples.
class TrackRun {
public:
    /// Reads the head of a run that follows `previousEnd`. The window takes what it can of `allowance`.
    TrackRun(const File& file, Span payload, const FragmentHeader& fragment, const RunPosition& previousEnd,
             std::uint64_t allowance);

    const RunPosition& start() const { return start_; }
    const RunPosition& position() const { return position_; }
    const RunPosition& end();

    /// The samples of the run end before this one.
    std::uint64_t endSample() const { return start_.sample + count_; }

    /// The sample at the position.
    RunSample sample() { return sampleAt(position_.sample); }

    bool hasSignedOffsets() const { return head_.version != 0; }

    /// Whether all samples but the first have the same flags.
    bool hasUniformFlags() const;

    /// Moves to the sample that covers a time at or after the start; false, and at the end, when none does.
    bool seekTime(std::uint64_t time);

    /// Moves to a sample of the run, or to its end.
    void seekSample(std::uint64_t sample) { position_ = moved(position_, sample); }

private:
    bool has(std::uint32_t flag) const { return (head_.flags & flag) != 0; }
    Table readHead(const File& file, Span payload, std::uint64_t baseDataOffset);
    RunSample sampleAt(std::uint64_t sample);
    RunPosition moved(RunPosition position, std::uint64_t sample);

    RunSample defaults_;
    FullBox head_{};
    std::uint32_t count_ = 0;
    std::uint32_t firstSampleFlags_ = 0;
    RunPosition start_;
    RunPosition position_{};
    std::optional<RunPosition> end_;
    std::optional<Window> entries_; ///< Absent when the samples have no fields of their own.
};

} // namespace vexa::box
