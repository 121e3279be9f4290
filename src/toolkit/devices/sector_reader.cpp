#include "toolkit/devices/sector_reader.h"

#include <algorithm>
#include <memory>

namespace vexa {

std::int64_t SectorReader::read(std::int64_t position, std::span<char> target, std::size_t limit) {
    if (const std::int64_t copied = copyHeld(position, target); copied != 0)
        return copied;

    const auto sector = static_cast<std::size_t>(file_.sectorSize());
    const std::int64_t offset = position % file_.sectorSize();
    const std::size_t wanted = static_cast<std::size_t>(offset) + std::min(target.size(), limit);
    const std::size_t size = (wanted + sector - 1) / sector * sector;

    // Only a read of exactly the sectors asked for goes straight to the caller; one capped below its request is held
    // like any other, and serves the reads that follow.
    if (offset == 0 && size == target.size() && reinterpret_cast<std::uintptr_t>(target.data()) % sector == 0)
        return file_.read(position, target);
    fetch(position - offset, size);
    return copyHeld(position, target);
}

void SectorReader::fetch(std::int64_t start, std::size_t size) {
    forget();
    const auto sector = static_cast<std::size_t>(file_.sectorSize());
    std::size_t room = size + sector;
    storage_.reserve(room);
    void* block = storage_.data();
    auto* aligned = static_cast<char*>(std::align(sector, size, block, room));

    held_ = {aligned, static_cast<std::size_t>(file_.read(start, {aligned, size}))};
    heldPosition_ = start;
}

std::int64_t SectorReader::copyHeld(std::int64_t position, std::span<char> target) const {
    const std::int64_t offset = position - heldPosition_;
    if (offset < 0 || offset >= std::ssize(held_))
        return 0;
    const std::int64_t count = std::min(std::ssize(target), std::ssize(held_) - offset);
    std::copy_n(held_.begin() + offset, count, target.begin());
    return count;
}

} // namespace vexa
