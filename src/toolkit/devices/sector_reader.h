#pragma once

#include "util/platform/file.h"
#include "vexa/util/byte_buffer.h"

#include <cstdint>
#include <span>

namespace vexa {

/// Serves reads of any position, length and address from a file that accepts only whole, aligned sectors.
class SectorReader {
public:
    explicit SectorReader(platform::File& file) : file_(file) {}

    /// Reads into `target`, fetching no more sectors than cover `limit` bytes. Returns 0 at the end of the file.
    std::int64_t read(std::int64_t position, std::span<char> target, std::size_t limit);

    /// Drops the sectors held, which a write may have replaced.
    void forget() { held_ = {}; }

private:
    void fetch(std::int64_t start, std::size_t size);
    std::int64_t copyHeld(std::int64_t position, std::span<char> target) const;

    platform::File& file_;
    util::byte_buffer storage_;
    std::span<const char> held_;
    std::int64_t heldPosition_ = 0;
};

} // namespace vexa
