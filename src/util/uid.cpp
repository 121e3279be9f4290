#include "vexa/util/uid.h"

#include "util/platform/random_uuid.h"
#include "vexa/util/bytes.h"
#include "vexa/util/check.h"
#include "vexa/util/uid_generator.h"

#include <algorithm>

namespace vexa {

MXFUID::MXFUID() : MXFUID(generateUUID()) {}

MXFUID generateUUID() {
    const std::optional<MXFUID> uid = platform::randomUUID();
    return util::present(uid, "UuidCreate succeeded");
}

MXFUID makeUUID(std::uint32_t first, std::uint16_t second, std::uint16_t third,
                const std::array<std::uint8_t, 8>& rest) {
    MXFUID uid = MXFUID::zero();
    util::storeBigEndian(&uid.bytes[0], first);
    util::storeBigEndian(&uid.bytes[4], second);
    util::storeBigEndian(&uid.bytes[6], third);
    std::copy(rest.begin(), rest.end(), &uid.bytes[8]);
    return uid;
}

MXFUIDGenerator::~MXFUIDGenerator() = default;

MXFUID VEXADefaultUIDGenerator::generate() {
    return generateUUID();
}

} // namespace vexa
