#pragma once

#include <concepts>

namespace vexa {

/// PicOrderCntMsb of a picture whose low bits are `lsb`, from the counts of an earlier picture (ITU-T H.264, 8.2.1.1
/// and H.265, 8.3.1). The arithmetic is unsigned so that a stream of any length wraps instead of overflowing.
template <std::unsigned_integral Count>
constexpr Count picOrderCntMsb(Count lsb, Count previousLsb, Count previousMsb, unsigned lsbBits) {
    const Count maxLsb = Count{1} << lsbBits;
    if (lsb < previousLsb && previousLsb - lsb >= maxLsb / 2)
        return previousMsb + maxLsb;
    if (lsb > previousLsb && lsb - previousLsb > maxLsb / 2)
        return previousMsb - maxLsb;
    return previousMsb;
}

} // namespace vexa
