/*
 * Fills an AS-11 record from the preface of an MXF file. The descriptors of the file source
 * package give the picture and sound values, and the tracks of the material package give the
 * descriptive frameworks and the list of parts. One record is passed by reference through all the
 * read functions, and each adds its own share to it. On a descriptive track, control goes from
 * track to component to segment, and each step hands back a duration that moves the running
 * position on. Optional values that are absent leave the record as it was constructed, while a
 * broken structure fails a check.
 */
#include "vexa/formats/as11/as11_model.h"

#include "formats/as11/frameworks.h"
#include "formats/as11/model_parts.h"
#include "formats/copy_if_present.h"
#include "formats/packages.h"
#include "vexa/metadata/descriptive/segmentation_frameworks.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"
#include "vexa/metadata/model/dark_properties.h"
#include "vexa/metadata/structure/data_definitions.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/util/checked_math.h"

#include <algorithm>

namespace vexa {
namespace as11 {
namespace {

using Record = VEXADefaultAS11Metadata;

void readPicture(const PictureDescriptor& picture, std::uint16_t version, Record& record) {
    if (picture.hasActiveFormatDescriptor()) {
        // Older files hold either form; these bits are never set in a bare code.
        constexpr unsigned bitsOfShiftedCode = 0x30;
        const unsigned value = picture.getActiveFormatDescriptor();
        // From mxfVersion1_3 on, the value is shifted whatever its bits are. Below that version
        // the bits decide: 0x0A has neither bit of 0x30 set and is taken as a bare code, while
        // 0x14 has bit 0x10 set and is shifted down first.
        const bool shifted = version >= mxfVersion1_3 || (value & bitsOfShiftedCode) != 0;
        record.activeFormatDescriptor =
            static_cast<std::uint8_t>((shifted ? value >> afdCodeShift : value) & afdCodeMask);
    }
    copyIfPresent(record.pictureCodingEquations, picture, &PictureDescriptor::hasCodingEquations,
                  &PictureDescriptor::getCodingEquations);
}

// Keeps the order of the sub-descriptors and skips those that are not MCA labels, so a position in
// the result need not match the index in the descriptor.
Record::MCALabelGroup labelsOf(SoundDescriptor& sound) {
    Record::MCALabelGroup labels;
    for (std::size_t i = 0; sound.hasGenericSubDescriptors() && i < sound.getGenericSubDescriptorCount(); ++i) {
        if (auto label = std::dynamic_pointer_cast<MCALabelSubDescriptor>(sound.getGenericSubDescriptorAt(i)))
            labels.push_back(std::move(label));
    }
    return labels;
}

// With several wave descriptors, the last one that has a channel assignment decides the value in
// the record.
void readSound(const std::vector<std::shared_ptr<SoundDescriptor>>& descriptors, Record& record) {
    for (const auto& sound : descriptors) {
        if (const auto* wave = dynamic_cast<const WaveAudioDescriptor*>(sound.get()))
            copyIfPresent(record.waveChannelAssignment, *wave, &WaveAudioDescriptor::hasChannelAssignment,
                          &WaveAudioDescriptor::getChannelAssignment);
        // A group is added even when it is empty, so that group i belongs to sound descriptor i.
        record.mcaSubDescriptors.push_back(labelsOf(*sound));
    }
    // Empty groups matter only as placeholders beside filled ones. When no descriptor has a label,
    // the list is emptied, so an empty list means that there are no labels at all.
    if (std::ranges::all_of(record.mcaSubDescriptors, [](const auto& labels) { return labels.empty(); }))
        record.mcaSubDescriptors.clear();
}

/// Returns the time that the segment takes among the parts.
std::int64_t readSegment(const DMSegment& segment, std::int64_t position, Record& record) {
    // The framework may be null: every cast below then gives null, nothing is read and the segment
    // takes no time.
    const DescriptiveMetadataFramework* framework = segment.getDMFramework().get();
    if (const auto* part = dynamic_cast<const AS11SegmentationFramework*>(framework)) {
        util::check(segment.hasDuration(), "segment has duration");
        // The start of a part is the position before its own duration is added; the caller adds
        // the returned duration afterwards.
        record.parts.push_back({part->getPartNumber(), part->getPartTotal(), position, segment.getDuration()});
        return segment.getDuration();
    }
    if (const auto* core = dynamic_cast<const AS11CoreFramework*>(framework))
        readFramework(*core, record);
    else if (const auto* dpp = dynamic_cast<const AS11UKDPPFramework*>(framework))
        readFramework(*dpp, record);
    else if (const auto* text = dynamic_cast<const TextBasedDMFramework*>(framework))
        readFramework(*text, record);
    return 0;
}

/// Returns the time that the component takes among the parts.
std::int64_t readComponent(const Component* component, std::int64_t position, Record& record) {
    if (const auto* filler = dynamic_cast<const Filler*>(component)) {
        util::check(filler->hasDuration(), "filler has duration");
        // A filler records nothing but still takes time, which moves the start of the parts after
        // it.
        return filler->getDuration();
    }
    // Whatever is neither a filler nor a DM segment is refused here, and so is a null component,
    // because the cast gives null for both.
    return readSegment(util::present(dynamic_cast<const DMSegment*>(component), "valid DM sequence component"),
                       position, record);
}

void readTrack(const Track& track, Record& record) {
    const auto sequence = std::dynamic_pointer_cast<const Sequence>(track.getSegment());
    // Tracks of picture, sound or timecode are passed over without an error, as are tracks whose
    // segment is missing or is not a sequence.
    if (!sequence || sequence->getDataDefinition() != descriptiveDataDefinition)
        return;
    // Positions are counted afresh on each track. A filler of 100, a part of 250 and a filler of
    // 50 put the first part at 100 and a following one at 400.
    std::int64_t position = 0;
    for (std::size_t i = 0; i < sequence->getComponentCount(); ++i) {
        const auto end = util::checkedAdd(position, readComponent(sequence->getComponentAt(i).get(), position, record));
        // The checked sum is empty on overflow, so durations that are too long in total fail here
        // instead of wrapping to a wrong start.
        position = util::present(end, "valid DM sequence component");
    }
}

void readModel(Preface& preface, Record& record) {
    if (preface.hasDarkProperty(specificationIdentifiersKey))
        record.specificationIdentifiers = getLabelBatchDarkProperty(preface, specificationIdentifiersKey);

    ContentStorage& storage = contentStorage(preface);
    const EssenceDescriptors descriptors = collectEssenceDescriptors(findFileSourcePackage(storage));
    // A file without a picture descriptor is accepted and keeps the record's initial picture
    // values.
    if (descriptors.picture)
        readPicture(*descriptors.picture, preface.getVersion(), record);
    readSound(descriptors.sound, record);

    const MaterialPackage& material = materialPackage(storage);
    for (std::size_t i = 0; i < material.getTrackCount(); ++i) {
        if (const auto track = material.getTrackAt(i))
            readTrack(*track, record);
    }
}

} // namespace
} // namespace as11

// A null preface fails the check. The record is handed out only after the whole model has been
// read, so a caller does not see a half-filled one when a check throws.
std::shared_ptr<VEXAAS11Metadata> createVEXAAS11Metadata(std::shared_ptr<Preface> preface) {
    auto record = std::make_shared<VEXADefaultAS11Metadata>();
    as11::readModel(util::present(preface, "preface is present"), *record);
    return record;
}

} // namespace vexa
