/*
 * Moves a single held track fragment to the sample that covers a requested time. `locate` tries
 * the held fragment first, then access points through `enter`, then a walk over the "moof" boxes
 * from the first one. `walk` hands the end of each fragment to the next as its running time.
 * Public moves go through `keepIf`, which drops the fragment when a move fails or throws.
 */
#include "mp4/box/fragments/fragment_reader.h"

#include "mp4/box/boxes/edit_list.h"

namespace vexa::box {

FragmentReader::FragmentReader(File& file, const BoxTree& tree, TrackTables& tables, const TrackBudget& budget,
                               bool presentationTimes)
    : file_(file), tree_(tree), tables_(tables), allowance_(budget.trackFragment),
      presentationTimes_(presentationTimes && tree.accessTables && !tree.accessTables->empty()),
      wholeFile_(file.measure()), index_(file, tree.findAccessTable(tables.track.id), budget) {
    // Takes the edit offset off the index: with an offset of 1000, a point at 1500 moves to 500
    // and one at 800 is dropped.
    if (presentationTimes_ && tables.edits && index_.last() != nullptr) {
        index_.shiftBack(EditList(file, tree.movie, tables.track, *tables.edits).offset());
    }
}

/// A move that fails or finds nothing leaves no fragment, so a fragment that is held always has a sample.
template <class Move>
TrackFragment* FragmentReader::keepIf(Move move) {
    try {
        if (!move()) {
            releaseFragment();
        }
        return current();
    } catch (...) {
        releaseFragment();
        throw;
    }
}

TrackFragment* FragmentReader::find(std::uint64_t time, std::int64_t syncOffset) {
    return keepIf(
        [&] { return tree_.firstFragment && locate(time, index_.find(time, presentationTimes_ ? syncOffset : 0)); });
}

std::uint64_t FragmentReader::endTime(std::uint64_t time, std::int64_t syncOffset) {
    if (const AccessPoint* point = index_.last()) {
        // With `UINT64_MAX` no start time is too late, so `enter` either holds a fragment or
        // throws.
        TrackFragment* last = keepIf([&] { return enter(*point, UINT64_MAX); });
        time = last->sample().time;
        require(find(time, syncOffset) != nullptr);
    }
    // Each turn goes on from the end of the fragment just found. The lookup that fails marks the
    // gap and also releases the fragment, so `current()` is null afterwards.
    while (find(time, syncOffset) != nullptr) {
        keepIf([&] {
            time = *fragment_->endTime();
            return true;
        });
    }
    return time;
}

bool FragmentReader::locate(std::uint64_t time, const AccessPoint* point) {
    // The held fragment is of use only if it starts in time and the index does not point to a
    // later "moof".
    if (fragment_ && fragment_->startTime() <= time &&
        (point == nullptr || point->moofOffset <= fragment_->moof().offset)) {
        if (fragment_->seek(time)) {
            return true;
        }
        // A point in this same "moof" that lies after the fragment's end falls through, so that
        // the fragment is loaded again and anchored to it.
        if (point == nullptr || point->moofOffset < fragment_->moof().offset || point->time <= fragment_->endTime()) {
            return walkOn(time);
        }
    }
    // The composition offset of a point is known only once its sample is read, so the point may prove too late.
    for (; point != nullptr; point = index_.before(*point)) {
        if (enter(*point, time)) {
            return fragment_->seek(time) || walkOn(time);
        }
        if (!presentationTimes_) {
            return false;
        }
    }
    return walk(*tree_.firstFragment, tables_.track.mediaDuration, time);
}

/// Loads the fragment of an access point; false when it starts after `time`.
bool FragmentReader::enter(const AccessPoint& point, std::uint64_t time) {
    require(point.moofOffset <= wholeFile_.size);
    Span rest = from(wholeFile_, point.moofOffset);
    const auto moof = nextBox(file_, rest);
    require(moof && moof->type == fourcc("moof") && load(*moof, presentationTimes_ ? tables_.track.mediaDuration : 0));
    // `anchor` can only move the start later, so a fragment that already starts after `time` is
    // not worth anchoring.
    if (fragment_->startTime() <= time) {
        fragment_->anchor(point, presentationTimes_);
    }
    return fragment_->startTime() <= time;
}

bool FragmentReader::walkOn(std::uint64_t time) {
    return walk(endOf(fragment_->moof()), *fragment_->endTime(), time);
}

bool FragmentReader::walk(std::uint64_t offset, std::uint64_t runningTime, std::uint64_t time) {
    for (const Box& box : children(file_, from(wholeFile_, std::min(offset, wholeFile_.size)))) {
        if (box.type != fourcc("moof") || !load(box, runningTime)) {
            continue;
        }
        // Fragments are taken to be in time order, so a start after `time` means that it lies in a
        // gap and the walk can stop.
        if (time < fragment_->startTime()) {
            return false;
        }
        if (fragment_->seek(time)) {
            return true;
        }
        // A fragment without an end time adds nothing, and the next one continues from the same
        // running time.
        runningTime = fragment_->endTime().value_or(runningTime);
    }
    return false;
}

bool FragmentReader::load(const Box& moof, std::uint64_t runningTime) {
    // Each fragment gets a copy of the full allowance, so the old one must go before the next is
    // built.
    releaseFragment();
    if (const auto header = findTrackFragment(file_, tree_.movie, moof, tables_.track, allowance_.left())) {
        fragment_.emplace(file_, *header, tables_, allowance_, runningTime, !presentationTimes_);
    }
    return fragment_.has_value();
}

} // namespace vexa::box
