#pragma once

#include "codec/bitstream/nal_reader.h"

#include <cstdint>

/// The syntax of ITU-T H.264, whose element names the records and comments keep.
namespace vexa::avc {

/// Fails unless the reads so far were complete.
inline void checkRead(const NALReader& reader) {
    util::check(reader.good(), "successful AVC bitstream read");
}

/// Fails unless a value of the stream is `inRange`.
inline void checkValid(bool inRange) {
    util::check(inRange, "valid AVC NAL");
}

/// The NAL unit types that are read (table 7-1).
enum class NALUnitType : std::uint8_t {
    nonIDRSlice = 1,
    idrSlice = 5,
    sequenceParameterSet = 7,
    pictureParameterSet = 8,
    accessUnitDelimiter = 9,
};

/// The first byte of a NAL unit (7.3.1).
struct NALUnitHeader {
    std::uint8_t nal_ref_idc = 0;
    NALUnitType nal_unit_type{};

    bool isIDR() const { return nal_unit_type == NALUnitType::idrSlice; }
    bool isReference() const { return nal_ref_idc != 0; }
};

/// Reads a NAL unit header. Throws `util::assertion_failure` if it is damaged or missing.
inline NALUnitHeader parseNALUnitHeader(NALReader& reader) {
    checkValid(!reader.read_flag()); // forbidden_zero_bit
    NALUnitHeader header;
    header.nal_ref_idc = reader.read<std::uint8_t>(2);
    header.nal_unit_type = NALUnitType{reader.read<std::uint8_t>(5)};
    util::check(reader.good(), "successful AVC bitstream read()");
    return header;
}

} // namespace vexa::avc
