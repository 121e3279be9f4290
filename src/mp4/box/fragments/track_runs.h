#pragma once

#include "mp4/box/fragments/track_run.h"

namespace vexa::box {

/// The runs of a track fragment, of which one is held at a time. After a failure it must not be used again.
class TrackRuns {
public:
    /// A run may take `allowance` bytes of the runtime pool.
    TrackRuns(const File& file, const FragmentHeader& fragment, std::uint64_t allowance);

    /// The run that a successful seek ended in.
    TrackRun& current() { return *run_; }

    /// The number of that run; 0 when the fragment has none.
    std::uint32_t currentNumber() const { return number_; }

    /// Moves to the sample that covers a time from the start of the fragment; false, and at the end, when none does.
    bool seekTime(std::uint64_t time);

    /// Moves on to a sample of a run; `malformed` when there is none.
    void seekSample(std::uint32_t run, std::uint32_t sample);

    /// Moves to the last run and gives the duration of all runs.
    std::uint64_t duration();

    /// Moves through all runs and gives the greatest end of their data.
    std::uint64_t dataEnd();

private:
    bool nextRun();

    const File& file_;
    FragmentHeader fragment_;
    std::uint64_t allowance_;
    Span unread_;
    std::uint32_t number_ = 0;
    std::optional<TrackRun> run_;
};

} // namespace vexa::box
