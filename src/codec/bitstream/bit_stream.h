#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

namespace vexa::util {

/// Reads bits, most significant first, from the bytes of a `Source` as a `Filter` delivers them.
///
/// Nothing here throws. A read that runs out of data gives the bits it got and makes `good` false, so a parser tests
/// once after each syntax structure.
template <typename Source, typename Filter>
class bit_stream {
public:
    static constexpr std::int64_t noLimit = -1;

    /// Reads from `source`, which must outlive the reader, consuming at most `limit` of its bytes.
    explicit bit_stream(Source& source, std::int64_t limit = noLimit) : source_(source), limit_(limit) {}
    bit_stream(const bit_stream&) = delete;
    bit_stream& operator=(const bit_stream&) = delete;
    virtual ~bit_stream() = default;

    /// Reads an unsigned field, u(n), of no more bits than `Unsigned` has.
    template <std::unsigned_integral Unsigned = std::uint64_t>
    Unsigned read(unsigned bitCount) {
        std::uint64_t value = 0;
        while (bitCount > 0 && hasBits()) {
            const unsigned taken = std::min(bitCount, bitsLeft_);
            bitsLeft_ -= taken;
            bitCount -= taken;
            value = value << taken | ((unsigned{currentByte_} >> bitsLeft_) & ((1U << taken) - 1));
        }
        return static_cast<Unsigned>(value);
    }

    /// Reads one bit.
    bool read_flag() { return read(1) != 0; }

    /// Reads an unsigned Exp-Golomb code, ue(v). One that is cut short or too long for 32 bits gives 0.
    std::uint64_t read_ue() {
        constexpr unsigned maxLeadingZeros = 31;
        unsigned leadingZeros = 0;
        while (hasBits() && !read_flag()) {
            if (++leadingZeros > maxLeadingZeros) {
                malformed_ = true;
                return 0;
            }
        }
        const std::uint64_t value = (std::uint64_t{1} << leadingZeros) - 1 + read(leadingZeros);
        return exhausted() ? 0 : value;
    }

    /// Reads a signed Exp-Golomb code, se(v).
    std::int64_t read_se() {
        const auto code = static_cast<std::int64_t>(read_ue());
        return code % 2 != 0 ? (code + 1) / 2 : -(code / 2);
    }

    /// Drops the bits in hand and gives the next byte of the source, unfiltered; 0 if there is none.
    std::uint8_t read_byte() {
        bitsLeft_ = 0;
        std::uint8_t byte = 0;
        if (belowLimit())
            source_.readBytes(&byte, 1);
        return byte;
    }

    /// Passes over `bitCount` bits, or over all that remain.
    void skip(std::uint64_t bitCount) {
        while (bitCount > 0 && hasBits()) {
            const auto taken = static_cast<unsigned>(std::min<std::uint64_t>(bitCount, bitsLeft_));
            bitsLeft_ -= taken;
            bitCount -= taken;
        }
    }

    /// Passes over `count` Exp-Golomb codes, signed or unsigned, or over all that can be read.
    void skip_codes(std::uint64_t count) {
        for (; count > 0 && good(); --count)
            read_ue();
    }

    /// Drops the bits in hand and moves past the first unfiltered bytes that equal `pattern` under `mask`.
    virtual bool find(std::uint32_t pattern, std::uint32_t mask) {
        bitsLeft_ = 0;
        for (std::uint32_t window = 0xFFFFFFFF; !exhausted();) {
            window = window << 8 | read_byte();
            if (!exhausted() && (window & mask) == pattern)
                return true;
        }
        return false;
    }

    /// Whether every read so far was complete and well formed.
    bool good() const { return !malformed_ && !exhausted(); }

    /// Whether no bit of the current byte is unread.
    bool byte_aligned() const { return bitsLeft_ == 0; }

    /// The number of source bits consumed, those that the filter removed included.
    std::uint64_t position() const { return 8 * static_cast<std::uint64_t>(source_.tell()) - bitsLeft_; }

protected:
    std::int64_t limit() const { return limit_; }
    void dropBits() { bitsLeft_ = 0; }
    void clearOverrun() { overrun_ = false; }

private:
    bool exhausted() const { return source_.eof() || (bitsLeft_ == 0 && overrun_); }

    bool belowLimit() {
        const bool below = limit_ == noLimit || source_.tell() < limit_;
        overrun_ = overrun_ || !below;
        return below;
    }

    /// Fetches a byte if no bit is in hand, and says whether one now is.
    bool hasBits() {
        if (bitsLeft_ == 0 && belowLimit()) {
            filter_.read(source_, &currentByte_, 1);
            bitsLeft_ = source_.eof() ? 0 : 8;
        }
        return bitsLeft_ != 0;
    }

    Source& source_;
    Filter filter_;
    std::int64_t limit_;
    unsigned bitsLeft_ = 0;
    std::uint8_t currentByte_ = 0;
    bool overrun_ = false;
    bool malformed_ = false;
};

} // namespace vexa::util
