/*
 * Ties four sound descriptor classes to their coded form. A class has a set key and a table whose
 * rows pair a property type with a local tag and a 16-byte label, and its factory's constructor
 * hands both to `SetFactory`. `create()` supplies the empty, shared object. A table names only the
 * properties of its own class.
 */
#include "vexa/metadata/descriptors/descriptor_factories.h"

namespace vexa {
namespace {

using Sound = SoundDescriptor;
// The key marks the set as a whole, whereas the labels in the table mark single properties inside
// it. The four set keys here differ only in the byte before the last (42, 48, 47 and 5e). If two
// were equal, `MXFMetadataModelFactory` would hand the sets of both classes to whichever factory
// it finds first.
constexpr KLVKey soundDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.42.00"_ul;
// The array size follows from the rows, so a row can be added without adjusting a count. A numeric
// tag must stand for one label across the tables used in a model:
// `MXFMetadataModelCoder::allocateDynamicTags()` fails when two labels in use carry the same tag.
constexpr std::array soundDescriptorTable{
    row<Sound::AudioSamplingRateProperty>(0x3D03, "06.0e.2b.34.01.01.01.05.04.02.03.01.01.01.00.00"_ul),
    row<Sound::LockedProperty>(0x3D02, "06.0e.2b.34.01.01.01.04.04.02.03.01.04.00.00.00"_ul),
    row<Sound::AudioReferenceLevelProperty>(0x3D04, "06.0e.2b.34.01.01.01.01.04.02.01.01.03.00.00.00"_ul),
    row<Sound::ElectroSpatialFormulationProperty>(0x3D05, "06.0e.2b.34.01.01.01.01.04.02.01.01.01.00.00.00"_ul),
    row<Sound::ChannelCountProperty>(0x3D07, "06.0e.2b.34.01.01.01.05.04.02.01.01.04.00.00.00"_ul),
    row<Sound::QuantizationBitsProperty>(0x3D01, "06.0e.2b.34.01.01.01.04.04.02.03.03.04.00.00.00"_ul),
    row<Sound::DialNormProperty>(0x3D0C, "06.0e.2b.34.01.01.01.05.04.02.07.01.00.00.00.00"_ul),
    row<Sound::SoundEssenceCompressionProperty>(0x3D06, "06.0e.2b.34.01.01.01.02.04.02.04.02.00.00.00.00"_ul),
};

using Wave = WaveAudioDescriptor;
constexpr KLVKey waveAudioDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.48.00"_ul;
// `ChannelAssignmentProperty` here and the one in the MPEG audio table share a name but not a
// label, so they are coded as two different properties.
constexpr std::array waveAudioDescriptorTable{
    row<Wave::BlockAlignProperty>(0x3D0A, "06.0e.2b.34.01.01.01.05.04.02.03.02.01.00.00.00"_ul),
    row<Wave::SequenceOffsetProperty>(0x3D0B, "06.0e.2b.34.01.01.01.05.04.02.03.02.02.00.00.00"_ul),
    row<Wave::AverageBytesPerSecondProperty>(0x3D09, "06.0e.2b.34.01.01.01.05.04.02.03.03.05.00.00.00"_ul),
    row<Wave::ChannelAssignmentProperty>(0x3D32, "06.0e.2b.34.01.01.01.07.04.02.01.01.05.00.00.00"_ul),
    row<Wave::PeakEnvelopeVersionProperty>(0x3D29, "06.0e.2b.34.01.01.01.08.04.02.03.01.06.00.00.00"_ul),
    row<Wave::PeakEnvelopeFormatProperty>(0x3D2A, "06.0e.2b.34.01.01.01.08.04.02.03.01.07.00.00.00"_ul),
    row<Wave::PointsPerPeakValueProperty>(0x3D2B, "06.0e.2b.34.01.01.01.08.04.02.03.01.08.00.00.00"_ul),
    row<Wave::PeakEnvelopeBlockSizeProperty>(0x3D2C, "06.0e.2b.34.01.01.01.08.04.02.03.01.09.00.00.00"_ul),
    row<Wave::PeakChannelsProperty>(0x3D2D, "06.0e.2b.34.01.01.01.08.04.02.03.01.0a.00.00.00"_ul),
    row<Wave::PeakFramesProperty>(0x3D2E, "06.0e.2b.34.01.01.01.08.04.02.03.01.0b.00.00.00"_ul),
    row<Wave::PeakOfPeaksPositionProperty>(0x3D2F, "06.0e.2b.34.01.01.01.08.04.02.03.01.0c.00.00.00"_ul),
    row<Wave::PeakEnvelopeTimestampProperty>(0x3D30, "06.0e.2b.34.01.01.01.08.04.02.03.01.0d.00.00.00"_ul),
    row<Wave::PeakEnvelopeDataStreamProperty>(0x3D31, "06.0e.2b.34.01.01.01.08.04.02.03.01.0e.00.00.00"_ul),
};

using AES3 = AES3AudioDescriptor;
constexpr KLVKey aes3AudioDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.47.00"_ul;
constexpr std::array aes3AudioDescriptorTable{
    row<AES3::EmphasisProperty>(0x3D0D, "06.0e.2b.34.01.01.01.05.04.02.05.01.06.00.00.00"_ul),
    row<AES3::BlockStartOffsetProperty>(0x3D0F, "06.0e.2b.34.01.01.01.05.04.02.03.02.03.00.00.00"_ul),
    row<AES3::AuxiliaryBitsModeProperty>(0x3D08, "06.0e.2b.34.01.01.01.05.04.02.05.01.01.00.00.00"_ul),
    row<AES3::ChannelStatusDataModeProperty>(0x3D10, "06.0e.2b.34.01.01.01.05.04.02.05.01.02.00.00.00"_ul),
    row<AES3::FixedChannelStatusDataProperty>(0x3D11, "06.0e.2b.34.01.01.01.05.04.02.05.01.03.00.00.00"_ul),
};

using MPEGAudio = MPEGAudioDescriptor;
constexpr KLVKey mpegAudioDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.5e.00"_ul;
// These rows have no fixed tag. The model coder gives them a free one from 0x8000 upwards when it
// writes a model that uses them, so the number can change from one model to the next and only the
// label identifies the property.
constexpr std::array mpegAudioDescriptorTable{
    row<MPEGAudio::BitRateProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0a.04.02.04.03.01.02.00.00"_ul),
    row<MPEGAudio::ChannelAssignmentProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0a.04.02.04.03.01.05.00.00"_ul),
};

} // namespace

SoundDescriptorFactory::SoundDescriptorFactory() : SetFactory(soundDescriptorKey, soundDescriptorTable) {}

std::shared_ptr<SoundDescriptor> SoundDescriptor::create() {
    // `new` runs inside the member because `std::make_shared` could not reach a non-public
    // constructor. The object has to be held by a shared pointer before it takes part in
    // ownership, since `MetadataRoot` calls `shared_from_this()` there.
    return std::shared_ptr<SoundDescriptor>(new SoundDescriptor);
}

WaveAudioDescriptorFactory::WaveAudioDescriptorFactory()
    : SetFactory(waveAudioDescriptorKey, waveAudioDescriptorTable) {}

std::shared_ptr<WaveAudioDescriptor> WaveAudioDescriptor::create() {
    return std::shared_ptr<WaveAudioDescriptor>(new WaveAudioDescriptor);
}

AES3AudioDescriptorFactory::AES3AudioDescriptorFactory()
    : SetFactory(aes3AudioDescriptorKey, aes3AudioDescriptorTable) {}

std::shared_ptr<AES3AudioDescriptor> AES3AudioDescriptor::create() {
    return std::shared_ptr<AES3AudioDescriptor>(new AES3AudioDescriptor);
}

MPEGAudioDescriptorFactory::MPEGAudioDescriptorFactory()
    : SetFactory(mpegAudioDescriptorKey, mpegAudioDescriptorTable) {}

std::shared_ptr<MPEGAudioDescriptor> MPEGAudioDescriptor::create() {
    return std::shared_ptr<MPEGAudioDescriptor>(new MPEGAudioDescriptor);
}

} // namespace vexa
