#pragma once

#include "codec/bitstream/bit_stream.h"
#include "codec/bitstream/start_code.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <cstdint>

namespace vexa::util {

/// What the offset of a seek is counted from.
enum class seek_direction { begin, cursor, end };

/// Holds the source of a `byte_bit_stream`, so that it exists before the bit reader that refers to it.
class byte_bit_stream_base {
public:
    /// A cursor over bytes that it does not own.
    class stream_impl {
    public:
        stream_impl(const std::uint8_t* begin, const std::uint8_t* end) : begin_(begin), cursor_(begin), end_(end) {}

        /// Copies up to `count` bytes and gives their number. Asking for more than remain sets `eof` for good.
        std::int64_t readBytes(std::uint8_t* destination, std::int64_t count) {
            if (eof_)
                return 0;
            const std::int64_t delivered = std::min<std::int64_t>(count, end_ - cursor_);
            std::copy_n(cursor_, delivered, destination);
            cursor_ += delivered;
            eof_ = delivered < count;
            return delivered;
        }

        /// Moves the cursor. Throws `assertion_failure`, and stays, if the target is outside the bytes.
        void seek(std::int64_t offset, seek_direction direction) {
            const std::uint8_t* const base = origin(direction);
            check(offset >= begin_ - base && offset <= end_ - base, "valid seek");
            cursor_ = base + offset;
        }

        /// Moves past the next start code; without one, moves to the end and sets `eof`.
        bool skipToStartCode() {
            if (!eof_) {
                const std::uint8_t* const found = findStartCode(cursor_, end_);
                eof_ = found == nullptr;
                cursor_ = eof_ ? end_ : found;
            }
            return !eof_;
        }

        std::int64_t tell() const { return cursor_ - begin_; }
        bool eof() const { return eof_; }

    private:
        const std::uint8_t* origin(seek_direction direction) const {
            if (direction == seek_direction::begin)
                return begin_;
            check(direction == seek_direction::cursor || direction == seek_direction::end, "valid seek direction");
            return direction == seek_direction::cursor ? cursor_ : end_;
        }

        const std::uint8_t* begin_;
        const std::uint8_t* cursor_;
        const std::uint8_t* end_;
        bool eof_ = false;
    };

protected:
    byte_bit_stream_base(const std::uint8_t* begin, const std::uint8_t* end) : bytes_(begin, end) {}

    stream_impl bytes_;
};

/// A `bit_stream` over bytes in memory, which must outlive it.
template <typename Filter>
class byte_bit_stream final : private byte_bit_stream_base,
                              public bit_stream<byte_bit_stream_base::stream_impl, Filter> {
    using Base = bit_stream<stream_impl, Filter>;

public:
    byte_bit_stream(const std::uint8_t* begin, const std::uint8_t* end, std::int64_t limit = Base::noLimit)
        : byte_bit_stream_base(begin, end), Base(bytes_, limit) {}

    /// Searches the memory directly for a start code, the search that passes over all slice data.
    bool find(std::uint32_t pattern, std::uint32_t mask) override {
        if (pattern != startCodePattern || mask != startCodeMask || this->limit() != Base::noLimit)
            return Base::find(pattern, mask);
        this->dropBits();
        return bytes_.skipToStartCode();
    }

    /// Drops the bits in hand and moves by whole bytes. Throws `assertion_failure` if the target is outside them.
    void seek(std::int64_t offset, seek_direction direction) {
        this->dropBits();
        this->clearOverrun();
        bytes_.seek(offset, direction);
    }
};

} // namespace vexa::util
