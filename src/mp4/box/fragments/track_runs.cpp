#include "mp4/box/fragments/track_runs.h"

namespace vexa::box {

TrackRuns::TrackRuns(const File& file, const FragmentHeader& fragment, std::uint64_t allowance)
    : file_(file), fragment_(fragment), allowance_(allowance), unread_(fragment.content) {}

bool TrackRuns::seekTime(std::uint64_t time) {
    if (run_ && time < run_->start().time) {
        run_.reset();
        number_ = 0;
        unread_ = fragment_.content;
    }
    do {
        if (run_ && run_->seekTime(time)) {
            return true;
        }
    } while (nextRun());
    return false;
}

void TrackRuns::seekSample(std::uint32_t run, std::uint32_t sample) {
    while (number_ < run && nextRun()) {
    }
    require(run_ && number_ == run && sample >= 1 && run_->start().sample + sample <= run_->endSample());
    run_->seekSample(run_->start().sample + sample - 1);
}

std::uint64_t TrackRuns::duration() {
    while (nextRun()) {
    }
    return run_ ? run_->end().time : 0;
}

std::uint64_t TrackRuns::dataEnd() {
    std::optional<std::uint64_t> greatest;
    while (nextRun()) {
        greatest = std::max(greatest.value_or(0), run_->end().offset);
    }
    return greatest.value_or(fragment_.baseDataOffset);
}

bool TrackRuns::nextRun() {
    while (const auto box = nextBox(file_, unread_)) {
        if (box->type == fourcc("trun")) {
            const RunPosition previousEnd = run_ ? run_->end() : RunPosition{1, 0, fragment_.baseDataOffset};
            run_.emplace(file_, box->payload, fragment_, previousEnd, allowance_);
            ++number_;
            return true;
        }
    }
    return false;
}

} // namespace vexa::box
