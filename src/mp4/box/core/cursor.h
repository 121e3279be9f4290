#pragma once

#include "mp4/box/core/failure.h"

#include <algorithm>
#include <span>

namespace vexa::box {

using ByteView = std::span<const std::uint8_t>;

/// A stretch of the file.
using Span = qz9_span;

/// The offset behind a span.
inline std::uint64_t endOf(Span span) {
    return span.offset + span.size;
}

/// What is left of a span from file offset `position` on.
inline Span from(Span span, std::uint64_t position) {
    return {position, endOf(span) - position};
}

/// Bytes or a text that a getter hands out; a view of a block that its handle owns. Absent, it has length 0.
struct Body {
    ByteView bytes;
    bool isText = false;

    /// A text counts a terminating zero, whether or not the file has one.
    std::uint32_t length() const { return countOf(bytes) + (isText ? 1 : 0); }
};

/// The head of a full box.
struct FullBox {
    std::uint8_t version;
    std::uint32_t flags;
};

/// Reads big-endian fields from bytes of the file. Reading past the end is `malformed`, which is also how the readers
/// of boxes enforce their minimum sizes.
class Cursor {
public:
    Cursor(ByteView bytes, std::uint64_t fileOffset) : rest_(bytes), position_(fileOffset) {}

    ByteView rest() const { return rest_; }
    std::size_t remaining() const { return rest_.size(); }
    std::uint64_t position() const { return position_; }

    /// Where the unread bytes lie in the file.
    Span span() const { return {position_, rest_.size()}; }

    ByteView bytes(std::uint64_t count) {
        require(count <= rest_.size());
        const ByteView taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        position_ += count;
        return taken;
    }

    void skip(std::uint64_t count) { bytes(count); }

    /// A number of 0 to 8 bytes.
    std::uint64_t number(std::uint32_t width) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : bytes(width)) {
            value = value << 8 | byte;
        }
        return value;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u24() { return static_cast<std::uint32_t>(number(3)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    qz9_fixed8 fixed8() { return {u8(), u8()}; }
    qz9_fixed16 fixed16() { return {u16(), u16()}; }
    qz9_word_pair wordPair() { return {u16(), u16()}; }

    /// A time or an offset, which has 32 bits in version 0 of a box and 64 bits in version 1.
    std::uint64_t versioned(std::uint8_t version) { return number(version == 0 ? 4 : 8); }

    /// Fills an array of numbers.
    template <class Array>
    Array array() {
        Array values;
        for (auto& value : values) {
            value = static_cast<typename Array::value_type>(number(sizeof value));
        }
        return values;
    }

    FullBox fullBox(std::uint8_t highestVersion = 0) {
        const FullBox head{u8(), u24()};
        require(head.version <= highestVersion);
        return head;
    }

    /// A text that ends with a zero or with the bytes; absent when no bytes remain.
    Body text() {
        if (rest_.empty()) {
            return {};
        }
        const ByteView letters(rest_.begin(), std::find(rest_.begin(), rest_.end(), 0));
        skip(std::min(letters.size() + 1, rest_.size()));
        return {letters, true};
    }

    /// A text that must end with a zero.
    Body terminatedText() {
        require(std::find(rest_.begin(), rest_.end(), 0) != rest_.end());
        return text();
    }

private:
    ByteView rest_;
    std::uint64_t position_;
};

/// Reads bit fields, most significant first, taking bytes from a cursor as they are needed.
class Bits {
public:
    explicit Bits(Cursor& in) : in_(in) {}

    template <class T = std::uint8_t>
    T take(std::uint32_t count) {
        for (; held_ < count; held_ += 8) {
            bits_ = bits_ << 8 | in_.u8();
        }
        held_ -= count;
        return static_cast<T>(bits_ >> held_ & ((std::uint64_t{1} << count) - 1));
    }

    /// Passes over reserved bits.
    Bits& skip(std::uint32_t count) {
        take(count);
        return *this;
    }

private:
    Cursor& in_;
    std::uint64_t bits_ = 0;
    std::uint32_t held_ = 0;
};

} // namespace vexa::box
