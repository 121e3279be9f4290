#pragma once

#include "codec/bitstream/nal_reader.h"

#include <cstdint>

/// The syntax of ITU-T H.265, whose element names the records and comments keep.
namespace vexa::hevc {

/// Fails unless the reads so far were complete.
inline void checkRead(const NALReader& reader) {
    util::check(reader.good(), "successful HEVC bitstream read");
}

/// Fails unless a value of the stream is `inRange`.
inline void checkValid(bool inRange) {
    util::check(inRange, "valid HEVC NAL");
}

/// Reads a ue(v) element, and fails if it is above `maximum`.
inline unsigned readAtMost(NALReader& reader, std::uint64_t maximum) {
    const std::uint64_t value = reader.read_ue();
    checkValid(value <= maximum);
    return static_cast<unsigned>(value);
}

/// Calls `readEntry` as often as a count from the stream says, and fails as soon as the data has run out.
template <typename ReadEntry>
void readEntries(const NALReader& reader, std::uint64_t count, ReadEntry readEntry) {
    for (; count > 0; --count) {
        readEntry();
        checkRead(reader);
    }
}

/// Checks the trailing bits of a structure, and that the data reached as far as them.
inline void checkEnd(NALReader& reader) {
    const bool stopBit = reader.read_flag();
    checkRead(reader);
    checkTrailingBits(reader, stopBit);
}

/// The NAL unit types that are read, and the bounds of their classes (table 7-1).
enum class NALUnitType : std::uint8_t {
    firstLeading = 6,
    lastLeading = 9,
    firstIRAP = 16,
    idrWithLeading = 19,
    idrWithoutLeading = 20,
    cleanRandomAccess = 21,
    lastIRAP = 23,
    videoParameterSet = 32,
    sequenceParameterSet = 33,
    pictureParameterSet = 34,
    accessUnitDelimiter = 35,
};

/// Whether the type is that of an intra random access point: a BLA, IDR or CRA picture, or one reserved for such.
constexpr bool isIRAP(NALUnitType type) {
    return type >= NALUnitType::firstIRAP && type <= NALUnitType::lastIRAP;
}

constexpr bool isIDR(NALUnitType type) {
    return type == NALUnitType::idrWithLeading || type == NALUnitType::idrWithoutLeading;
}

/// Whether the type is that of a slice segment, and not a reserved one.
constexpr bool isSliceSegment(NALUnitType type) {
    return type <= NALUnitType::lastLeading || (isIRAP(type) && type <= NALUnitType::cleanRandomAccess);
}

/// nal_unit_header() (7.3.1.2).
struct NALUnitHeader {
    NALUnitType nal_unit_type{};
    std::uint8_t nuh_layer_id = 0;
    std::uint8_t nuh_temporal_id_plus1 = 0;
};

/// Reads a NAL unit header as far as its type. Throws `util::assertion_failure` if it is damaged.
inline NALUnitType parseNALUnitType(NALReader& reader) {
    checkValid(!reader.read_flag()); // forbidden_zero_bit
    return NALUnitType{reader.read<std::uint8_t>(6)};
}

/// Reads a NAL unit header. Throws `util::assertion_failure` if it is damaged or cut short.
inline NALUnitHeader parseNALUnitHeader(NALReader& reader) {
    NALUnitHeader header;
    header.nal_unit_type = parseNALUnitType(reader);
    header.nuh_layer_id = reader.read<std::uint8_t>(6);
    header.nuh_temporal_id_plus1 = reader.read<std::uint8_t>(3);
    checkRead(reader);
    return header;
}

} // namespace vexa::hevc
