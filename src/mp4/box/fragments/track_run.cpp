#include "mp4/box/fragments/track_run.h"

#include "mp4/box/tables/budget.h"

#include <bit>

namespace vexa::box {
namespace {

namespace flag {
constexpr std::uint32_t dataOffset = 0x1;
constexpr std::uint32_t firstSampleFlags = 0x4;
constexpr std::uint32_t duration = 0x100;
constexpr std::uint32_t size = 0x200;
constexpr std::uint32_t sampleFlags = 0x400;
constexpr std::uint32_t compositionOffset = 0x800;
constexpr std::uint32_t perSample = duration | size | sampleFlags | compositionOffset;
} // namespace flag

} // namespace

TrackRun::TrackRun(const File& file, Span payload, const FragmentHeader& fragment, const RunPosition& previousEnd,
                   std::uint64_t allowance)
    : defaults_{fragment.defaults.sampleDuration, fragment.defaults.sampleSize, fragment.defaults.sampleFlags, 0},
      start_(previousEnd) {
    Allowance room(allowance);
    room.spend(cost::trackRun + Memory::headerSize);
    const Table table = readHead(file, payload, fragment.baseDataOffset);
    require(endSample() <= UINT32_MAX);
    position_ = start_;
    if (has(flag::perSample)) {
        entries_.emplace(file, table, clampCount(table.count, room.left(), table.width));
    }
}

Table TrackRun::readHead(const File& file, Span payload, std::uint64_t baseDataOffset) {
    Head<16> in(file, payload);
    head_ = in.fullBox(1);
    count_ = in.u32();
    if (has(flag::dataOffset)) {
        start_.offset = present(addSigned(baseDataOffset, static_cast<std::int32_t>(in.u32())), overflow);
    }
    firstSampleFlags_ = has(flag::firstSampleFlags) ? in.u32() : 0;
    if (!has(flag::perSample)) {
        require(in.tail().size == 0, ioError);
        return {};
    }
    const Table table =
        tableIn(in.tail(), 4 * static_cast<std::uint32_t>(std::popcount(head_.flags & flag::perSample)), count_);
    count_ = table.count;
    return table;
}

bool TrackRun::hasUniformFlags() const {
    return !has(flag::sampleFlags);
}

const RunPosition& TrackRun::end() {
    if (!end_) {
        end_ = moved(position_, endSample());
    }
    return *end_;
}

bool TrackRun::seekTime(std::uint64_t time) {
    if (time < position_.time && time - start_.time < position_.time - time) {
        position_ = start_;
    }
    if (!has(flag::duration)) {
        const std::uint64_t passed = defaults_.duration != 0 ? (time - start_.time) / defaults_.duration : count_;
        seekSample(start_.sample + std::min<std::uint64_t>(passed, count_));
        return passed < count_;
    }
    while (time < position_.time) {
        seekSample(position_.sample - 1);
    }
    while (position_.sample < endSample() && time - position_.time >= sample().duration) {
        seekSample(position_.sample + 1);
    }
    return position_.sample < endSample();
}

RunSample TrackRun::sampleAt(std::uint64_t sample) {
    RunSample result = defaults_;
    if (entries_) {
        Cursor in = entries_->entry(sample - start_.sample);
        const auto field = [&](std::uint32_t bit, std::uint32_t otherwise) { return has(bit) ? in.u32() : otherwise; };
        result = {field(flag::duration, result.duration), field(flag::size, result.size),
                  field(flag::sampleFlags, result.flags), field(flag::compositionOffset, 0)};
    }
    if (sample == start_.sample && has(flag::firstSampleFlags)) {
        result.flags = firstSampleFlags_;
    }
    return result;
}

// Times need no check: a track fragment has fewer than 2^32 samples, each shorter than 2^32.
RunPosition TrackRun::moved(RunPosition position, std::uint64_t sample) {
    if (!has(flag::duration | flag::size)) {
        const std::uint64_t passed = sample - start_.sample;
        return {sample, start_.time + passed * defaults_.duration, add(start_.offset, passed * defaults_.size)};
    }
    while (position.sample > sample) {
        const RunSample passed = sampleAt(position.sample - 1);
        position = {position.sample - 1, position.time - passed.duration, position.offset - passed.size};
    }
    while (position.sample < sample) {
        const RunSample passed = sampleAt(position.sample);
        position = {position.sample + 1, position.time + passed.duration, add(position.offset, passed.size)};
    }
    return position;
}

} // namespace vexa::box
