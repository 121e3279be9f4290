#pragma once

#include "mp4/box/boxes/random_access.h"
#include "mp4/box/fragments/fragment_side_boxes.h"
#include "mp4/box/fragments/track_runs.h"

namespace vexa::box {

/// A sample with its decoding time.
struct TimedSample {
    std::uint64_t time;
    qz9_play_sample_info info;
};

/// The composition offset of a sample as the number that it stands for.
inline std::int64_t compositionOffsetOf(const qz9_play_sample_info& info) {
    return info.compositionOffsetSigned != 0 ? std::int64_t{static_cast<std::int32_t>(info.compositionOffset)}
                                             : std::int64_t{info.compositionOffset};
}

/// A "traf" box, placed on the track's time line, and the sample of it that was found last.
class TrackFragment {
public:
    /// The fragment starts at `runningTime`, unless it is to believe its own "tfdt".
    TrackFragment(const File& file, const FragmentHeader& header, TrackTables& tables, Allowance allowance,
                  std::uint64_t runningTime, bool believeDecodeTime);

    Span moof() const { return moof_; }
    FragmentSideBoxes& side() { return side_; }
    std::uint64_t startTime() const { return startTime_; }

    /// Moves to the last run and gives its end; nothing when there is no run.
    std::optional<std::uint64_t> endTime();

    /// Finds the sample that covers a time at or after the start.
    bool seek(std::uint64_t time) { return runs_.seekTime(time - startTime_); }

    /// Finds the sample of an access point and shifts the fragment forward to give it the point's time.
    void anchor(const AccessPoint& point, bool atPresentationTime);

    /// The number of the sample found, within the fragment.
    std::uint64_t sampleNumber() { return runs_.current().position().sample; }

    /// What the run says of the sample found.
    TimedSample sample();

    /// The same with its side information.
    TimedSample describe(bool withRestOfRun);

    /// The times around the sample found in which a search need not look for another sync sample. They are those of the
    /// sample, or more when the rest of its run cannot have one.
    std::pair<std::uint64_t, std::uint64_t> stretchWithoutOtherSync();

private:
    Span moof_;
    std::uint32_t descriptionIndex_;
    FragmentSideBoxes side_;
    TrackRuns runs_;
    std::uint64_t startTime_;
};

} // namespace vexa::box
