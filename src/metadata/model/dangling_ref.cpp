/*
 * Records which elements of an array are resolved and counts those in front of a position, with a
 * fully resolved prefix to shorten the count.
 */
#include "vexa/metadata/model/dangling_ref.h"

namespace vexa {

std::size_t ArrayResolution::addElement() {
    resolved_.push_back(false);
    return resolved_.size() - 1;
}

// `position` must not lie inside the prefix, which is counted whole; an unresolved position never
// does. With 0, 1 and 3 resolved, the count before 4 is 2 + 1 = 3.
std::size_t ArrayResolution::countResolvedBefore(std::size_t position) const {
    std::size_t count = resolvedPrefix_;
    for (std::size_t earlier = resolvedPrefix_; earlier < position; ++earlier)
        if (resolved_[earlier])
            ++count;
    return count;
}

void ArrayResolution::markResolved(std::size_t position) {
    resolved_[position] = true;
    while (resolvedPrefix_ < resolved_.size() && resolved_[resolvedPrefix_])
        ++resolvedPrefix_;
}

} // namespace vexa
