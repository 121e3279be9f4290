/*
 * Decides which essence containers, sound containers and edit rates are admitted, by reducing a
 * container label to its family. A label without a known wrapping becomes notSet, which is refused
 * as primary essence but still has a rule for edit rates.
 */
#include "validation/profile.h"

#include "formats/essence/families.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"

namespace vexa {
namespace {

using Family = EssenceFamily;

MXFRational standardDefinitionRate(bool has625Lines) {
    return has625Lines ? rate25 : rate29_97;
}

} // namespace

EssenceFamily familyOf(const KLVKey& container) {
    const FamilyWrapping* wrapping = findFamilyWrapping(container);
    return wrapping ? wrapping->family : Family::notSet;
}

bool isPrimaryEssenceContainerForMode(const KLVKey& container, VEXAValidationMode::Enum mode) {
    const Family family = familyOf(container);
    // AS-11 modes admit AVC, and D-10 in the DPP mode alone.
    if (isAS11(mode))
        return family == Family::avc || (family == Family::d10 && mode == VEXAValidationMode::as11DPP);
    return family != Family::notSet;
}

bool admitsSoundContainer(EssenceFamily family, const KLVKey& sound, VEXAValidationMode::Enum mode) {
    if (family == Family::gwProxy)
        return sound == essenceContainers::aLaw;
    // These families take wave sound and nothing else. AVC is among them only in AS-11 modes;
    // otherwise it takes AES3 or float32 but not wave, while VC-3, HEVC and ProRes take all three.
    const bool onlyWave = family == Family::uncompressed || (family == Family::avc && isAS11(mode));
    if (sound == essenceContainers::wave)
        return onlyWave || isOneOf(family, Family::vc3, Family::hevc, Family::proRes);
    return !onlyWave && isOneOf(sound, essenceContainers::aes3, essenceContainers::float32);
}

bool isSupportedEditRate(const KLVKey& container, MXFRational rate) {
    switch (familyOf(container)) {
    case Family::notSet:
    case Family::ulvoRaw:
    case Family::rvel:
        // The two rates near 48 are allowed in addition to those with a nominal frame rate.
        return nominalFrameRate(rate) != 0 || isOneOf(rate, rate47_95, rate48);
    case Family::gwProxy:
        return isOneOf(rate, rate23_98, rate25, rate29_97);
    case Family::d10:
        // Each raster has one valid rate: 25 for a 25 Hz label, 29.97 for any other label of the
        // family.
        return rate == standardDefinitionRate(isD10EssenceContainer25Hz(container));
    case Family::dv:
        return rate == standardDefinitionRate(isDVEssenceContainer25Hz(container));
    case Family::uncompressed:
        return rate == standardDefinitionRate(isUncompressed25HzEssenceContainer(container));
    case Family::proRes:
        return rate.denominator != 0;
    default:
        return nominalFrameRate(rate) != 0;
    }
}

} // namespace vexa
