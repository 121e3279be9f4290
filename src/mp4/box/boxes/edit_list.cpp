#include "mp4/box/boxes/edit_list.h"

namespace vexa::box {
namespace {

bool isEmpty(const qz9_play_elst_entry_info& edit) {
    return edit.mediaTime == UINT64_MAX;
}

std::uint64_t readMediaTime(Cursor& in, std::uint8_t version) {
    return version == 0 ? static_cast<std::uint64_t>(static_cast<std::int32_t>(in.u32())) : in.number(8);
}

} // namespace

EditList::EditList(const File& file, const Movie& movie, const Track& track, const CountedBox& elst)
    : track_(track), movieTimescale_(movie.timescale), edits_(file.memory()) {
    const Table table = elst.table(elst.version == 0 ? 12 : 20);
    const Block block = file.load({table.offset, std::uint64_t{table.count} * table.width});
    edits_.reserve(table.count);
    for (Cursor in = block.cursor(); in.remaining() != 0;) {
        edits_.push_back({in.versioned(elst.version), readMediaTime(in, elst.version), in.fixed16()});
    }
}

std::uint64_t EditList::duration() const {
    std::uint64_t sum = 0;
    for (const auto& edit : edits_) {
        sum = add(sum, edit.segmentDuration);
    }
    return sum;
}

std::optional<std::uint64_t> EditList::mediaTime(std::uint64_t movieTime, std::uint64_t instant) const {
    std::uint64_t start = 0;
    for (const auto& edit : edits_) {
        if (instant - start < edit.segmentDuration) {
            return isEmpty(edit) ? std::nullopt : std::optional(add(toMediaScale(movieTime - start), edit.mediaTime));
        }
        start += edit.segmentDuration;
    }
    return toMediaScale(movieTime);
}

std::uint64_t EditList::offset() const {
    require(track_.mediaHeader.has_value());
    std::uint64_t sum = 0;
    for (const auto& edit : edits_) {
        const std::uint64_t length = toMediaScale(edit.segmentDuration);
        require(isEmpty(edit) || length == track_.mediaDuration, wrongKind);
        sum = add(sum, isEmpty(edit) ? length : edit.mediaTime);
    }
    const auto emptyEdits = std::ranges::count_if(edits_, isEmpty);
    require(emptyEdits <= 1 && std::ssize(edits_) - emptyEdits <= 1, wrongKind);
    return sum;
}

} // namespace vexa::box
