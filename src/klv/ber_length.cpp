#include "vexa/klv/ber_length.h"

#include "klv/exact_io.h"
#include "vexa/util/text.h"

namespace vexa {
namespace {

constexpr std::uint8_t mostOctets = 8;

} // namespace

std::uint8_t berLengthByteCount(std::uint8_t form) {
    util::check(form > berNoForm, "long form");
    return static_cast<std::uint8_t>(form - berNoForm);
}

std::uint8_t berLengthFieldSize(std::uint8_t form) {
    util::check(form == berShortForm || form > berNoForm, "valid BER length form");
    return form == berShortForm ? 1 : static_cast<std::uint8_t>(1 + berLengthByteCount(form));
}

BERLength readBERLength(std::istream& input, ErrorHandler* errorHandler) {
    const auto first = static_cast<std::uint8_t>(readBigEndian(input, 1, errorHandler));
    if (first < berNoForm)
        return {first, berShortForm};
    if (first == berNoForm || berLengthByteCount(first) > mostOctets)
        failParseFatally(errorHandler, klvutil::invalidBERLength, "invalid BER long form - 0x" + util::toHex(first, 2));
    return {readBigEndian(input, berLengthByteCount(first), errorHandler), first};
}

void writeBERLength(std::ostream& output, std::uint64_t length, std::uint8_t form) {
    if (form >= berNoForm)
        return writeLongFormBERLength(output, length, berLengthByteCount(form));
    util::check(form == berShortForm, "valid current form");
    writeShortFormBERLength(output, length);
}

void writeShortFormBERLength(std::ostream& output, std::uint64_t length) {
    util::check(length < berNoForm, "valid short form length");
    const auto field = static_cast<char>(length);
    writeExactly(output, &field, 1);
}

void writeLongFormBERLength(std::ostream& output, std::uint64_t length, std::uint8_t octets) {
    util::check(octets >= 1 && octets <= mostOctets, "valid long form");
    util::check(fitsOctets(length, octets), "enough subsequent octets");
    std::array<std::uint8_t, 1 + mostOctets> field{static_cast<std::uint8_t>(berNoForm + octets)};
    util::storeBigEndian(&field[1], length, octets);
    writeExactly(output, util::asChars(field.data()), 1U + octets);
}

} // namespace vexa
