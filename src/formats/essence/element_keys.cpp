/*
 * Finds the key of a picture or sound element in the wrapping tables, failing for a family or
 * carriage without a row.
 */
#include "vexa/formats/essence/element_keys.h"

#include "formats/essence/families.h"

namespace vexa {

const KLVKey& pictureElementKeyForFormat(EssenceFamily family) {
    return *familyWrapping(family).elementKey;
}

KLVKeyPattern soundElementKeyPatternForFormat(VEXAEssenceFormat::Enum format) {
    return KLVKeyPattern(soundWrapping(soundCarriage(format)).elementKey);
}

} // namespace vexa
