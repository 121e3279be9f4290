#pragma once

#include "vexa/util/export.h"

#include <cstdint>
#include <memory>

namespace vexa::util {

/// A growable buffer for essence. Unlike a vector it never fills new bytes, and it never shrinks its block.
/// Growing throws `assertion_failure` when the memory cannot be had.
class VEXA_API byte_buffer {
public:
    /// The first byte; null while nothing was reserved.
    std::uint8_t* data() { return data_.get(); }
    /// The first byte; null while nothing was reserved.
    const std::uint8_t* data() const { return data_.get(); }
    /// The number of bytes held.
    std::uint64_t size() const { return size_; }
    /// The number of bytes that fit without growing.
    std::uint64_t capacity() const { return capacity_; }

    /// Makes room for `capacity` bytes and keeps the content.
    void reserve(std::uint64_t capacity);
    /// Sets the size; new bytes have no particular value.
    void resize(std::uint64_t size);
    /// Replaces the content by a range that lies outside this buffer.
    void assign(const std::uint8_t* first, const std::uint8_t* last);
    /// Appends a range that lies outside this buffer.
    void append(const std::uint8_t* first, const std::uint8_t* last);
    /// Sets the size to 0 and keeps the block.
    void clear() { size_ = 0; }
    /// Exchanges blocks and sizes.
    void swap(byte_buffer& other) noexcept;

    /// An empty buffer without a block.
    byte_buffer() = default;
    /// Takes the block of `other`, which is left empty.
    byte_buffer(byte_buffer&& other) noexcept { swap(other); }
    /// Exchanges blocks with `other`.
    byte_buffer& operator=(byte_buffer&& other) noexcept {
        swap(other);
        return *this;
    }

private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::uint64_t capacity_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace vexa::util
