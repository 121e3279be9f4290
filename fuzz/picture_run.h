#pragma once

#include "support/bytes.h"

#include <algorithm>
#include <cstddef>

namespace vexa::test {

/// The largest picture of a run: a few hundred KiB, as in a real stream of long-GOP pictures.
inline constexpr std::size_t largestPicture = 512 * 1024;

/// Takes the next picture off a run of pictures, each after its size in up to three bytes of seven bits, the last
/// without its top bit. A picture is never larger than `largestPicture` nor than the bytes that are left.
inline ByteSpan takePicture(ByteSpan& run) {
    std::size_t size = 0;
    for (int i = 0; i < 3 && !run.empty(); ++i) {
        const std::uint8_t byte = run.front();
        run = run.subspan(1);
        size = size << 7 | (byte & 0x7Fu);
        if (byte < 0x80)
            break;
    }
    const ByteSpan picture = run.first(std::min({size, largestPicture, run.size()}));
    run = run.subspan(picture.size());
    return picture;
}

/// Appends a picture to a run that `takePicture` reads.
inline void appendPicture(Bytes& run, ByteSpan picture) {
    const std::size_t size = picture.size();
    for (int shift = 14; shift > 0; shift -= 7)
        if (size >> shift != 0)
            run.push_back(static_cast<std::uint8_t>(0x80u | (size >> shift & 0x7Fu)));
    run.push_back(static_cast<std::uint8_t>(size & 0x7Fu));
    run.insert(run.end(), picture.begin(), picture.end());
}

} // namespace vexa::test
