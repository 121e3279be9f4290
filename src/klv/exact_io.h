#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/parse_error.h"

#include <array>
#include <istream>
#include <ostream>
#include <utility>

namespace vexa {

/// Reports as fatal, when there is an error handler, and throws `klvutil::parse_error`.
[[noreturn]] inline void failParseFatally(ErrorHandler* errorHandler, const util::uuid& id, const std::string& text) {
    if (errorHandler)
        errorHandler->fatalError(id, text);
    klvutil::failParse(id, text);
}

inline void readExactly(std::istream& input, char* target, std::uint64_t size, ErrorHandler* errorHandler = nullptr) {
    if (!std::in_range<std::streamsize>(size) || !input.read(target, static_cast<std::streamsize>(size)).good())
        failParseFatally(errorHandler, klvutil::streamFailed, "unsuccessful read()");
}

/// Reads a big-endian number of at most eight bytes.
inline std::uint64_t readBigEndian(std::istream& input, std::uint8_t size, ErrorHandler* errorHandler = nullptr) {
    std::array<std::uint8_t, sizeof(std::uint64_t)> bytes{};
    readExactly(input, util::asChars(&bytes[bytes.size() - size]), size, errorHandler);
    return util::loadBigEndian<std::uint64_t>(bytes.data());
}

inline void writeExactly(std::ostream& output, const char* data, std::uint64_t size) {
    if (size != 0)
        output.write(data, static_cast<std::streamsize>(size));
    util::check(output.good(), "successful write()");
}

/// Whether `number` fits `size` bytes.
constexpr bool fitsOctets(std::uint64_t number, std::uint8_t size) {
    return size >= sizeof number || number >> 8 * size == 0;
}

} // namespace vexa
