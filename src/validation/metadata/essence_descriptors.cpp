/*
 * Finds the descriptors of a source package and hands them to the checks for their kind. The
 * package either holds a multiple descriptor, which is searched for one picture, its sound and
 * perhaps ANC data, or a single descriptor that has to be a picture. One track list, built from
 * the package, is shared by all checks of a run: a descriptor that links to a track takes it off
 * the list, so one track cannot serve two descriptors. The profile decides which kind of sound to
 * look for, while the expected quantization is read from the first sound descriptor.
 */
#include "validation/metadata/essence_descriptors.h"

#include "formats/table_lookup.h"
#include "validation/metadata/picture_coding.h"
#include "validation/metadata/sound_descriptors.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/data_definitions.h"

namespace vexa {
namespace {

using Family = EssenceFamily;

// Sound other than AES3 may have any depth, except that float needs 32 bits. For AES3 the family
// decides, and families not named here take any depth: 20 bits fails for mpeg but passes for hevc.
bool admitsQuantization(const EssenceProfile& profile, std::uint32_t bits) {
    if (profile.sound != SoundCarriage::aes3)
        return profile.sound != SoundCarriage::float32 || bits == 32;
    if (profile.family == Family::dv)
        return bits == 16;
    if (profile.family == Family::mpeg)
        return bits == 16 || bits == 24;
    return !isOneOf(profile.family, Family::ulvoRaw, Family::rvel, Family::avc) || bits == 24;
}

// Callers test the result for null, which stands for a missing sub-descriptor of type `T`.
template <typename T>
std::shared_ptr<const T> firstSubDescriptor(const MultipleDescriptor& multiple) {
    return findFirstOfType<T>(multiple, &MultipleDescriptor::getSubDescriptorCount,
                              &MultipleDescriptor::getSubDescriptorAt);
}

class DescriptorsCheck {
public:
    DescriptorsCheck(const SourcePackage& package, const EssenceProfile& profile, XMLMetadataState& xmlState,
                     const CheckContext& context)
        : profile_(profile), xmlState_(xmlState), context_(context), tracks_(package) {}

    void checkMultiple(const MultipleDescriptor& multiple) {
        const bool hasANCData = profile_.tracks.data != 0 && !hasFixedTracks(profile_.family);
        // The picture, one descriptor for each sound track, and a single one for ANC data however
        // many data tracks there are: 4 sound tracks and 1 data track call for 6.
        const std::size_t count = 1 + profile_.tracks.sound + (hasANCData ? 1 : 0);
        Reporter(context_, &multiple)
            .expectCount(multiple.getSubDescriptorCount() == count, "MultipleDescriptor.subDescriptors");
        const KLVKey& container =
            profile_.family == Family::d10 ? profile_.pictureContainer : essenceContainers::multipleWrappings;
        // The default key as data definition asks for no link, so the list stays whole for the
        // sub-descriptors, which claim their tracks next.
        validateFileDescriptor(multiple, {profile_.timeline.editRate, container, KLVKey()}, tracks_, context_);

        checkPicture(firstSubDescriptor<PictureDescriptor>(multiple).get(), multiple);
        if (profile_.tracks.sound != 0)
            checkSound(multiple);
        if (hasANCData)
            checkANCData(multiple);
    }

    // A missing picture is reported on `holder`, as there is no picture to report on. A descriptor
    // of another type arrives here as null too.
    void checkPicture(const PictureDescriptor* picture, const MetadataRoot& holder) {
        if (!Reporter(context_, &holder).requirePresent(picture != nullptr, "PictureDescriptor"))
            return;
        // The analyzer cannot see that requirePresent returns false for a null picture.
        const PictureDescriptor& present = *picture; // NOLINT(clang-analyzer-core.NullDereference)
        const PictureExpectation expected{profile_.version, profile_.timeline, profile_.pictureContainer};
        // `validatePictureCoding` runs the plain picture check itself. Calling both would claim
        // the linked track twice, and the second claim would fail.
        if (isOneOf(profile_.family, Family::mpeg, Family::avc, Family::hevc))
            validatePictureCoding(present, expected, tracks_, xmlState_, context_);
        else
            validatePictureDescriptor(present, expected, tracks_, context_);
    }

private:
    void checkSound(const MultipleDescriptor& multiple) {
        const auto first = firstSubDescriptor<SoundDescriptor>(multiple);
        // An unset sound carriage is treated like a missing descriptor, since nothing then says
        // which kind of sound descriptor to judge.
        if (!Reporter(context_, &multiple)
                 .requirePresent(first && profile_.sound != SoundCarriage::notSet, "SoundDescriptor"))
            return;
        // The first descriptor sets the quantization for all sound tracks of the file.
        const SoundExpectation expected{profile_.timeline.editRate, profile_.soundContainer,
                                        first->getQuantizationBits()};
        Reporter(context_, first.get())
            .requireValue(admitsQuantization(profile_, expected.quantizationBits), "SoundDescriptor.quantizationBits");
        if (profile_.sound == SoundCarriage::d10)
            validateD10SoundDescriptor(*first, expected, tracks_, context_);
        else if (profile_.sound == SoundCarriage::aes3)
            checkEachSoundTrack(multiple, expected, validateAES3AudioDescriptor);
        else if (profile_.sound == SoundCarriage::aLaw)
            checkEachSoundTrack(multiple, expected, validateGWProxySoundDescriptor);
        else
            checkEachSoundTrack(multiple, expected, validateWaveAudioDescriptor);
    }

    // `Descriptor` is deduced from the function given as `validate`, so that argument alone
    // decides which sub-descriptors count.
    template <typename Descriptor>
    void checkEachSoundTrack(const MultipleDescriptor& multiple, const SoundExpectation& expected,
                             void (*validate)(const Descriptor&, const SoundExpectation&, TrackList&,
                                              const CheckContext&)) {
        // Counts down from the number of sound tracks. With 4 tracks and 3 matching descriptors 1
        // is left and reported; a fifth match would not be judged, because the loop stops at 0.
        std::size_t undescribed = profile_.tracks.sound;
        for (std::size_t i = 0; i < multiple.getSubDescriptorCount() && undescribed != 0; ++i) {
            if (const auto descriptor = std::dynamic_pointer_cast<const Descriptor>(multiple.getSubDescriptorAt(i))) {
                validate(*descriptor, expected, tracks_, context_);
                --undescribed;
            }
        }
        Reporter(context_, &multiple).requirePresent(undescribed == 0, Descriptor::className());
    }

    void checkANCData(const MultipleDescriptor& multiple) {
        const auto data = firstSubDescriptor<ANCDataDescriptor>(multiple);
        if (Reporter(context_, &multiple).requirePresent(data != nullptr, "ANCDataDescriptor"))
            validateFileDescriptor(*data, {profile_.timeline.editRate, essenceContainers::ancData, dataDataDefinition},
                                   tracks_, context_);
    }

    const EssenceProfile& profile_;
    XMLMetadataState& xmlState_;
    const CheckContext& context_;
    TrackList tracks_;
};

} // namespace

void validateEssenceDescriptors(const SourcePackage& package, const EssenceProfile& profile, XMLMetadataState& xmlState,
                                const CheckContext& context) {
    DescriptorsCheck check(package, profile, xmlState, context);
    const GenericDescriptor* descriptor = package.getDescriptor().get();
    // A cast of null gives null, so a package without a descriptor ends up in `checkPicture` and
    // is reported as lacking a picture.
    if (const auto* multiple = dynamic_cast<const MultipleDescriptor*>(descriptor))
        check.checkMultiple(*multiple);
    else
        check.checkPicture(dynamic_cast<const PictureDescriptor*>(descriptor), package);
}

} // namespace vexa
