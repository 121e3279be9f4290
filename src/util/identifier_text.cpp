/*
 * Writes keys and identifiers as hexadecimal text. Keys get a dot between bytes, while UIDs and
 * UUIDs share the dashed grouping of `groupedHex`.
 */
#include "vexa/util/klv_key.h"
#include "vexa/util/text.h"
#include "vexa/util/uid.h"
#include "vexa/util/uuid.h"

#include <ostream>

namespace vexa {
namespace {

std::string groupedHex(const std::array<std::uint8_t, 16>& bytes) {
    std::string text = util::toHex(bytes);
    // The positions count the dashes already inserted, which gives groups of 8, 4, 4, 4 and 12
    // digits.
    for (const std::size_t dash : {8U, 13U, 18U, 23U})
        text.insert(dash, 1, '-');
    return text;
}

std::ostream& writeUnpadded(std::ostream& stream, const std::string& text) {
    // A width set on the stream would pad the text, so it is cleared first.
    stream.width(0);
    return stream << text;
}

} // namespace

std::string toString(const KLVKey& key) {
    return util::toHex(key.bytes, ".");
}

std::string toString(const MXFUID& uid) {
    std::string text = groupedHex(uid.bytes);
    for (char& digit : text) {
        // Digits and dashes sort below 'A', so this picks out the letters. UUIDs keep their
        // capitals.
        if (digit >= 'A')
            digit = static_cast<char>(digit - 'A' + 'a');
    }
    return text;
}

std::string util::toString(const uuid& id) {
    return groupedHex(id.bytes);
}

std::ostream& operator<<(std::ostream& stream, const KLVKey& key) {
    return writeUnpadded(stream, toString(key));
}

std::ostream& operator<<(std::ostream& stream, const MXFUID& uid) {
    return writeUnpadded(stream, toString(uid));
}

std::ostream& util::operator<<(std::ostream& stream, const uuid& id) {
    return writeUnpadded(stream, toString(id));
}

} // namespace vexa
