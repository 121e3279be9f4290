#pragma once

#include "mp4/box/core/file.h"

#include <iterator>

namespace vexa::box {

/// A box in the file.
struct Box : qz9_box_location {
    std::uint32_t type;
};

/// A box or a descriptor in memory.
struct LoadedBox {
    std::uint32_t type;
    Span box;
    Cursor payload;
};

/// Takes the next box off `rest`; nothing when fewer than 8 bytes remain. A box that declares size 0 or overruns the
/// range reaches to its end (ISO/IEC 14496-12, 4.2).
std::optional<Box> nextBox(const File& file, Span& rest);

/// The same for boxes in memory.
std::optional<LoadedBox> nextBox(Cursor& rest);

/// The same for the entries of private items, whose header is a 16-bit size and a 32-bit tag.
std::optional<Box> nextShortBox(const File& file, Span& rest);

/// The same for descriptors, whose header is a tag and a size of one to four bytes (ISO/IEC 14496-1, 8.3.3).
std::optional<LoadedBox> nextDescriptor(Cursor& rest);

/// A walk over at most `limit` children of a range, to be used once.
template <class Next>
class Walk {
public:
    using Child = std::invoke_result_t<Next&>;

    Walk(Next next, std::uint64_t limit) : next_(next), left_(limit) {}

    struct Iterator {
        auto& operator*() { return *child; }
        void operator++() { child = walk.next(); }
        bool operator==(std::default_sentinel_t) const { return !child; }

        Walk& walk;
        Child child;
    };

    Iterator begin() { return {*this, next()}; }
    std::default_sentinel_t end() const { return {}; }

    /// The first child of each of the types. The whole range is walked, so a damaged header anywhere in it fails.
    template <class... Types>
    std::array<Child, sizeof...(Types)> firstOfEach(Types... types) {
        const std::array<std::uint32_t, sizeof...(Types)> wanted{types...};
        std::array<Child, sizeof...(Types)> found;
        for (const auto& child : *this) {
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                if (child.type == wanted[i] && !found[i]) {
                    found[i] = child;
                }
            }
        }
        return found;
    }

    /// The same for one type.
    Child first(std::uint32_t type) { return firstOfEach(type)[0]; }

private:
    Child next() { return left_-- > 0 ? next_() : std::nullopt; }

    Next next_;
    std::uint64_t left_;
};

inline constexpr std::uint64_t unlimited = UINT64_MAX;

/// The boxes in a range of the file.
inline auto children(const File& file, Span range, std::uint64_t limit = unlimited) {
    range.size = std::min(range.size, UINT64_MAX - range.offset);
    return Walk([&file, range]() mutable { return nextBox(file, range); }, limit);
}

/// The boxes in bytes in memory.
inline auto children(Cursor range, std::uint64_t limit = unlimited) {
    return Walk([range]() mutable { return nextBox(range); }, limit);
}

/// The entries of a private item.
inline auto shortChildren(const File& file, Span range, std::uint64_t limit) {
    return Walk([&file, range]() mutable { return nextShortBox(file, range); }, limit);
}

/// The descriptors in bytes in memory.
inline auto descriptors(Cursor range) {
    return Walk([range]() mutable { return nextDescriptor(range); }, unlimited);
}

/// What follows the version and flags of a full box of version 0.
Span contentOf(const File& file, const Box& box);

} // namespace vexa::box
