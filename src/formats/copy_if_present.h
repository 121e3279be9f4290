#pragma once

#include <functional>

namespace vexa {

/// Copies an optional property of a set, given by its two accessors, and leaves the target alone when it is absent.
template <typename Target, typename Set, typename Has, typename Get>
void copyIfPresent(Target& target, const Set& set, Has has, Get get) {
    if (std::invoke(has, set))
        target = std::invoke(get, set);
}

} // namespace vexa
