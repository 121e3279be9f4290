#include "codec/bitstream/start_code.h"

#include <cstddef>
#include <cstring>

namespace vexa {

const std::uint8_t* findStartCode(const std::uint8_t* begin, const std::uint8_t* end) noexcept {
    constexpr std::ptrdiff_t zeroCount = 2;

    // Look for the 01, which is rare in coded pictures, and only then at the two bytes before it.
    while (end - begin > zeroCount) {
        const auto searched = static_cast<std::size_t>(end - begin - zeroCount);
        const auto* one = static_cast<const std::uint8_t*>(std::memchr(begin + zeroCount, 1, searched));
        if (one == nullptr)
            break;
        begin = one + 1;
        if (one[-1] == 0 && one[-2] == 0)
            return begin;
    }
    return nullptr;
}

} // namespace vexa
