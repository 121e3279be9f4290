/*
 * Makes the descriptors of the source package and links them: a lone picture descriptor, or a
 * multiple descriptor that holds the picture, the sounds and the ANC data. The multiple descriptor
 * is made first, because its presence decides where the container constraints go and because sets
 * draw their instance UIDs as they are made.
 */
#include "formats/model/descriptors.h"

#include "formats/look_up_tables.h"
#include "formats/model/picture_descriptors.h"
#include "formats/model/sound_descriptors.h"
#include "formats/table_lookup.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/sub_descriptors/container_constraints_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"

#include <functional>

namespace vexa {
namespace {

std::shared_ptr<MultipleDescriptor> makeMultipleDescriptor(const ModelContext& context) {
    // Null means that the picture is the only essence, and makeDescriptors then uses its
    // descriptor as the root.
    if (context.metadata.getChannelCount() == 0 && !context.hasANCData)
        return nullptr;
    auto multiple = context.make<MultipleDescriptor>();
    multiple->setSampleRate(context.metadata.getEditRate());
    multiple->setEssenceContainer(context.format == VEXAEssenceFormat::d10 ? context.essenceContainer
                                                                           : essenceContainers::multipleWrappings);
    return multiple;
}

/// The container constraints apply to the whole essence container, so the outermost descriptor holds them.
std::shared_ptr<PictureDescriptor> makePicture(const ModelContext& context, MultipleDescriptor* multiple) {
    const PictureTemplate parts = pictureTemplate(context);
    // The constraints are made before the picture descriptor and so take the earlier UID, though
    // they are attached only afterwards.
    const auto constraints =
        parts.hasContainerConstraints ? context.make<ContainerConstraintsSubDescriptor>() : nullptr;
    auto picture = parts.makeDescriptor(context);
    picture->setLinkedTrackID(pictureTrackID);
    if (constraints && multiple)
        multiple->addGenericSubDescriptor(constraints);
    else if (constraints)
        picture->addGenericSubDescriptor(constraints);
    if (parts.makeSubDescriptor)
        picture->addGenericSubDescriptor(parts.makeSubDescriptor(context));
    return picture;
}

std::shared_ptr<SubDescriptor> makeLookControl(const ModelContext& context) {
    const std::vector<MXFDataStream> tables = context.metadata.getUlvoKWTLLutData();
    if (tables.empty())
        return nullptr;
    // The limit covers the array access below: table i goes to setter i, so there cannot be more
    // tables than entries in lutProperties.
    util::check(tables.size() <= lutProperties.size(), "valid UlvoKWTLLutData size");
    auto look = context.make<UlvoLookControlSubDescriptor>();
    look->setNumberOfLUTs(static_cast<std::uint8_t>(tables.size()));
    for (std::size_t i = 0; i < tables.size(); ++i)
        std::invoke(lutProperties[i].set, *look, tables[i]);
    return look;
}

std::shared_ptr<FileDescriptor> makeANCDataDescriptor(const ModelContext& context) {
    auto descriptor = context.make<ANCDataDescriptor>();
    // The data track follows the last sound track: with 4 sound tracks its ID is 3 + 4 = 7.
    descriptor->setLinkedTrackID(context.dataTrackID());
    descriptor->setSampleRate(context.metadata.getEditRate());
    descriptor->setEssenceContainer(essenceContainers::ancData);
    return descriptor;
}

} // namespace

SourceDescriptors makeDescriptors(const ModelContext& context) {
    const auto multiple = makeMultipleDescriptor(context);
    const auto picture = makePicture(context, multiple.get());
    // The look control is attached to the picture, not to the multiple descriptor, and is also
    // returned so that the model builder can add it to the order hint.
    const auto lookControl = makeLookControl(context);
    if (lookControl)
        picture->addGenericSubDescriptor(lookControl);
    const auto sounds = makeSoundDescriptors(context);
    if (!multiple)
        return {picture, lookControl};

    multiple->addSubDescriptor(picture);
    for (const auto& sound : sounds)
        multiple->addSubDescriptor(sound);
    if (context.hasANCData)
        multiple->addSubDescriptor(makeANCDataDescriptor(context));
    return {multiple, lookControl};
}

} // namespace vexa
