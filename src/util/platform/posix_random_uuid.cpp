/*
 * Draws 16 random bytes from the kernel and marks them as a version 4 UUID.
 */
#include "util/platform/random_uuid.h"

#include <sys/random.h>

#include <cerrno>

namespace vexa::platform {

std::optional<MXFUID> randomUUID() {
    MXFUID uid = MXFUID::zero();
    ssize_t count = 0;
    do {
        count = ::getrandom(uid.bytes.data(), uid.bytes.size(), 0);
    } while (count < 0 && errno == EINTR);
    // Covers both an error, which gives -1, and a short read.
    if (count != std::ssize(uid.bytes))
        return std::nullopt;

    // RFC 4122, 4.4: version 4, variant 10.
    uid.bytes[6] = static_cast<std::uint8_t>((uid.bytes[6] & 0x0F) | 0x40);
    // The upper two bits become 10 and the lower six stay random: 0xFF turns into 0xBF.
    uid.bytes[8] = static_cast<std::uint8_t>((uid.bytes[8] & 0x3F) | 0x80);
    return uid;
}

} // namespace vexa::platform
