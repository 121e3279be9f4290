/*
 * Places the samples of one track fragment on the timeline of the track and describes the current
 * one. Times inside the runs are relative, and `startTime_` is added to them; it comes from the
 * decode time box or the running time, and `anchor` may correct it. The side boxes are charged
 * first and the runs get what is left of the allowance.
 */
#include "mp4/box/fragments/track_fragment.h"

namespace vexa::box {
namespace {

// The sample flags of ISO/IEC 14496-12, 8.8.3.1.
constexpr std::uint32_t nonSyncFlag = 0x10000;
constexpr int dependencyShift = 20;

} // namespace

TrackFragment::TrackFragment(const File& file, const FragmentHeader& header, TrackTables& tables, Allowance allowance,
                             std::uint64_t runningTime, bool believeDecodeTime)
    : moof_(header.moof.box), descriptionIndex_(header.defaults.sampleDescriptionIndex),
      side_(file, header, tables, allowance), runs_(file, header, side_.allowanceLeft()),
      startTime_(believeDecodeTime ? side_.decodeTime.value_or(runningTime) : runningTime) {}

std::optional<std::uint64_t> TrackFragment::endTime() {
    const std::uint64_t duration = runs_.duration();
    // Without a current run there is no end, which lets a walk over fragments pass over this one.
    return runs_.currentNumber() != 0 ? std::optional(add(startTime_, duration)) : std::nullopt;
}

// Shifts the whole fragment so that the sample named by the point falls on the point's time. For a
// presentation time of 5000, a composition offset of 200 and a sample found at 4000, the target is
// 4800 and the start moves 800 later. A move to an earlier time is refused.
void TrackFragment::anchor(const AccessPoint& point, bool atPresentationTime) {
    runs_.seekSample(point.run, point.sample);
    const TimedSample found = sample();
    const std::uint64_t target =
        present(addSigned(point.time, atPresentationTime ? -compositionOffsetOf(found.info) : 0), malformed);
    require(target >= found.time);
    startTime_ += target - found.time;
}

TimedSample TrackFragment::sample() {
    TrackRun& run = runs_.current();
    const RunSample entry = run.sample();
    qz9_play_sample_info info{};
    info.size = entry.size;
    info.offset = run.position().offset;
    info.duration = entry.duration;
    info.sync = (entry.flags & nonSyncFlag) == 0;
    // The cast keeps bits 20 to 27 and drops the four above them: flags of 0x02000000 give 0x20.
    info.dependency = static_cast<std::uint8_t>(entry.flags >> dependencyShift);
    info.compositionOffset = entry.compositionOffset;
    info.compositionOffsetSigned = run.hasSignedOffsets();
    info.sampleDescriptionIndex = descriptionIndex_;
    const std::uint64_t end = add(startTime_, run.position().time + entry.duration);
    return {end - entry.duration, info};
}

TimedSample TrackFragment::describe(bool withRestOfRun) {
    TimedSample found = sample();
    TrackRun& run = runs_.current();
    const RunPosition& position = run.position();
    if (withRestOfRun) {
        const RunPosition& end = run.end();
        // Measured from the start of the current sample, so its own size and duration are
        // included.
        found.info.restOfChunkSize = end.offset - position.offset;
        found.info.restOfChunkDuration = end.time - position.time;
        found.info.restOfChunkSamples = static_cast<std::uint32_t>(end.sample - position.sample);
    }
    found.info.aux =
        side_.describe({position.sample, runs_.currentNumber(), {run.start().sample, run.endSample()}}, withRestOfRun);
    return found;
}

std::pair<std::uint64_t, std::uint64_t> TrackFragment::stretchWithoutOtherSync() {
    const TimedSample found = sample();
    TrackRun& run = runs_.current();
    // A sync sample, a run with mixed flags or the first sample of a run says nothing about its
    // neighbours, so only the sample's own time is returned.
    if (found.info.sync != 0 || !run.hasUniformFlags() || run.position().sample == run.start().sample) {
        return {found.time, found.time + found.info.duration};
    }
    // The first sample may have flags of its own, so the instant at which it starts is left to be looked at.
    return {std::min(found.time, startTime_ + run.start().time + 1), add(startTime_, run.end().time)};
}

} // namespace vexa::box
