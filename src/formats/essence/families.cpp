/*
 * Links each picture family and each sound carriage to its container label and element key. The
 * tables are read in both directions: a writer starts from the family or carriage and gets the
 * label and key, and a reader starts from a container label and finds the row whose test accepts
 * it. The first direction fails when there is no row, and the second returns null. Label functions
 * also reject picture formats that their family does not support.
 */
#include "formats/essence/families.h"

#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/essence/element_keys.h"
#include "vexa/formats/picture/d10.h"
#include "vexa/formats/picture/dv.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/formats/picture/uncompressed.h"

namespace vexa {
namespace {

// Gives a label that does not depend on the picture the same signature as the functions that
// compute one, so both kinds fit in the table.
template <const KLVKey& label>
KLVKey fixedLabel(const PictureFormat&) {
    return label;
}

KLVKey d10Label(const PictureFormat& picture) {
    return d10EssenceContainerLabel(picture.bitRate, picture.editRate);
}

KLVKey dvLabel(const PictureFormat& picture) {
    return dvEssenceContainerLabel(picture.bitRate, picture.editRate);
}

// The label is the same for every picture; the rate is examined only to refuse those missing from
// the standard rates, such as 48.
KLVKey mpegLabel(const PictureFormat& picture) {
    util::check(nominalFrameRate(picture.editRate) != 0, "valid edit rate");
    return essenceContainers::mpegVideo;
}

KLVKey gwProxyLabel(const PictureFormat& picture) {
    // Narrower than the MPEG check: 24 and 30 are refused although they are standard rates.
    util::check(isOneOf(picture.editRate, rate23_98, rate25, rate29_97), "valid GW-Proxy edit rate");
    return essenceContainers::gwProxy;
}

// Size, scanning, rate and subsampling all go into the choice of label, unlike for the families
// with a fixed one.
KLVKey uncompressedLabel(const PictureFormat& picture) {
    util::check(nominalFrameRate(picture.editRate) != 0, "valid Uncompressed edit rate");
    return uncompressedEssenceContainerLabel(picture.displaySize.first, picture.displaySize.second, picture.progressive,
                                             picture.editRate, picture.subsampling);
}

KLVKey rvelLabel(const PictureFormat& picture) {
    // Only the profile is checked here, not the edit rate.
    util::check(isRVELProfile(picture.profileAndLevel), "valid R-VEL profile and level");
    return essenceContainers::rvel;
}

namespace containers = essenceContainers;

// MPEG, AVC and HEVC share one element key, so the family can be told from the container label but
// not from that key.
constexpr FamilyWrapping familyWrappings[] = {
    {EssenceFamily::d10, isD10EssenceContainer, d10Label, &elementKeys::d10Picture},
    {EssenceFamily::dv, isDVEssenceContainer, dvLabel, &elementKeys::dvCompound},
    {EssenceFamily::mpeg, isMPEGVideoEssenceContainer, mpegLabel, &elementKeys::mpegPicture},
    {EssenceFamily::gwProxy, isGWProxyEssenceContainer, gwProxyLabel, &elementKeys::gwProxyPicture},
    {EssenceFamily::ulvoRaw, isUlvoRawEssenceContainer, fixedLabel<containers::ulvoRaw>, &elementKeys::ulvoRawPicture},
    {EssenceFamily::avc, isAVCEssenceContainer, fixedLabel<containers::avcByteStream>, &elementKeys::mpegPicture},
    {EssenceFamily::vc3, isVC3EssenceContainer, fixedLabel<containers::vc3>, &elementKeys::vc3Picture},
    {EssenceFamily::proRes, isProResEssenceContainer, fixedLabel<containers::proRes>, &elementKeys::proResPicture},
    {EssenceFamily::uncompressed, isUncompressedEssenceContainer, uncompressedLabel, &elementKeys::uncompressedPicture},
    {EssenceFamily::rvel, isRVELEssenceContainer, rvelLabel, &elementKeys::rvelPicture},
    {EssenceFamily::hevc, isHEVCEssenceContainer, fixedLabel<containers::hevcByteStream>, &elementKeys::mpegPicture},
};

// D-10 and A-law have no container test and so cannot be found from a label. D-10 has no label
// either, as its sound travels in the same container as the picture. AAC uses the MPEG picture
// element key.
constexpr SoundWrapping soundWrappings[] = {
    {SoundCarriage::d10, nullptr, nullptr, elementKeys::d10Sound, 48000},
    {SoundCarriage::aes3, isAES3EssenceContainer, &containers::aes3, elementKeys::aes3Sound, 48000},
    {SoundCarriage::aLaw, nullptr, &containers::aLaw, elementKeys::aLawSound, 8000},
    {SoundCarriage::wave, isWaveAudioEssenceContainer, &containers::wave, elementKeys::waveSound, 48000},
    {SoundCarriage::aac, isAACEssenceContainer, &containers::aac, elementKeys::mpegPicture, 0},
    {SoundCarriage::float32, isFP32AudioEssenceContainer, &containers::float32, elementKeys::waveSound, 48000},
};

} // namespace

// The reference points into a constant table, so it stays valid for the whole run and may be kept.
const FamilyWrapping& familyWrapping(EssenceFamily family) {
    return requireRow(familyWrappings, &FamilyWrapping::family, family, "valid essence format");
}

// Null means that no picture family claims the container, which is the normal result for a sound
// label.
const FamilyWrapping* findFamilyWrapping(const KLVKey& container) {
    return findRow(familyWrappings, [&](const auto& row) { return row.isContainer(container); });
}

const SoundWrapping& soundWrapping(SoundCarriage carriage) {
    return requireRow(soundWrappings, &SoundWrapping::carriage, carriage, "valid essence format");
}

const SoundWrapping* findSoundWrapping(const KLVKey& container) {
    // The pointer is tested before the call because the rows without a container test hold null
    // there.
    return findRow(soundWrappings, [&](const auto& row) { return row.isContainer && row.isContainer(container); });
}

} // namespace vexa
