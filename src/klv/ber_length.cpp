#include "vexa/klv/ber_length.h"

#include "klv/exact_io.h"
#include "klv/length_field.h"
#include "vexa/util/text.h"

namespace vexa {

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
    if (first == berNoForm || berLengthByteCount(first) > mostBERLengthOctets)
        failParseFatally(errorHandler, klvutil::invalidBERLength, "invalid BER long form - 0x" + util::toHex(first, 2));
    return {readBigEndian(input, berLengthByteCount(first), errorHandler), first};
}

void writeBERLength(std::ostream& output, std::uint64_t length, std::uint8_t form) {
    const CodedField field = berLengthField(length, form);
    writeExactly(output, field.data(), field.size);
}

void writeShortFormBERLength(std::ostream& output, std::uint64_t length) {
    const CodedField field = shortFormBERField(length);
    writeExactly(output, field.data(), field.size);
}

void writeLongFormBERLength(std::ostream& output, std::uint64_t length, std::uint8_t octets) {
    const CodedField field = longFormBERField(length, octets);
    writeExactly(output, field.data(), field.size);
}

} // namespace vexa
