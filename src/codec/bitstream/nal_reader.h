#pragma once

#include "codec/bitstream/byte_bit_stream.h"

#include <bit>
#include <cstdint>

namespace vexa {

/// Removes emulation-prevention bytes, the 03 of 00 00 03 (ITU-T H.264 and H.265, 7.3.1).
class emulation_bit_stream_filter {
public:
    /// Delivers `count` bytes of `source`, or as many as it has.
    template <typename Source>
    void read(Source& source, std::uint8_t* destination, std::int64_t count) {
        for (; count > 0 && source.readBytes(destination, 1) == 1; --count, ++destination) {
            if (zeroCount_ == escapedZeroCount && *destination == emulationPreventionByte) {
                source.readBytes(destination, 1);
                zeroCount_ = 0;
            }
            zeroCount_ = *destination == 0 && zeroCount_ < escapedZeroCount ? zeroCount_ + 1 : 0;
        }
    }

private:
    static constexpr unsigned escapedZeroCount = 2;
    static constexpr std::uint8_t emulationPreventionByte = 0x03;

    unsigned zeroCount_ = 0;
};

/// Reads the NAL units of an AVC or HEVC byte stream (ITU-T H.264 and H.265, Annex B).
using NALReader = util::byte_bit_stream<emulation_bit_stream_filter>;

/// Moves to the first byte of the next NAL unit. False if there is none, or if an earlier read failed.
inline bool findNALUnit(NALReader& reader) {
    return reader.good() && reader.find(startCodePattern, startCodeMask);
}

/// Checks rbsp_trailing_bits() or byte_alignment(), given the first bit. Throws `util::assertion_failure`.
inline void checkTrailingBits(NALReader& reader, bool stopBit) {
    util::check(stopBit, "valid rbsp_stop_one_bit");
    while (reader.good() && !reader.byte_aligned())
        util::check(!reader.read_flag(), "valid rbsp_alignment_zero_bit");
}

/// Checks rbsp_trailing_bits(). Throws `util::assertion_failure`.
inline void checkTrailingBits(NALReader& reader) {
    checkTrailingBits(reader, reader.read_flag());
}

/// Ceil(Log2(count)), the width of a field that chooses one of `count` things; `count` is not 0.
constexpr unsigned ceilLog2(std::uint64_t count) {
    return 64U - static_cast<unsigned>(std::countl_zero(count - 1));
}

} // namespace vexa
