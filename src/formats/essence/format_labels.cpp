/*
 * Turns an essence format into the container labels that stand for it, and such labels back into a
 * format. In both directions a format is treated as a picture family plus a sound carriage, and
 * the table rows of these two supply the labels or are found by them. The picture label comes from
 * a function of its row, because it may depend on bit rate, edit rate, size, scanning, subsampling
 * and profile.
 */
#include "vexa/formats/essence/format_labels.h"

#include "formats/essence/families.h"
#include "formats/table_lookup.h"
#include "vexa/formats/essence/containers.h"

namespace vexa {
namespace {

// Tells whether the sound has a container label of its own. essenceContainerLabels asks this
// before it follows the row's containerLabel, which is null for sound that lies in the container
// of the pictures.
bool hasSoundContainer(VEXAEssenceFormat::Enum format) {
    return format == VEXAEssenceFormat::gwProxy ||
           isOneOf(soundCarriage(format), SoundCarriage::aes3, SoundCarriage::wave, SoundCarriage::aac,
                   SoundCarriage::float32);
}

} // namespace

KLVKey essenceContainerLabelForFormat(VEXAEssenceFormat::Enum format, std::uint32_t bitRate, MXFRational editRate,
                                      const PictureSize& displaySize, bool progressive, const Subsampling& subsampling,
                                      std::uint16_t profileAndLevel) {
    return familyWrapping(essenceFamily(format))
        .containerLabel({bitRate, editRate, displaySize, progressive, subsampling, profileAndLevel});
}

std::vector<KLVKey> essenceContainerLabels(VEXAEssenceFormat::Enum format, std::uint32_t bitRate, MXFRational editRate,
                                           bool hasSound, bool hasANCData, const PictureSize& displaySize,
                                           bool progressive, const Subsampling& subsampling,
                                           std::uint16_t profileAndLevel) {
    std::vector<KLVKey> labels{essenceContainerLabelForFormat(format, bitRate, editRate, displaySize, progressive,
                                                              subsampling, profileAndLevel)};
    if (hasSound && hasSoundContainer(format))
        labels.push_back(*soundWrapping(soundCarriage(format)).containerLabel);
    if (hasANCData)
        labels.push_back(essenceContainers::ancData);
    // The list starts with the picture label, so a second entry means mixed essence. AES3 sound
    // with ANC data gives four labels: picture, sound, ANC data and multiple wrappings.
    if (labels.size() > 1)
        labels.push_back(essenceContainers::multipleWrappings);
    return labels;
}

KLVKey contentPackageEssenceContainerLabel(VEXAEssenceFormat::Enum format, std::uint32_t bitRate, MXFRational editRate,
                                           bool hasSound, bool hasANCData, const PictureSize& displaySize,
                                           bool progressive, const Subsampling& subsampling,
                                           std::uint16_t profileAndLevel) {
    const FamilyWrapping& wrapping = familyWrapping(essenceFamily(format));
    util::check(wrapping.family != EssenceFamily::gwProxy, "valid essence format");
    // D-10 keeps its picture label when sound or ANC data is present. In the other families either
    // one replaces it with the general label.
    if (wrapping.family != EssenceFamily::d10 && (hasSound || hasANCData))
        return essenceContainers::multipleWrappings;
    return wrapping.containerLabel({bitRate, editRate, displaySize, progressive, subsampling, profileAndLevel});
}

EssenceFamily essenceFamilyForContainer(const KLVKey& pictureContainer) {
    const FamilyWrapping* wrapping = findFamilyWrapping(pictureContainer);
    return wrapping ? wrapping->family : EssenceFamily::notSet;
}

VEXAEssenceFormat::Enum essenceFormatForContainers(const KLVKey& pictureContainer,
                                                   const std::optional<KLVKey>& soundContainer) {
    const EssenceFamily family = essenceFamilyForContainer(pictureContainer);
    if (family == EssenceFamily::d10)
        return VEXAEssenceFormat::d10;
    if (family == EssenceFamily::gwProxy)
        return VEXAEssenceFormat::gwProxy;
    // A missing sound container counts as AES3. D-10 and gwProxy have returned by now, so a sound
    // label has no effect on them.
    const SoundWrapping* sound = findSoundWrapping(soundContainer.value_or(essenceContainers::aes3));
    // Both lookups may find nothing, so this has to come before the sound row is read.
    util::check(family != EssenceFamily::notSet && sound != nullptr, "recognized essence container");
    return makeEssenceFormat(family, sound->carriage);
}

} // namespace vexa
