#pragma once

#include <array>
#include <cstdint>

namespace vexa {

/// The result of every function of the MP4 box library.
enum class qz9_retcode : std::uint32_t {
    ok = 0,
    invalidArgument = 1,      ///< A null pointer, a number 0, a value out of range or too small a buffer.
    wrongKind = 2,            ///< The track is not in use, or it or the entry does not fit the function.
    outOfMemory = 256,        ///< The malloc callback failed or the budget is used up.
    ioError = 257,            ///< A file callback failed or the file ended early.
    notFound = 512,           ///< The box is absent, or the number or time lies past the end.
    overflow = 513,           ///< A time, a file offset or a year does not fit its type.
    malformed = 4096,         ///< The file breaks the rules of its format.
    inconsistent = 0x10000000 ///< The library's own state contradicts itself.
};

/// A common context: the callbacks and the memory budget. It serves one open file at a time.
using qz9_com_t = void*;

/// A play context: one open file.
using qz9_play_t = void*;

/// A user type, system ID or key ID.
using qz9_uuid = std::array<std::uint8_t, 16>;

/// A stretch of the file.
struct qz9_span {
    std::uint64_t offset;
    std::uint64_t size;
};

/// Where a box lies. The payload follows the header and, in a "uuid" box, the user type.
struct qz9_box_location {
    qz9_span box;
    qz9_span payload;
};

/// A box of a list: its type, or the code of a private "uuid" box, and where it lies.
struct qz9_box_info {
    std::uint32_t type;
    qz9_box_location location;
};

/// An 8.8 fixed-point number.
struct qz9_fixed8 {
    std::uint8_t integer;
    std::uint8_t fraction;
};

/// A 16.16 fixed-point number.
struct qz9_fixed16 {
    std::uint16_t integer;
    std::uint16_t fraction;
};

/// The halves of a 32-bit field.
struct qz9_word_pair {
    std::uint16_t high;
    std::uint16_t low;
};

/// The transformation of a movie or track, as stored.
using qz9_matrix = std::array<std::uint32_t, 9>;

/// A four-character code as the number that a file holds.
constexpr std::uint32_t fourcc(const char (&text)[5]) {
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        code = code << 8 | static_cast<std::uint8_t>(text[i]);
    }
    return code;
}

} // namespace vexa
