/*
 * Checks that a label matches the private key pattern before reading the version byte.
 */
#include "vexa/formats/nrt_scheme.h"

#include "vexa/util/check.h"
#include "vexa/util/klv_key_pattern.h"

namespace vexa {

std::uint8_t nrtDMSchemeVersion(const KLVKey& label) {
    util::check(privateKeyPattern.matches(label), "is NRT DM scheme Key");
    return label[privateKeyNumberByte];
}

} // namespace vexa
