#include "vexa/metadata/sub_descriptors/sub_descriptor_factories.h"

namespace vexa {
namespace {

using MCALabel = MCALabelSubDescriptor;
constexpr KLVKey mcaLabelSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.6a.00"_ul;
constexpr std::array mcaLabelSubDescriptorTable{
    row<MCALabel::LabelDictionaryIDProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.07.01.01.00.00.00"_ul),
    row<MCALabel::LinkIDProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.07.01.05.00.00.00"_ul),
    row<MCALabel::TagSymbolProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.07.01.02.00.00.00"_ul),
    row<MCALabel::TagNameProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.07.01.03.00.00.00"_ul),
    row<MCALabel::ChannelIDProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.04.0a.00.00.00.00"_ul),
    row<MCALabel::SpokenLanguageProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0d.03.01.01.02.03.15.00.00"_ul),
    row<MCALabel::TitleProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.05.10.00.00.00.00.00"_ul),
    row<MCALabel::TitleVersionProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.05.11.00.00.00.00.00"_ul),
    row<MCALabel::TitleSubVersionProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.05.12.00.00.00.00.00"_ul),
    row<MCALabel::EpisodeProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.05.13.00.00.00.00.00"_ul),
    row<MCALabel::PartitionKindProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.04.01.05.00.00.00.00"_ul),
    row<MCALabel::PartitionNumberProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.01.04.01.06.00.00.00.00"_ul),
    row<MCALabel::AudioContentKindProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.03.02.01.02.20.00.00.00"_ul),
    row<MCALabel::AudioElementKindProperty>(dynamicTag, "06.0e.2b.34.01.01.01.0e.03.02.01.02.21.00.00.00"_ul),
};

constexpr KLVKey audioChannelLabelSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.6b.00"_ul;
constexpr std::array audioChannelLabelSubDescriptorTable{
    row<AudioChannelLabelSubDescriptor::SoundfieldGroupProperty>(dynamicTag,
                                                                 "06.0e.2b.34.01.01.01.0e.01.03.07.01.06.00.00.00"_ul),
};

constexpr KLVKey soundfieldGroupLabelSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.6c.00"_ul;
constexpr std::array soundfieldGroupLabelSubDescriptorTable{
    row<SoundfieldGroupLabelSubDescriptor::GroupOfSoundfieldGroupsProperty>(
        dynamicTag, "06.0e.2b.34.01.01.01.0e.01.03.07.01.04.00.00.00"_ul),
};

constexpr KLVKey groupOfSoundfieldGroupsLabelSubDescriptorKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.6d.00"_ul;

} // namespace

MCALabelSubDescriptorFactory::MCALabelSubDescriptorFactory()
    : SetFactory(mcaLabelSubDescriptorKey, mcaLabelSubDescriptorTable) {}

std::shared_ptr<MCALabelSubDescriptor> MCALabelSubDescriptor::create() {
    return std::shared_ptr<MCALabelSubDescriptor>(new MCALabelSubDescriptor);
}

AudioChannelLabelSubDescriptorFactory::AudioChannelLabelSubDescriptorFactory()
    : SetFactory(audioChannelLabelSubDescriptorKey, audioChannelLabelSubDescriptorTable) {}

std::shared_ptr<AudioChannelLabelSubDescriptor> AudioChannelLabelSubDescriptor::create() {
    return std::shared_ptr<AudioChannelLabelSubDescriptor>(new AudioChannelLabelSubDescriptor);
}

SoundfieldGroupLabelSubDescriptorFactory::SoundfieldGroupLabelSubDescriptorFactory()
    : SetFactory(soundfieldGroupLabelSubDescriptorKey, soundfieldGroupLabelSubDescriptorTable) {}

std::shared_ptr<SoundfieldGroupLabelSubDescriptor> SoundfieldGroupLabelSubDescriptor::create() {
    return std::shared_ptr<SoundfieldGroupLabelSubDescriptor>(new SoundfieldGroupLabelSubDescriptor);
}

GroupOfSoundfieldGroupsLabelSubDescriptorFactory::GroupOfSoundfieldGroupsLabelSubDescriptorFactory()
    : SetFactory(groupOfSoundfieldGroupsLabelSubDescriptorKey) {}

std::shared_ptr<GroupOfSoundfieldGroupsLabelSubDescriptor> GroupOfSoundfieldGroupsLabelSubDescriptor::create() {
    return std::shared_ptr<GroupOfSoundfieldGroupsLabelSubDescriptor>(new GroupOfSoundfieldGroupsLabelSubDescriptor);
}

} // namespace vexa
