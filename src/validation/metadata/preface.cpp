/*
 * Judges a metadata model from its Preface down and hands the cross validator the values it meets
 * on the way. A single profile object carries the state. The Preface fills in the version, family,
 * containers and sound carriage, the first source package adds the timeline and track counts, and
 * both packages are then held against the result. The order of the steps is fixed, because later
 * ones read what earlier ones stored. The XML metadata state starts from the picture family, goes
 * through the descriptor validation, and is compared with the declared schemes at the very end.
 */
#include "validation/metadata/preface.h"

#include "formats/table_lookup.h"
#include "util/wrapping_math.h"
#include "validation/messages.h"
#include "validation/metadata/essence_descriptors.h"
#include "validation/profile.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/component.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/metadata/structure/identification.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/metadata/structure/track.h"
#include "vexa/util/report_unless.h"

#include <algorithm>

namespace vexa {
namespace {

using Family = EssenceFamily;

template <typename Package>
std::shared_ptr<const Package> firstPackage(const ContentStorage& storage) {
    return findFirstOfType<Package>(storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt);
}

std::size_t countTracks(const GenericPackage& package, const KLVKey& dataDefinition) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < package.getTrackCount(); ++i)
        count += isTrackOf(package.getTrackAt(i).get(), dataDefinition) ? 1U : 0U;
    return count;
}

// Looks only at the first component of each timecode track's sequence. A track whose segment is
// not a sequence, whose sequence is empty, or whose first component is of another type is passed
// over, so a later track can still supply the result. Null means that no track qualified, and the
// caller then skips the timecode cross-check.
std::shared_ptr<const TimecodeComponent> findTimecode(const MaterialPackage& package) {
    for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
        const auto track = std::dynamic_pointer_cast<const TimelineTrack>(package.getTrackAt(i));
        if (!isTrackOf(track.get(), timecodeDataDefinition))
            continue;
        const auto sequence = std::dynamic_pointer_cast<const Sequence>(track->getSegment());
        if (!sequence || sequence->getComponentCount() == 0)
            continue;
        if (auto timecode = std::dynamic_pointer_cast<const TimecodeComponent>(sequence->getComponentAt(0)))
            return timecode;
    }
    return nullptr;
}

/// One descriptive metadata track goes with each of these schemes.
std::vector<KLVKey> admittedSchemes(VEXAValidationMode::Enum mode) {
    if (mode == VEXAValidationMode::as11DPP)
        return {as11CoreDMScheme, as11SegmentationDMScheme, ukDPPDMScheme};
    if (mode == VEXAValidationMode::as11XML)
        return {as11SegmentationDMScheme, textBasedDMScheme};
    return {textBasedDMScheme};
}

bool contains(const std::vector<KLVKey>& labels, const KLVKey& label) {
    return std::ranges::find(labels, label) != labels.end();
}

/// Whether the profile asks for AES3 sound whatever sound container the file lists.
bool takesAES3(Family family, VEXAValidationMode::Enum mode) {
    if (isAS11(mode))
        return family == Family::dv;
    return isOneOf(family, Family::dv, Family::mpeg, Family::ulvoRaw, Family::rvel, Family::proRes);
}

/// The sound of a file that lists neither the Wave nor the FP32 container.
SoundCarriage usualSound(Family family, VEXAValidationMode::Enum mode) {
    if (family == Family::d10)
        return SoundCarriage::d10;
    if (family == Family::gwProxy)
        return SoundCarriage::aLaw;
    // In the AS-11 modes only DV gets AES3 here. In the other modes every family that gets this
    // far does, except uncompressed and an unset family, for which no carriage is laid down.
    const bool aes3 = isAS11(mode) ? family == Family::dv : !isOneOf(family, Family::uncompressed, Family::notSet);
    return aes3 ? SoundCarriage::aes3 : SoundCarriage::notSet;
}

// Gives the state from which the run starts. RVEL may carry text based metadata or leave it out,
// VC-3 should have none, and the remaining families, an unset one included, start as dark.
XMLMetadataState xmlMetadataOf(Family family) {
    if (family == Family::rvel)
        return XMLMetadataState::optionalTextBased;
    return family == Family::vc3 ? XMLMetadataState::none : XMLMetadataState::dark;
}

/// Walks a model from the Preface down, gathering the profile that its packages and descriptors are held against.
class PrefaceCheck {
public:
    PrefaceCheck(const Preface& preface, VEXACrossValidator& cross, XMLMetadataState& xmlState,
                 const CheckContext& context)
        : preface_(preface), cross_(cross), xmlState_(xmlState), context_(context) {}

    // The family found by readProfile decides the sound carriage, the XML state and the track
    // counts, so it has to come first. Without a content storage the run stops early and the text
    // based scheme is not judged, since the descriptors that it depends on were not reached.
    void run() {
        readProfile();
        readSoundCarriage();
        checkOperationalPattern();
        checkIdentifications();
        const auto storage = preface_.getContentStorage();
        if (!about(preface_).requirePresent(storage != nullptr, "Preface.contentStorage"))
            return;
        checkContentStorage(*storage);
        checkTextBasedScheme();
    }

private:
    Reporter about(const MetadataRoot& set) const { return {context_, &set}; }
    // The override lasts as long as the returned object, so callers keep it in a named local
    // across their calls to the cross validator. A discarded result would end the override at
    // once.
    ScopedLocatorOverride pinTo(const MetadataRoot& set) const { return {&set, context_.locator}; }
    bool declaresText() const { return contains(preface_.getDMSchemes(), textBasedDMScheme); }

    void readProfile() {
        // The version is stored before it is judged, and the outcome of that check is not tested.
        // An unexpected version therefore stays in the profile and still takes part in the later
        // comparisons with version 1.3.
        profile_.version = preface_.getVersion();
        about(preface_).requireValue(isOneOf(profile_.version, mxfVersion1_2, mxfVersion1_3), "Preface.version");
        const auto pin = pinTo(preface_);
        cross_.version(profile_.version);
        // The list goes to the cross validator before the family and the picture and sound
        // containers are read back from it, so these lines must keep their order.
        cross_.essenceContainers(preface_.getEssenceContainers());
        profile_.family = cross_.family();
        profile_.pictureContainer = cross_.primaryEssenceContainer();
        profile_.soundContainer = cross_.soundEssenceContainer();
        xmlState_ = xmlMetadataOf(profile_.family);
    }

    /// Sound that does not go with the pictures is still judged as what it is. Where the pictures admit the Wave
    /// container but the profile asks for AES3 sound, AES3 descriptors are required.
    void readSoundCarriage() {
        if (isWaveAudioEssenceContainer(profile_.soundContainer)) {
            // An unadmitted Wave container raises the error and leaves the carriage at wave. With
            // an admitted one, MPEG outside the AS-11 modes gives aes3, while in an AS-11 mode it
            // gives wave, because there only DV takes AES3.
            const bool admitted = admitsSoundContainer(profile_.family, profile_.soundContainer, context_.mode);
            errorUnless(admitted, finding::unexpectedItem, "Wave audio is unsupported", context_.errors);
            profile_.sound =
                admitted && takesAES3(profile_.family, context_.mode) ? SoundCarriage::aes3 : SoundCarriage::wave;
        } else if (isFP32AudioEssenceContainer(profile_.soundContainer)) {
            // Set whatever the family is, so the descriptors are still held against FP32 sound
            // when the container itself is reported as unsupported.
            profile_.sound = SoundCarriage::float32;
            errorUnless(isOneOf(profile_.family, Family::avc, Family::hevc), finding::unexpectedItem,
                        "FP32 audio is unsupported", context_.errors);
        } else {
            profile_.sound = usualSound(profile_.family, context_.mode);
        }
    }

    void checkOperationalPattern() {
        const auto pin = pinTo(preface_);
        cross_.operationalPattern(preface_.getOperationalPattern());
    }

    void checkIdentifications() const {
        const Reporter report = about(preface_).as("Preface");
        const std::size_t count = preface_.getIdentificationCount();
        // Returning on zero also protects the index below, as count - 1 would wrap around for an
        // empty list.
        if (!report.requirePresent(count != 0, "identifications"))
            return;
        report.expectCount(count == 1, "identifications");
        // With several identifications only the last is examined for a product UID; the surplus is
        // covered by the count check alone.
        const auto last = preface_.getIdentificationAt(count - 1);
        if (report.expectValue(last != nullptr, "identifications[ IdentificationCount - 1 ]"))
            about(*last).expectValue(!last->getProductUID().isZero(), "Identification.ProductUID");
    }

    void checkContentStorage(const ContentStorage& storage) {
        const Reporter report = about(storage).as("ContentStorage");
        report.expectCount(storage.getPackageCount() == 2, "packages");
        if (report.requirePresent(storage.hasEssenceContainerData(), "essenceContainerData"))
            report.requireCount(storage.getEssenceContainerDataCount() == 1, "essenceContainerData");

        // The source package is read before the material package is judged, because the material
        // package is held against the edit rate, duration and track counts taken from it.
        const auto source = firstPackage<SourcePackage>(storage);
        if (about(storage).requirePresent(source != nullptr, "SourcePackage")) {
            checkEssenceContainerData(storage, *source);
            readSourceTimelineTrack(*source);
        }
        // Called even without a source package: families with fixed tracks get their counts from
        // the family alone, and the material package can then still be judged against them.
        readTrackCounts(source.get());
        const std::size_t descriptiveTracks = checkSchemes();
        const auto material = firstPackage<MaterialPackage>(storage);
        if (about(storage).requirePresent(material != nullptr, "MaterialPackage"))
            checkMaterialPackage(*material, source.get(), descriptiveTracks);
        if (source) {
            // The material package is given the source package's UID as its reference, whereas the
            // source package gets the zero UMID, as it should refer to no further package.
            validatePackage(*source, {profile_.tracks, UMID::zero(), profile_.timeline}, context_);
            validateEssenceDescriptors(*source, profile_, xmlState_, context_);
        }
    }

    void checkEssenceContainerData(const ContentStorage& storage, const SourcePackage& source) {
        // Returns silently because checkContentStorage has already reported absent or empty
        // container data.
        if (!storage.hasEssenceContainerData() || storage.getEssenceContainerDataCount() == 0)
            return;
        const auto data = storage.getEssenceContainerDataAt(0);
        if (!about(storage).requirePresent(data != nullptr, "ContentStorage.essenceContainerData"))
            return;
        about(*data).expect(data->getLinkedPackageUID() == source.getPackageUID(),
                            "inconsistent EssenceContainerData.linkedPackageUID and SourcePackage.packageUID");
        const auto pin = pinTo(*data);
        cross_.bodySID(data->getBodySID());
        // The index SID is optional: it is cross-checked only when present, and its absence is
        // reported separately below.
        if (data->hasIndexSID())
            cross_.indexSID(data->getIndexSID());
        about(*data).expectPresent(data->hasIndexSID(), "EssenceContainerData.indexSID");
    }

    // Takes the timeline from the first track only. If that is missing or is no timeline track,
    // the profile keeps its initial timeline and the cross validator receives no edit rate. A
    // missing segment or duration leaves just the duration at its initial value.
    void readSourceTimelineTrack(const SourcePackage& source) {
        const auto track = source.getTrackCount() == 0
                               ? nullptr
                               : std::dynamic_pointer_cast<const TimelineTrack>(source.getTrackAt(0));
        if (!track)
            return;
        profile_.timeline.editRate = track->getEditRate();
        profile_.timeline.origin = track->getOrigin();
        const auto segment = track->getSegment();
        if (about(*track).requirePresent(segment != nullptr, "Track.segment") &&
            about(*segment).expectPresent(segment->hasDuration(), "Component.duration"))
            profile_.timeline.duration = segment->getDuration();
        const auto pin = pinTo(*track);
        cross_.timelineTrackEditRate(track->getEditRate());
    }

    // Fixed families need no look at the file: D-10 expects 1 sound and 0 data tracks, DV 4 and 1,
    // and the other fixed ones 4 and 0. For the rest the counts come from the source package,
    // which makes its own tracks the measure for the material package. Without a source package or
    // a known family the counts stay as they were.
    void readTrackCounts(const SourcePackage* source) {
        TrackCounts& tracks = profile_.tracks;
        if (hasFixedTracks(profile_.family)) {
            tracks.sound = profile_.family == Family::d10 ? 1 : 4;
            tracks.data = profile_.family == Family::dv ? 1 : 0;
        } else if (source && profile_.family != Family::notSet) {
            tracks.sound = countTracks(*source, soundDataDefinition);
            // At most one data track is expected, so a package with three still yields 1.
            tracks.data = std::min<std::size_t>(countTracks(*source, dataDataDefinition), 1);
            if (context_.mode != VEXAValidationMode::as11XML)
                about(*source).expectCount(tracks.sound % 2 == 0, "SourcePackage.AudioTracks");
        }
    }

    /// Returns the number of descriptive metadata tracks that the material package should have.
    std::size_t checkSchemes() const {
        const std::vector<KLVKey> admitted = admittedSchemes(context_.mode);
        const auto isAdmitted = [&](const KLVKey& scheme) { return contains(admitted, scheme); };
        warningUnless(std::ranges::all_of(preface_.getDMSchemes(), isAdmitted), finding::unexpectedItem,
                      "unexpected descriptive metadata scheme in preface", context_.errors);
        // The count follows the admitted list, not the schemes that the Preface declares. With the
        // text based scheme declared, as11XML gives 2 and a mode that admits only this scheme
        // gives 1; outside the AS-11 modes an undeclared scheme gives 0.
        return isAS11(context_.mode) || declaresText() ? admitted.size() : 0;
    }

    /// From version 1.3 on, the material package leaves out what lies before the origin.
    Timeline materialTimeline() const {
        const auto [editRate, origin, duration] = profile_.timeline;
        // An unknown duration is a marker rather than a length, so it is passed on as it is and
        // the origin is not subtracted from it.
        if (profile_.version < mxfVersion1_3 || duration == unknownDuration)
            return {editRate, 0, duration};
        // An origin of 10 and a duration of 250 give an origin of 0 and a duration of 240. Both
        // numbers come from the file and may be extreme, hence the wrapping subtraction in place
        // of a plain one, which could overflow.
        return {editRate, 0, util::wrappingDifference(duration, origin)};
    }

    void checkMaterialPackage(const MaterialPackage& material, const SourcePackage* source,
                              std::size_t descriptiveTracks) {
        // Without a source package a newly made UMID takes its place, so the comparison below does
        // not report the missing package a second time.
        const UMID referenced = source ? source->getPackageUID() : newUMID();
        about(material).expect(material.getPackageUID() != referenced,
                               "SourcePackage.packageUID should be different from MaterialPackage.packageUID");
        // The descriptive count goes into a copy, since it applies to the material package only;
        // the source package is judged with profile_.tracks as it stands.
        const TrackCounts tracks{profile_.tracks.sound, profile_.tracks.data, descriptiveTracks};
        validatePackage(material, {tracks, referenced, materialTimeline(), declaresText()}, context_);
        if (profile_.version >= mxfVersion1_3)
            validateTrackNumbers(material, context_);
        if (const auto timecode = findTimecode(material)) {
            const auto pin = pinTo(*timecode);
            // The start timecode is paired with the origin and duration of the source track, not
            // with the shortened duration from materialTimeline.
            cross_.timecodeComponent(timecode->getStartTimecode(), profile_.timeline.origin, profile_.timeline.duration,
                                     timecode->getDropFrame());
        }
    }

    // Runs after the descriptors because textBased is never a starting state from xmlMetadataOf.
    // That state calls for the declared scheme, optionalTextBased accepts it either way, and any
    // other state, such as none for VC-3, draws a warning when the scheme is declared.
    void checkTextBasedScheme() const {
        if (xmlState_ == XMLMetadataState::textBased)
            warningUnless(declaresText(), finding::missingItem, "missing text based descriptive metadata",
                          context_.errors);
        else if (xmlState_ != XMLMetadataState::optionalTextBased)
            warningUnless(!declaresText(), finding::missingItem, "unexpected text based descriptive metadata",
                          context_.errors);
    }

    // The check owns none of these four, so they must outlive it. validatePreface keeps to this by
    // using the object only within one statement.
    const Preface& preface_;
    VEXACrossValidator& cross_;
    XMLMetadataState& xmlState_;
    const CheckContext& context_;
    // Grows during the run: first the values from the Preface, then the timeline and tracks from
    // the source package. Reading a field before its step has run gives only its initial value.
    EssenceProfile profile_;
};

} // namespace

void validatePreface(const MetadataModel& model, VEXACrossValidator& cross, XMLMetadataState& xmlState,
                     const CheckContext& context) {
    // An empty model gives null here and a first object of another type gives null from the cast
    // below. Both end as a missing Preface, and nothing further is judged.
    const MetadataRoot* first = model.empty() ? nullptr : model.front().get();
    const auto* preface = dynamic_cast<const Preface*>(first);
    // The analyzer cannot see that requirePresent returns false for a null preface.
    if (Reporter(context, first).requirePresent(preface != nullptr, "Preface"))
        PrefaceCheck(*preface, cross, xmlState, context).run(); // NOLINT(clang-analyzer-core.NonNullParamChecker)
}

} // namespace vexa
