#pragma once

#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>

namespace vexa {

/// The form of a length below 128 coded in one byte.
inline constexpr std::uint8_t berShortForm = 1;
/// Stands for the form until one has been announced. As a first byte it is the indefinite length, which KLV forbids.
inline constexpr std::uint8_t berNoForm = 0x80;
/// The long form with three length octets, in which the kit writes structure and metadata.
inline constexpr std::uint8_t berFourByteForm = 0x83;
/// The largest length that the short form can hold.
inline constexpr std::uint64_t maxShortFormLength = 0x7F;
/// The largest length that berFourByteForm can hold.
inline constexpr std::uint64_t maxFourByteLength = 0xFFFFFF;

/// The size of the smallest fill item that the kit writes: a key and a four-byte length.
inline constexpr std::uint64_t smallestFillSize = 20;

/// A length and the form it was coded in: berShortForm, or the first byte (0x81 to 0x88) of a long form.
struct BERLength {
    std::uint64_t length = 0;      ///< The number of bytes that follow the field.
    std::uint8_t form = berNoForm; ///< How the field was coded.
};

/// The number of octets after the first byte of a long form. Throws util::assertion_failure for any other form.
VEXA_API std::uint8_t berLengthByteCount(std::uint8_t form);

/// The size of a whole length field in the given form. Throws util::assertion_failure for an invalid form.
VEXA_API std::uint8_t berLengthFieldSize(std::uint8_t form);

/// Reads one length. A short read or an invalid form is reported as fatal and thrown as klvutil::parse_error.
VEXA_API BERLength readBERLength(std::istream& input, ErrorHandler* errorHandler = nullptr);

/// Writes one length in the given form. Throws util::assertion_failure when it does not fit or the stream fails.
VEXA_API void writeBERLength(std::ostream& output, std::uint64_t length, std::uint8_t form);

/// As writeBERLength() in the short form.
VEXA_API void writeShortFormBERLength(std::ostream& output, std::uint64_t length);

/// As writeBERLength() in the long form with 1 to 8 `octets`.
VEXA_API void writeLongFormBERLength(std::ostream& output, std::uint64_t length, std::uint8_t octets);

} // namespace vexa
