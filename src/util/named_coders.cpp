/*
 * Reads a 32-bit number with the most significant byte first: 00 00 01 02 gives 258.
 */
#include "vexa/util/named_coders.h"

#include <istream>

namespace vexa {

bool U32Reader::operator()(std::istream& stream, std::uint32_t& value, std::nothrow_t) const {
    std::uint32_t read = 0;
    for (std::size_t i = 0; i < sizeof read; ++i)
        read = read << 8 | static_cast<std::uint8_t>(stream.get());
    // One test after the loop covers a failure at any byte, and `value` is then left untouched.
    if (!stream.good())
        return false;
    value = read;
    return true;
}

} // namespace vexa
