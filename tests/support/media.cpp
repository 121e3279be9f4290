/*
 * Finds media files and reads them whole, either as bytes or as a map of names to values.
 */
#include "support/media.h"

#include "support/bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexa::test {

std::string mediaPath(const std::string& name) {
    return VEXA_MEDIA_DIR "/" + name;
}

Bytes readFile(const std::string& path) {
    // Opening at the end lets `tellg` give the size.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw std::runtime_error("cannot open " + path);
    Bytes bytes(static_cast<std::size_t>(file.tellg()));
    file.seekg(0).read(util::asChars(bytes.data()), std::ssize(bytes));
    return bytes;
}

std::map<std::string, std::string> readListing(const std::string& path) {
    std::istringstream lines(asString(readFile(path)));
    std::map<std::string, std::string> values;
    // Only the first '=' splits, so "a=b=c" maps "a" to "b=c". A repeated name keeps its last
    // value.
    for (std::string name, value; std::getline(lines, name, '=') && std::getline(lines, value);)
        values[name] = value;
    return values;
}

} // namespace vexa::test
