#pragma once

#include "vexa/util/bytes.h"

#include <array>
#include <cstdint>

namespace vexa {

/// The most octets that follow the first byte of a BER long form.
inline constexpr std::uint8_t mostBERLengthOctets = 8;

/// A coded length, tag or number of at most nine bytes, ready to be written.
struct CodedField {
    std::array<std::uint8_t, 1 + mostBERLengthOctets> bytes{};
    std::uint8_t size = 0;

    const char* data() const { return util::asChars(bytes.data()); }
};

/// `number` in `size` big-endian bytes. Throws util::assertion_failure when it does not fit.
CodedField bigEndianField(std::uint64_t number, std::uint8_t size);

/// A BER length in the short form. Throws util::assertion_failure when it does not fit.
CodedField shortFormBERField(std::uint64_t length);

/// A BER length in the long form with 1 to 8 `octets`. Throws util::assertion_failure when it does not fit.
CodedField longFormBERField(std::uint64_t length, std::uint8_t octets);

/// A BER length in `form`, checked as writeBERLength() checks it.
CodedField berLengthField(std::uint64_t length, std::uint8_t form);

} // namespace vexa
