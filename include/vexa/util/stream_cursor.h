#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"

#include <array>
#include <iosfwd>

namespace vexa {

/// The operations of `ByteCursor` over an input stream, so that one decoder serves both.
class VEXA_API StreamCursor {
public:
    /// Starts at the position of `stream`, which must outlive the cursor.
    explicit StreamCursor(std::istream& stream) : stream_(stream) {}

    /// The number of bytes consumed through this cursor.
    std::size_t position() const { return position_; }

    /// The number of bytes that can be read for certain; the stream may hold more.
    std::size_t remaining() const;

    /// Reads a big-endian integer ("successful get()").
    template <std::integral T>
    T get() {
        std::array<std::uint8_t, sizeof(T)> bytes{};
        fill(bytes, "successful get()");
        return util::loadBigEndian<T>(bytes.data());
    }

    /// Fills `target` with the next bytes ("successful read()").
    void readInto(std::span<std::uint8_t> target) { fill(target, "successful read()"); }

    /// Passes over `size` bytes ("successful seekg()").
    void skip(std::uint32_t size);

private:
    void fill(std::span<std::uint8_t> target, const char* condition);

    std::istream& stream_;
    std::size_t position_ = 0;
};

} // namespace vexa
