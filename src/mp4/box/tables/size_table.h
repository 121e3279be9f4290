#pragma once

#include "mp4/box/boxes/side_information.h"
#include "mp4/box/tables/window.h"

namespace vexa::box {

/// The samples from `first` up to, but without, `end`.
struct SampleRange {
    std::uint64_t first = 1;
    std::uint64_t end = 1;
};

/// The sizes in "stsz", "stz2" or "saiz". A sample past the table has size 0.
class SizeTable {
public:
    SizeTable(const File& file, const SizeBox& box, std::uint32_t capacity)
        : box_(box), window_(file, box.fields, capacity) {}

    std::uint32_t size(std::uint64_t sample);

    // Each sum is carried on from the one before, so that a walk through a long chunk stays linear.

    /// The total size of the samples that precede one in its chunk.
    std::uint64_t sumBefore(SampleRange range) { return move(before_, range); }

    /// The total size of the rest of a chunk.
    std::uint64_t sumOfRest(SampleRange range) { return move(rest_, range); }

private:
    struct Sum {
        SampleRange range;
        std::uint64_t total = 0;
    };

    std::uint64_t move(Sum& sum, SampleRange range);
    std::uint64_t total(std::uint64_t first, std::uint64_t end);

    SizeBox box_;
    Window window_;
    Sum before_;
    Sum rest_;
};

} // namespace vexa::box
