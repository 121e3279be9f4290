/*
 * Codes numbers and BER lengths into a `CodedField`, whose `size` tells how many of its nine bytes
 * count. Each function asserts that the number fits before it stores a byte.
 */
#include "klv/length_field.h"

#include "klv/exact_io.h"
#include "vexa/klv/ber_length.h"

namespace vexa {

CodedField bigEndianField(std::uint64_t number, std::uint8_t size) {
    util::check(fitsOctets(number, size), "enough octets");
    CodedField field;
    util::storeBigEndian(field.bytes.data(), number, size);
    field.size = size;
    return field;
}

CodedField shortFormBERField(std::uint64_t length) {
    util::check(length < berNoForm, "valid short form length");
    CodedField field;
    field.bytes[0] = static_cast<std::uint8_t>(length);
    field.size = 1;
    return field;
}

CodedField longFormBERField(std::uint64_t length, std::uint8_t octets) {
    // With no octets the first byte would be 0x80, which BER reserves for an indefinite length.
    util::check(octets >= 1 && octets <= mostBERLengthOctets, "valid long form");
    util::check(fitsOctets(length, octets), "enough subsequent octets");
    CodedField field;
    // The first byte holds the octet count above the high bit: 1000 in three octets becomes 83 00
    // 03 E8, with size 4.
    field.bytes[0] = static_cast<std::uint8_t>(berNoForm + octets);
    util::storeBigEndian(&field.bytes[1], length, octets);
    field.size = static_cast<std::uint8_t>(1 + octets);
    return field;
}

CodedField berLengthField(std::uint64_t length, std::uint8_t form) {
    if (form >= berNoForm)
        return longFormBERField(length, berLengthByteCount(form));
    // Below `berNoForm` the short form is the one value accepted.
    util::check(form == berShortForm, "valid current form");
    return shortFormBERField(length);
}

} // namespace vexa
