/*
 * Implements a growable block of bytes that keeps its capacity apart from its size. `assign` and
 * `append` go through `resize`, which calls `reserve` when the block is too small.
 */
#include "vexa/util/byte_buffer.h"

#include "vexa/util/check.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace vexa::util {

void byte_buffer::reserve(std::uint64_t capacity) {
    if (capacity <= capacity_)
        return;
    std::unique_ptr<std::uint8_t[]> block;
    // A size beyond `ptrdiff_t` leaves `block` null, so it fails in the same way as an allocation
    // that did not succeed.
    if (std::in_range<std::ptrdiff_t>(capacity))
        block.reset(new (std::nothrow) std::uint8_t[capacity]);
    checkPresent(block, "successful allocation");
    // The old bytes are copied before `data_` lets go of them. New bytes past `size_` stay
    // uninitialised.
    std::copy_n(data(), size_, block.get());
    data_ = std::move(block);
    capacity_ = capacity;
}

void byte_buffer::resize(std::uint64_t size) {
    // Growing by at least half keeps repeated appends cheap: from capacity 100, size 101 reserves
    // 150, while size 400 reserves 400.
    if (size > capacity_)
        reserve(std::max(size, capacity_ + capacity_ / 2));
    size_ = size;
}

void byte_buffer::assign(const std::uint8_t* first, const std::uint8_t* last) {
    clear();
    append(first, last);
}

void byte_buffer::append(const std::uint8_t* first, const std::uint8_t* last) {
    check(first <= last, "valid range to append");
    const std::uint64_t start = size_;
    // This may replace the block, so the source range must not lie inside this buffer.
    resize(start + static_cast<std::uint64_t>(last - first));
    std::copy(first, last, data() + start);
}

void byte_buffer::swap(byte_buffer& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(capacity_, other.capacity_);
    std::swap(size_, other.size_);
}

} // namespace vexa::util
