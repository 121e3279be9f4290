/*
 * Describes four codec sub-descriptor sets, three for video and one for AAC audio, by a set key
 * and a table that ties properties to tags and labels. The factories take a key and its table as a
 * pair, and the create functions supply empty objects of the matching classes. The video tables
 * reuse one range of fixed tags, so across them a property is told apart by its label and not by
 * its tag.
 */
#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {
namespace {

using AVC = AVCVideoSubDescriptor;
// Identifies the set as a whole, while the labels in the table identify the properties inside it.
// The two kinds are not interchangeable: set keys here have 02.53 in the fifth and sixth bytes,
// property labels have 01.01.
constexpr KLVKey avcVideoSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.6e.00"_ul;
// The three video sets give the same fixed tags to different labels: a header that holds two of them can be written
// only with preset tags.
constexpr std::array avcVideoSubDescriptorTable{
    row<AVC::ConstantBPictureProperty>(0x8001, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.03.00.00"_ul),
    row<AVC::CodedContentKindProperty>(0x8002, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.04.00.00"_ul),
    row<AVC::ClosedGOPProperty>(0x8004, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.06.00.00"_ul),
    row<AVC::IdenticalGOPProperty>(0x8005, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.07.00.00"_ul),
    row<AVC::MaxGOPProperty>(0x8006, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.08.00.00"_ul),
    row<AVC::BPictureCountProperty>(0x8007, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.09.00.00"_ul),
    row<AVC::MaximumBitRateProperty>(0x8008, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0b.00.00"_ul),
    row<AVC::AverageBitRateProperty>(0x8012, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.14.00.00"_ul),
    row<AVC::ProfileProperty>(0x8009, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0a.00.00"_ul),
    row<AVC::ProfileConstraintProperty>(0x800A, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0c.00.00"_ul),
    row<AVC::LevelProperty>(0x800B, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0d.00.00"_ul),
    row<AVC::DecodingDelayProperty>(0x800C, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0e.00.00"_ul),
    row<AVC::MaximumRefFramesProperty>(0x800D, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.0f.00.00"_ul),
    row<AVC::SequenceParameterSetFlagProperty>(0x800E, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.10.00.00"_ul),
    row<AVC::PictureParameterSetFlagProperty>(0x800F, "06.0e.2b.34.01.01.01.0e.04.01.06.06.01.11.00.00"_ul),
};

using HEVC = HEVCVideoSubDescriptor;
// Ends in 01, where the other three set keys in this group end in 00. Following their pattern
// would give a different key.
constexpr KLVKey hevcVideoSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.81.01"_ul;
// The fifteen AVC tags recur here with the same numbers, and eight more follow from 0x8013 to
// 0x801A. Labels differ from their AVC counterparts in one byte, 06.06.02 in place of 06.06.01, so
// a row copied from there needs that byte changed. Tag and label numbers agree only from 0x8015
// on: CTUSize is 0x8015 with 15, but Tier is 0x8013 with 12 and AverageBitRate is 0x8012 with 14.
// DecodingDelay leads the table although its tag is 0x800C.
constexpr std::array hevcVideoSubDescriptorTable{
    row<HEVC::DecodingDelayProperty>(0x800C, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0e.00.00"_ul),
    row<HEVC::ConstantBPictureProperty>(0x8001, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.03.00.00"_ul),
    row<HEVC::CodedContentKindProperty>(0x8002, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.04.00.00"_ul),
    row<HEVC::ClosedGOPProperty>(0x8004, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.06.00.00"_ul),
    row<HEVC::IdenticalGOPProperty>(0x8005, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.07.00.00"_ul),
    row<HEVC::MaxGOPProperty>(0x8006, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.08.00.00"_ul),
    row<HEVC::MaxBPictureCountProperty>(0x8007, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.09.00.00"_ul),
    row<HEVC::MaximumBitRateProperty>(0x8008, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0b.00.00"_ul),
    row<HEVC::AverageBitRateProperty>(0x8012, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.14.00.00"_ul),
    row<HEVC::ProfileProperty>(0x8009, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0a.00.00"_ul),
    row<HEVC::ProfileConstraintProperty>(0x800A, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0c.00.00"_ul),
    row<HEVC::LevelProperty>(0x800B, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0d.00.00"_ul),
    row<HEVC::TierProperty>(0x8013, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.12.00.00"_ul),
    row<HEVC::MaximumRefFramesProperty>(0x800D, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.0f.00.00"_ul),
    row<HEVC::VideoParameterSetFlagProperty>(0x8014, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.13.00.00"_ul),
    row<HEVC::SequenceParameterSetFlagProperty>(0x800E, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.10.00.00"_ul),
    row<HEVC::PictureParameterSetFlagProperty>(0x800F, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.11.00.00"_ul),
    row<HEVC::CTUSizeProperty>(0x8015, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.15.00.00"_ul),
    row<HEVC::TileUniformSpacingFlagProperty>(0x8016, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.16.00.00"_ul),
    row<HEVC::TileColumnsMinus1Property>(0x8017, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.17.00.00"_ul),
    row<HEVC::TileRowsMinus1Property>(0x8018, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.18.00.00"_ul),
    row<HEVC::TileWidthMinus1Property>(0x8019, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.19.00.00"_ul),
    row<HEVC::TileHeightMinus1Property>(0x801A, "06.0e.2b.34.01.01.01.0e.04.01.06.06.02.1a.00.00"_ul),
};

using MPEG4 = MPEG4VideoSubDescriptor;
// Shares the first fourteen bytes with the AVC key and differs in the fifteenth, 68 against 6e.
constexpr KLVKey mpeg4VideoSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.68.00"_ul;
// Uses 0x8000 and 0x8003, which the other two video tables leave out. Shared numbers can mean
// different things: 0x8009 is profile and level together here but the profile alone in AVC and
// HEVC. Code that reads such a set therefore has to go from tag to label through the primer before
// choosing a property. The last two labels run against the tags, with 0b for 0x8008 and 0a for
// 0x8009.
constexpr std::array mpeg4VideoSubDescriptorTable{
    row<MPEG4::SingleSequenceProperty>(0x8000, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.02.00.00"_ul),
    row<MPEG4::ConstantBVOPsProperty>(0x8001, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.03.00.00"_ul),
    row<MPEG4::CodedContentTypeProperty>(0x8002, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.04.00.00"_ul),
    row<MPEG4::LowDelayProperty>(0x8003, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.05.00.00"_ul),
    row<MPEG4::ClosedGOVProperty>(0x8004, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.06.00.00"_ul),
    row<MPEG4::IdenticalGOVProperty>(0x8005, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.07.00.00"_ul),
    row<MPEG4::MaxGOVProperty>(0x8006, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.08.00.00"_ul),
    row<MPEG4::BVOPCountProperty>(0x8007, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.09.00.00"_ul),
    row<MPEG4::BitRateProperty>(0x8008, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.0b.00.00"_ul),
    row<MPEG4::ProfileAndLevelProperty>(0x8009, "06.0e.2b.34.01.01.01.0d.04.01.06.02.02.0a.00.00"_ul),
};

using AAC = AACAudioSubDescriptor;
constexpr KLVKey aacAudioSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.78.00"_ul;
// Both rows leave the tag to be assigned, so this set brings no fixed number that could collide
// with those of the video sets. The labels alone identify the two properties.
constexpr std::array aacAudioSubDescriptorTable{
    row<AAC::SamplingFrequencyProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.04.02.04.03.01.04.00.00"_ul),
    row<AAC::ChannelConfigurationProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.04.02.04.03.01.03.00.00"_ul),
};

} // namespace

// Key and table must come from the same set, since the key selects the factory's set and the rows
// name the members of its class. The table has static storage, so it outlives the factories built
// on it.
AVCVideoSubDescriptorFactory::AVCVideoSubDescriptorFactory()
    : SetFactory(avcVideoSubDescriptorKey, avcVideoSubDescriptorTable) {}

// Gives a new object on each call, with the returned pointer as its first owner. Nothing is shared
// between two results.
std::shared_ptr<AVCVideoSubDescriptor> AVCVideoSubDescriptor::create() {
    return std::shared_ptr<AVCVideoSubDescriptor>(new AVCVideoSubDescriptor);
}

// Passes the longest of the tables, 23 rows; the array carries its own length, so adding a
// property does not touch this constructor.
HEVCVideoSubDescriptorFactory::HEVCVideoSubDescriptorFactory()
    : SetFactory(hevcVideoSubDescriptorKey, hevcVideoSubDescriptorTable) {}

std::shared_ptr<HEVCVideoSubDescriptor> HEVCVideoSubDescriptor::create() {
    return std::shared_ptr<HEVCVideoSubDescriptor>(new HEVCVideoSubDescriptor);
}

// The ten rows belong to MPEG4VideoSubDescriptor. Similar names in the AVC table refer to members
// of another class and cannot stand in for them.
MPEG4VideoSubDescriptorFactory::MPEG4VideoSubDescriptorFactory()
    : SetFactory(mpeg4VideoSubDescriptorKey, mpeg4VideoSubDescriptorTable) {}

std::shared_ptr<MPEG4VideoSubDescriptor> MPEG4VideoSubDescriptor::create() {
    return std::shared_ptr<MPEG4VideoSubDescriptor>(new MPEG4VideoSubDescriptor);
}

// Differs from the video factories in the table it passes: neither row has a fixed tag, so coding
// this set depends on tags assigned through the primer.
AACAudioSubDescriptorFactory::AACAudioSubDescriptorFactory()
    : SetFactory(aacAudioSubDescriptorKey, aacAudioSubDescriptorTable) {}

std::shared_ptr<AACAudioSubDescriptor> AACAudioSubDescriptor::create() {
    return std::shared_ptr<AACAudioSubDescriptor>(new AACAudioSubDescriptor);
}

} // namespace vexa
