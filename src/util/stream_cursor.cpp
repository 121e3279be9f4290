#include "vexa/util/stream_cursor.h"

#include "vexa/util/check.h"

#include <istream>

namespace vexa {

std::size_t StreamCursor::remaining() const {
    const std::streamsize available = stream_.good() ? stream_.rdbuf()->in_avail() : 0;
    return available > 0 ? static_cast<std::size_t>(available) : 0;
}

void StreamCursor::skip(std::uint32_t size) {
    // On a file stream even a seek by nothing throws the buffer away.
    if (size != 0)
        util::check(stream_.seekg(size, std::ios_base::cur).good(), "successful seekg()");
    position_ += size;
}

void StreamCursor::fill(std::span<std::uint8_t> target, const char* condition) {
    stream_.read(util::asChars(target.data()), static_cast<std::streamsize>(target.size()));
    util::check(stream_.good(), condition);
    position_ += target.size();
}

} // namespace vexa
