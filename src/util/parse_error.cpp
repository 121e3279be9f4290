/*
 * Throws parse errors that carry a code for programs and a message for people. The overloads of
 * `failParse` differ in what they append to the text.
 */
#include "vexa/util/parse_error.h"

#include "vexa/util/text.h"

namespace vexa::klvutil {

parse_error::parse_error(const util::uuid& code, const std::string& message)
    : std::runtime_error(message), code_(code) {}

parse_error::~parse_error() = default;

void failParse(const util::uuid& code, std::string_view text) {
    throw parse_error(code, std::string(text));
}

void failParse(const util::uuid& code, std::string_view text, const KLVKey& key) {
    throw parse_error(code, std::string(text) + " - " + toString(key));
}

// The byte is padded to two digits, so 10 ends the message as " - 0x0A".
void failParse(const util::uuid& code, std::string_view text, std::uint8_t byte) {
    throw parse_error(code, std::string(text) + " - 0x" + util::toHex(byte, 2));
}

} // namespace vexa::klvutil
