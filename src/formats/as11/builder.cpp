/*
 * Adds AS-11 metadata to an existing MXF model. A Builder copies the caller's record, runs its
 * checks, adjusts the picture and sound descriptors and then appends descriptive tracks to the
 * material package. The shim name selects between the UK DPP frameworks and a plain text track.
 * New track IDs count up from the largest one in use, and scheme labels collect in a member list
 * that goes back to the preface at the end. Durations and edit rates are read from the tracks that
 * exist before the additions, so the order of steps in build matters.
 */
#include "vexa/formats/as11/as11_model.h"

#include "formats/as11/frameworks.h"
#include "formats/as11/model_parts.h"
#include "formats/packages.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/descriptive/segmentation_frameworks.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/model/dark_properties.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/util/checked_math.h"
#include "vexa/util/text.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace vexa {
namespace as11 {
namespace {

// Bit 2 lies directly below the code once that is shifted by afdCodeShift, so flag and code never
// overlap.
constexpr unsigned afdWideScreenFlag = 4;
constexpr std::uint32_t shimX1 = 1;

// Tracks of other kinds are left out and package order is kept; lastEditRate and numberSoundTracks
// depend on that order.
std::vector<std::shared_ptr<TimelineTrack>> timelineTracks(GenericPackage& package) {
    std::vector<std::shared_ptr<TimelineTrack>> tracks;
    for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
        if (auto track = std::dynamic_pointer_cast<TimelineTrack>(package.getTrackAt(i)))
            tracks.push_back(std::move(track));
    }
    return tracks;
}

/// The duration of the package's last timecode track.
std::int64_t timecodeDuration(GenericPackage& package) {
    std::int64_t duration = unknownDuration;
    for (const auto& track : timelineTracks(package)) {
        // A segment is demanded of each timeline track, but a duration only of timecode segments.
        // A later timecode track replaces the result of an earlier one, and unknownDuration
        // remains if there is none.
        const Segment& segment = util::present(track->getSegment(), "TimelineTrack has Segment");
        if (segment.getDataDefinition() == timecodeDataDefinition) {
            util::check(segment.hasDuration(), "TIMECODE Track Segment has duration");
            duration = segment.getDuration();
        }
    }
    return duration;
}

MXFRational lastEditRate(GenericPackage& package, MXFRational otherwise) {
    const auto tracks = timelineTracks(package);
    return tracks.empty() ? otherwise : tracks.back()->getEditRate();
}

// Gives 0 for a package without tracks. addTrack increments before it assigns, so a largest ID of
// 3 makes the first new track 4.
std::uint32_t largestTrackID(const GenericPackage& package) {
    std::uint32_t largest = 0;
    for (std::size_t i = 0; i < package.getTrackCount(); ++i) {
        if (const auto track = package.getTrackAt(i))
            largest = std::max(largest, track->getTrackID());
    }
    return largest;
}

// Numbers run from 1 over the sound tracks alone. With a picture track followed by two sound
// tracks, the sound tracks become 1 and 2 and the picture track keeps its number.
void numberSoundTracks(GenericPackage& package) {
    std::uint32_t number = 0;
    for (const auto& track : timelineTracks(package)) {
        if (track->getSegment() && track->getSegment()->getDataDefinition() == soundDataDefinition)
            track->setTrackNumber(++number);
    }
}

// Parts must come in order, must not overlap and must end within the duration where that is known.
// With a duration of 100, parts at 0 for 40 and at 50 for 50 pass, with ends of 40 and 100; moving
// the second to 30 fails because 30 < 40. A negative first position fails against the initial 0.
// addSegmentationTrack counts on this for gaps that are never negative.
void checkParts(const std::vector<VEXAAS11Metadata::Part>& parts, std::int64_t duration) {
    std::int64_t previousEnd = 0;
    for (const auto& part : parts) {
        // An overflowing sum comes back empty, so end is tested before it is dereferenced.
        const std::optional<std::int64_t> end = util::checkedAdd(part.position, part.duration);
        util::check(part.duration >= 0 && part.position >= previousEnd && end &&
                        (duration == unknownDuration || *end <= duration),
                    "valid AS-11 part");
        previousEnd = *end;
    }
}

/// Refuses, ahead of any change, what adding the labels to their sound descriptors would refuse: a missing label, and a
/// label that already has an owner or is listed twice.
void checkLabels(const std::vector<std::shared_ptr<SoundDescriptor>>& sound,
                 const std::vector<VEXAAS11Metadata::MCALabelGroup>& groups) {
    std::set<const MCALabelSubDescriptor*> listed;
    // Groups belong to descriptors by index, and a surplus on either side is ignored. The loop in
    // build that adds the labels has the same bound and must keep it.
    for (std::size_t i = 0; i < std::min(sound.size(), groups.size()); ++i) {
        for (const auto& label : groups[i]) {
            util::checkPresent(label, "GenericDescriptor.genericSubDescriptor is present");
            // The set spans the groups, so a label shared between two descriptors is refused as
            // well as one repeated within a group.
            util::check(!label->hasOwner() && listed.insert(label.get()).second, "object is not owned");
        }
    }
}

// Before MXF 1.3 the bare code is stored; from then on it moves up three bits and the aspect flag
// joins it. Code 10 at 1920x1080 has a ratio of 1.78, more than 0.2 away from 4:3, and becomes 10
// << 3 | 4 = 84. At 720x576 the ratio is 1.25, the flag stays 0 and the result is 80.
void setActiveFormat(PictureDescriptor& picture, unsigned code, std::uint16_t version) {
    const float ratio = static_cast<float>(picture.getStoredWidth()) / static_cast<float>(picture.getStoredHeight());
    const unsigned aspect = std::fabs(ratio - 4.0F / 3.0F) < 0.2F ? 0 : afdWideScreenFlag;
    const unsigned value = version < mxfVersion1_3 ? code : code << afdCodeShift | aspect;
    picture.setActiveFormatDescriptor(static_cast<std::uint8_t>(value));
}

/// Whether a label of the record is stated: any of its sixteen bytes, the version byte included, is not zero.
bool isStated(const KLVKey& label) {
    return label.bytes != KLVKey().bytes;
}

// The picture's own container duration takes precedence over the timecode duration. If neither is
// known nothing is written, and a file descriptor that already states a duration keeps it.
void completeContainerDurations(SourcePackage& package, const PictureDescriptor& picture, std::int64_t ofTimecode) {
    const std::int64_t duration = picture.hasContainerDuration() ? picture.getContainerDuration() : ofTimecode;
    if (duration == unknownDuration)
        return;
    auto descriptors = trackDescriptors(package);
    // This adds the multiple descriptor itself, which trackDescriptors leaves out. A single
    // descriptor ends up listed twice, and the hasContainerDuration test passes over it the second
    // time.
    descriptors.push_back(package.getDescriptor());
    for (const auto& descriptor : descriptors) {
        const auto file = std::dynamic_pointer_cast<FileDescriptor>(descriptor);
        if (file && !file->hasContainerDuration())
            file->setContainerDuration(duration);
    }
}

// Carries out one append operation. It keeps references to the preface, the generator and the
// material package, which must outlive it, but works from its own copy of the record.
class Builder {
public:
    Builder(Preface& preface, VEXAAS11Metadata& metadata, MXFUIDGenerator& generator)
        : preface_(preface), record_(metadata), generator_(generator), shim_(truncateAtNull(record_.shimName)),
          material_(materialPackage(contentStorage(preface))), lastTrackID_(largestTrackID(material_)),
          schemes_(preface.getDMSchemes()) {}

    // Every check comes before the first change, so that a refused model is left as it was.
    void build() {
        const auto source = findFileSourcePackage(contentStorage(preface_));
        // A null source package is refused in here, which is why source can be dereferenced
        // further down.
        const EssenceDescriptors descriptors = collectEssenceDescriptors(source);
        PictureDescriptor& picture = util::present(descriptors.picture, "has picture descriptor");
        checkLabels(descriptors.sound, record_.mcaSubDescriptors);
        // timecodeDuration can itself refuse the model, so both calls belong among the checks,
        // even though the source's duration is not used until after the first changes.
        const std::int64_t ofSourceTimecode = timecodeDuration(*source);
        const std::int64_t duration = timecodeDuration(material_);
        checkParts(record_.parts, duration);

        if (!record_.specificationIdentifiers.empty())
            setLabelBatchDarkProperty(preface_, specificationIdentifiersKey, record_.specificationIdentifiers);
        if (isDPPHD())
            numberSoundTracks(material_);
        adjustPicture(picture);
        for (std::size_t i = 0; i < std::min(descriptors.sound.size(), record_.mcaSubDescriptors.size()); ++i)
            labelSound(*descriptors.sound[i], record_.mcaSubDescriptors[i]);
        completeContainerDurations(*source, picture, ofSourceTimecode);
        // The edit rate is worked out before addTracks runs, because the segmentation track is a
        // timeline track too and would then be the last one. The material package's rate is
        // preferred, then the source package's, then a default-constructed one.
        addTracks(lastEditRate(material_, lastEditRate(*source, {})), duration);
        // schemes_ started as a copy of the preface's list, so the labels already there are kept
        // ahead of the new ones.
        preface_.setDMSchemes(schemes_);
    }

private:
    // The comparison is exact, but shim_ was cut at its first null, so a name padded with nulls
    // still matches.
    bool isDPPHD() const { return shim_ == L"UK DPP HD"; }
    bool isDPP() const { return isDPPHD() || shim_ == L"UK DPP SD"; }

    // Hands back the pointer it was given, so that an object can receive its UID in the middle of
    // an expression.
    template <typename Set>
    std::shared_ptr<Set> identified(std::shared_ptr<Set> set) {
        set->setInstanceUID(generator_.generate());
        return set;
    }

    template <typename Kind>
    std::shared_ptr<Kind> newComponent() {
        auto component = identified(Kind::create());
        component->setDataDefinition(descriptiveDataDefinition);
        return component;
    }

    // The active format is set for DPP shims only, cut to its low four bits. The signal standard
    // is removed only for other shims with the matching as11XStandard. Coding equations are
    // independent of the shim and stay untouched unless the record states them.
    void adjustPicture(PictureDescriptor& picture) const {
        if (isDPP())
            setActiveFormat(picture, record_.activeFormatDescriptor & afdCodeMask, preface_.getVersion());
        else if (record_.as11XStandard == shimX1)
            picture.removeSignalStandard();
        if (isStated(record_.pictureCodingEquations))
            picture.setCodingEquations(record_.pictureCodingEquations);
    }

    // The channel assignment applies to wave descriptors alone, while labels go to sound
    // descriptors of any kind. checkLabels has already ruled out missing, owned and repeated
    // labels.
    void labelSound(SoundDescriptor& sound, const VEXAAS11Metadata::MCALabelGroup& labels) {
        auto* wave = dynamic_cast<WaveAudioDescriptor*>(&sound);
        if (wave && isStated(record_.waveChannelAssignment))
            wave->setChannelAssignment(record_.waveChannelAssignment);
        for (const auto& label : labels)
            sound.addGenericSubDescriptor(identified(label));
    }

    // The order of the calls fixes the track IDs. For a DPP shim with a largest ID of 3, the core
    // track becomes 4, segmentation 5 and the DPP track 6. Other shims get the segmentation track
    // and, if the record has XML, a text track; a DPP shim does not get its XML written.
    void addTracks(MXFRational editRate, std::int64_t duration) {
        if (isDPP())
            addFrameworkTrack(as11CoreDMScheme, coreFramework(record_));
        addSegmentationTrack(editRate, duration);
        if (isDPP())
            addFrameworkTrack(ukDPPDMScheme, dppFramework(record_));
        else if (!record_.programmeDescriptiveXMLMetadata.empty())
            addTextTrack();
    }

    // The caller fills the sequence after it has been attached. The returned reference relies on
    // the model holding the sequence, since the local pointer is gone by then.
    Sequence& addTrack(const std::shared_ptr<Track>& track) {
        identified(track)->setTrackID(++lastTrackID_);
        track->setTrackNumber(0);
        const auto sequence = newComponent<Sequence>();
        track->setSegment(sequence);
        material_.addTrack(track);
        return *sequence;
    }

    DMSegment& addSegment(Sequence& sequence) {
        const auto segment = newComponent<DMSegment>();
        sequence.addComponent(segment);
        return *segment;
    }

    // The segment covers the static track as a whole, so neither an edit rate nor a duration is
    // set.
    void addFrameworkTrack(const KLVKey& scheme, const std::shared_ptr<DescriptiveMetadataFramework>& framework) {
        schemes_.push_back(scheme);
        DMSegment& segment = addSegment(addTrack(StaticTrack::create()));
        segment.setDMFramework(identified(framework));
    }

    void addTextTrack() {
        // The preface may have arrived with this label already listed, and it should not appear
        // twice.
        if (std::ranges::count(schemes_, textBasedDMScheme) == 0)
            schemes_.push_back(textBasedDMScheme);
        addSegment(addTrack(StaticTrack::create())).setDMFramework(textFramework(record_));
    }

    // Lays the parts out end to end, with fillers wherever they leave a gap. For a duration of 100
    // and parts at 10 for 30 and at 40 for 50, the sequence holds a filler of 10, the two parts
    // and a closing filler of 10, which adds up to 100.
    void addSegmentationTrack(MXFRational editRate, std::int64_t duration) {
        schemes_.push_back(as11SegmentationDMScheme);
        const auto track = TimelineTrack::create();
        track->setEditRate(editRate);
        Sequence& sequence = addTrack(track);

        std::int64_t reached = 0;
        for (const auto& part : record_.parts) {
            fillGap(sequence, part.position - reached);
            addPart(sequence, part);
            reached = part.position + part.duration;
        }
        // Without a known duration the sequence states none and stops at the last part. With one
        // but no parts, a single filler spans the whole length.
        if (duration != unknownDuration) {
            sequence.setDuration(duration);
            fillGap(sequence, duration - reached);
        }
    }

    void addPart(Sequence& sequence, const VEXAAS11Metadata::Part& part) {
        DMSegment& segment = addSegment(sequence);
        segment.setDuration(part.duration);
        const auto framework = identified(AS11SegmentationFramework::create());
        framework->setPartNumber(part.partNumber);
        framework->setPartTotal(part.partTotal);
        segment.setDMFramework(framework);
    }

    // Parts that touch leave a gap of 0, for which no component is added.
    void fillGap(Sequence& sequence, std::int64_t duration) {
        if (duration == 0)
            return;
        const auto filler = newComponent<Filler>();
        filler->setDuration(duration);
        sequence.addComponent(filler);
    }

    // Members are initialised in the order declared here. shim_ reads record_ and lastTrackID_
    // reads material_, so each has to stay behind the one it reads.
    Preface& preface_;
    const VEXADefaultAS11Metadata record_;
    MXFUIDGenerator& generator_;
    const std::wstring shim_;
    MaterialPackage& material_;
    std::uint32_t lastTrackID_;
    std::vector<KLVKey> schemes_;
};

} // namespace
} // namespace as11

// The pointers are checked before they are dereferenced for the Builder, which lives only for this
// one statement; its results remain in the model.
void appendVEXAAS11Metadata(std::shared_ptr<Preface> preface, std::shared_ptr<VEXAAS11Metadata> metadata,
                            std::shared_ptr<MXFUIDGenerator> generator) {
    util::checkPresent(preface, "preface is present");
    util::checkPresent(metadata, "metadata is present");
    util::checkPresent(generator, "instanceUID generator is present");
    as11::Builder(*preface, *metadata, *generator).build();
}

// Supplies a default UID generator, made anew for each call.
void appendVEXAAS11Metadata(std::shared_ptr<Preface> preface, std::shared_ptr<VEXAAS11Metadata> metadata) {
    appendVEXAAS11Metadata(std::move(preface), std::move(metadata), std::make_shared<VEXADefaultUIDGenerator>());
}

} // namespace vexa
