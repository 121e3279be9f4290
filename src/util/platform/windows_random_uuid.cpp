/*
 * Takes a UUID from the system's generator; a status other than `RPC_S_OK` gives nothing.
 */
#include "util/platform/random_uuid.h"

#include <rpc.h>

namespace vexa::platform {

std::optional<MXFUID> randomUUID() {
    UUID uuid;
    if (::UuidCreate(&uuid) != RPC_S_OK)
        return std::nullopt;
    return makeUUID(uuid.Data1, uuid.Data2, uuid.Data3, std::to_array(uuid.Data4));
}

} // namespace vexa::platform
