#pragma once

#include "mp4/box/tables/window.h"

namespace vexa::box {

/// The sync samples in "stss". A lookup walks from the entry found last.
class SyncTable {
public:
    SyncTable(const File& file, const Table& table, std::uint32_t capacity) : window_(file, table, capacity) {}

    std::optional<std::uint64_t> atOrAfter(std::uint64_t sample) {
        seek(sample);
        return below_ < window_.count() ? std::optional(window_.number(below_)) : std::nullopt;
    }

    std::optional<std::uint64_t> atOrBefore(std::uint64_t sample) {
        seek(sample + 1);
        return below_ > 0 ? std::optional(window_.number(below_ - 1)) : std::nullopt;
    }

private:
    void seek(std::uint64_t sample) {
        while (below_ > 0 && window_.number(below_ - 1) >= sample) {
            --below_;
        }
        while (below_ < window_.count() && window_.number(below_) < sample) {
            ++below_;
        }
    }

    Window window_;
    std::uint32_t below_ = 0; ///< The number of entries below the sample last sought.
};

} // namespace vexa::box
