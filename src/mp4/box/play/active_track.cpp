#include "mp4/box/play/active_track.h"

namespace vexa::box {

ActiveTrack::ActiveTrack(File& file, const BoxTree& tree, const Track& track, bool presentationTimes)
    : file_(file), tree_(tree), tables_(make<TrackTables>(file.memory(), Pool::records, file, track)),
      presentationTimes_(presentationTimes) {}

void ActiveTrack::reset() {
    tableReader_.reset();
    fragmentReader_.reset();
}

TableReader& ActiveTrack::tableReader() {
    return tableReader_ ? *tableReader_ : tableReader_.emplace(file_, *tables_, budget_.windows);
}

TrackFragment& ActiveTrack::currentFragment() {
    return present(present(fragmentReader_, wrongKind).current(), wrongKind);
}

qz9_play_sample_info ActiveTrack::describe(std::uint32_t sample, bool withRestOfChunk) {
    require(sample <= tables_->sampleCount(), notFound);
    const qz9_play_sample_info info = tableReader().describe(sample, withRestOfChunk);
    remember(info);
    return info;
}

TimedSample ActiveTrack::describeAt(std::uint64_t time, bool withRestOfChunk) {
    if (isInFragments(time)) {
        return fragmentAt(time).describe(withRestOfChunk);
    }
    const SampleTime found = turnToTables().sampleAt(time);
    return {found.time, describe(found.sample, withRestOfChunk)};
}

qz9_play_sbgp_info ActiveTrack::currentGroup(std::uint32_t n) {
    const auto group = tableReader_ ? tableReader_->currentGroup(n) : std::nullopt;
    return group.value_or(nth(tables_->groups, n).info);
}

std::uint64_t ActiveTrack::syncTime(std::uint64_t time, Direction direction) {
    return direction == Direction::forward ? nextSyncTime(time) : previousSyncTime(time);
}

std::uint64_t ActiveTrack::nextSyncTime(std::uint64_t time) {
    if (isInFragments(time)) {
        time = fragmentAt(time).stretchWithoutOtherSync().second;
    } else {
        TableReader& reader = turnToTables();
        const auto next =
            unless(notFound, [&] { return reader.syncAtOrAfter(std::uint64_t{reader.sampleAt(time).sample} + 1); });
        if (next) {
            return next->time;
        }
        time = tables_->track.mediaDuration;
        require(isInFragments(time), notFound);
    }
    for (;; time = currentFragment().stretchWithoutOtherSync().second) {
        if (const TimedSample sample = fragmentAt(time).sample(); sample.info.sync != 0) {
            return sample.time;
        }
    }
}

std::uint64_t ActiveTrack::previousSyncTime(std::uint64_t time) {
    require(time != 0, invalidArgument);
    if (!isInFragments(time)) {
        TableReader& reader = turnToTables();
        return present(reader.syncAtOrBefore(reader.sampleAt(time).sample - 1)).time;
    }
    fragmentAt(time);
    while ((time = currentFragment().stretchWithoutOtherSync().first) > tables_->track.mediaDuration) {
        if (const TimedSample sample = fragmentAt(time - 1).sample(); sample.info.sync != 0) {
            return sample.time;
        }
    }
    return present(turnToTables().syncAtOrBefore(present(tables_->sizes).count)).time;
}

std::uint64_t ActiveTrack::durationOfTables() {
    const std::uint64_t duration = tableReader().totalDuration();
    tableReader_.reset();
    return duration;
}

std::pair<std::uint64_t, std::uint64_t> ActiveTrack::durationsWithFragments() {
    // A track that is indexed and has all its samples in fragments may do without sample tables.
    const AccessTable* index = tree_.findAccessTable(tables_->track.id);
    const bool needsNoTables = index != nullptr && index->entries.count != 0 && !tables_->sizes;
    const std::uint64_t ofTables = needsNoTables ? 0 : turnToTables().totalDuration();
    return {ofTables, turnToFragments().endTime(ofTables, syncOffset_)};
}

bool ActiveTrack::isInFragments(std::uint64_t time) const {
    return tree_.movie.isFragmented() && tree_.firstFragment && time >= tables_->track.mediaDuration;
}

TableReader& ActiveTrack::turnToTables() {
    if (!tableReader_ && fragmentReader_) {
        fragmentReader_->releaseFragment();
    }
    return tableReader();
}

FragmentReader& ActiveTrack::turnToFragments() {
    tableReader_.reset();
    return fragmentReader_ ? *fragmentReader_
                           : fragmentReader_.emplace(file_, tree_, *tables_, budget_, presentationTimes_);
}

TrackFragment& ActiveTrack::fragmentAt(std::uint64_t time) {
    TrackFragment& fragment = present(turnToFragments().find(time, syncOffset_));
    remember(fragment.sample().info);
    return fragment;
}

void ActiveTrack::remember(const qz9_play_sample_info& sample) {
    if (sample.sync != 0) {
        syncOffset_ = compositionOffsetOf(sample);
    }
}

} // namespace vexa::box
