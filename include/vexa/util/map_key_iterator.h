#pragma once

#include <cstddef>
#include <iterator>
#include <map>

namespace vexa::util {

/// Walks the keys of a map without giving access to its values.
template <typename Key, typename Value>
class map_key_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Key;
    using difference_type = std::ptrdiff_t;
    using pointer = const Key*;
    using reference = const Key&;

    map_key_iterator() = default;
    explicit map_key_iterator(typename std::map<Key, Value>::const_iterator entry) : entry_(entry) {}

    reference operator*() const { return entry_->first; }
    pointer operator->() const { return &entry_->first; }

    map_key_iterator& operator++() {
        ++entry_;
        return *this;
    }

    map_key_iterator operator++(int) { return map_key_iterator(entry_++); }

    bool operator==(const map_key_iterator&) const = default;

private:
    typename std::map<Key, Value>::const_iterator entry_;
};

} // namespace vexa::util
