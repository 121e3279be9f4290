#pragma once

#include <cstddef>
#include <iterator>
#include <map>

namespace vexa::util {

/// Walks the keys of a map without giving access to its values.
template <typename Key, typename Value>
class map_key_iterator {
public:
    using iterator_category = std::forward_iterator_tag; ///< It moves forward only.
    using value_type = Key;                              ///< A key.
    using difference_type = std::ptrdiff_t;              ///< A number of entries.
    using pointer = const Key*;                          ///< Keys cannot be changed.
    using reference = const Key&;                        ///< Keys cannot be changed.

    map_key_iterator() = default;
    /// Stands at `entry`.
    explicit map_key_iterator(typename std::map<Key, Value>::const_iterator entry) : entry_(entry) {}

    /// The current key.
    reference operator*() const { return entry_->first; }
    /// The current key.
    pointer operator->() const { return &entry_->first; }

    /// Moves to the next key.
    map_key_iterator& operator++() {
        ++entry_;
        return *this;
    }

    /// Moves to the next key and answers the previous place.
    map_key_iterator operator++(int) { return map_key_iterator(entry_++); }

    /// Whether both stand at the same entry.
    bool operator==(const map_key_iterator&) const = default;

private:
    typename std::map<Key, Value>::const_iterator entry_;
};

} // namespace vexa::util
