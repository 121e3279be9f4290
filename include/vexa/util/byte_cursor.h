#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/check.h"

#include <algorithm>

namespace vexa {

/// Reads through bytes that it does not own and cannot leave. Running out of them throws `util::assertion_failure`,
/// with the text of the stream operation that each member stands for.
class ByteCursor {
public:
    /// Starts at the first of `bytes`, which must outlive the cursor.
    constexpr explicit ByteCursor(ByteSpan bytes) : bytes_(bytes) {}

    /// The number of bytes consumed.
    constexpr std::size_t position() const { return position_; }

    /// The number of bytes left.
    constexpr std::size_t remaining() const { return bytes_.size() - position_; }

    /// Reads a big-endian integer ("successful get()").
    template <std::integral T>
    constexpr T get() {
        return util::loadBigEndian<T>(take(sizeof(T), "successful get()").data());
    }

    /// Consumes `size` bytes and returns them in place ("successful read()").
    constexpr ByteSpan read(std::uint64_t size) { return take(size, "successful read()"); }

    /// Fills `target` with the next bytes ("successful read()").
    constexpr void readInto(std::span<std::uint8_t> target) {
        std::copy_n(read(target.size()).begin(), target.size(), target.begin());
    }

    /// Consumes all bytes that are left and returns them in place.
    constexpr ByteSpan readRest() { return read(remaining()); }

    /// Passes over `size` bytes ("successful seekg()").
    constexpr void skip(std::uint64_t size) { take(size, "successful seekg()"); }

    /// Demands that no byte is left ("valid external length").
    constexpr void checkEnd() const { util::check(remaining() == 0, "valid external length"); }

private:
    constexpr ByteSpan take(std::uint64_t size, std::string_view condition) {
        util::check(size <= remaining(), condition);
        const ByteSpan taken = bytes_.subspan(position_, static_cast<std::size_t>(size));
        position_ += taken.size();
        return taken;
    }

    ByteSpan bytes_;
    std::size_t position_ = 0;
};

} // namespace vexa
