/*
 * Rebuilds a master metadata record from a finished metadata model, starting at the preface.
 * Control goes from there to the latest identification, the content storage, and then the material
 * and source packages, and each step fills its own fields of the one shared record. Parts that the
 * model must have are checked and stop the conversion when absent; optional ones leave the
 * record's defaults in place. The descriptors are first sorted by kind, because the essence format
 * depends on the picture and the sound together.
 */
#include "vexa/formats/master_from_model.h"

#include "formats/copy_if_present.h"
#include "formats/master/readers.h"
#include "formats/packages.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/metadata/structure/identification.h"
#include "vexa/metadata/structure/track.h"

#include <algorithm>

namespace vexa {
namespace {

// Sounds are kept as FileDescriptor pointers because essenceFormatForEssenceContainer takes them
// in that form. add lets only SoundDescriptors in, which is why readDescriptors can cast them back
// statically.
struct EssenceDescriptors {
    std::shared_ptr<const PictureDescriptor> picture;
    std::vector<std::shared_ptr<const FileDescriptor>> sounds;
    bool hasANCData = false;

    void add(const std::shared_ptr<const GenericDescriptor>& descriptor) {
        // The first picture wins and later ones are ignored, while every sound is kept in model
        // order.
        if (!picture)
            picture = std::dynamic_pointer_cast<const PictureDescriptor>(descriptor);
        if (auto sound = std::dynamic_pointer_cast<const SoundDescriptor>(descriptor))
            sounds.push_back(std::move(sound));
    }
};

// A root that is not a MultipleDescriptor stands for the whole essence, so it may be a sound
// without a picture. Only a multiple descriptor must contain a picture, and only there is ANC data
// looked for.
EssenceDescriptors sortDescriptors(const std::shared_ptr<const GenericDescriptor>& root) {
    EssenceDescriptors found;
    const auto multiple = std::dynamic_pointer_cast<const MultipleDescriptor>(root);
    if (!multiple) {
        found.add(root);
        return found;
    }
    for (std::size_t i = 0; i < multiple->getSubDescriptorCount(); ++i) {
        found.add(multiple->getSubDescriptorAt(i));
        found.hasANCData |= isInstanceOf<ANCDataDescriptor>(multiple->getSubDescriptorAt(i));
    }
    util::checkPresent(found.picture, "model has a PictureDescriptor");
    return found;
}

void readIdentification(VEXAProductIdentification& product, const Preface& preface) {
    // The index below is the count minus one, which an empty list would not have. With three
    // identifications it is 2, the one added last.
    util::check(preface.getIdentificationCount() != 0, "model has Identifications");
    const auto latest = preface.getIdentificationAt(preface.getIdentificationCount() - 1);
    util::checkPresent(latest, "model has an Identification");
    product.companyName = latest->getCompanyName();
    product.productName = latest->getProductName();
    product.versionString = latest->getVersionString();
    product.productUID = latest->getProductUID();
    copyIfPresent(product.productVersion, *latest, &Identification::hasProductVersion,
                  &Identification::getProductVersion);
}

void readEssenceContainerData(VEXADefaultMetadata& record, const ContentStorage& storage) {
    // Having none is allowed, and the SIDs then keep their defaults. With several, only the first
    // is read.
    if (!storage.hasEssenceContainerData() || storage.getEssenceContainerDataCount() == 0)
        return;
    const auto data = storage.getEssenceContainerDataAt(0);
    util::checkPresent(data, "model has valid EssenceContainerData");
    copyIfPresent(record.indexSID, *data, &EssenceContainerData::hasIndexSID, &EssenceContainerData::getIndexSID);
    record.bodySID = data->getBodySID();
}

void readMaterialPackage(VEXADefaultMetadata& record, const ContentStorage& storage,
                         const std::vector<KLVKey>& schemes) {
    const MaterialPackage& package = materialPackage(storage);
    record.materialPackageUID = package.getPackageUID();
    readTimecodeTrack(record, package);
    // The text track is looked for only when the preface announces the scheme, which
    // createVEXAMetadataModel does whenever it adds a text.
    if (std::ranges::find(schemes, textBasedDMScheme) != schemes.end())
        readTextTrack(record, package);
}

void readDescriptors(VEXADefaultMetadata& record, const EssenceDescriptors& descriptors) {
    // Without a picture the essence format keeps its default, even if there are sounds.
    if (descriptors.picture) {
        record.essenceFormat =
            essenceFormatForEssenceContainer(descriptors.picture->getEssenceContainer(), descriptors.sounds);
        readPicture(record, *descriptors.picture);
    }
    for (const auto& sound : descriptors.sounds)
        readSound(record, static_cast<const SoundDescriptor&>(*sound));
    record.ancData = descriptors.hasANCData;
}

void readSourcePackage(VEXADefaultMetadata& record, const ContentStorage& storage) {
    const auto package = findFileSourcePackage(storage);
    util::checkPresent(package, "model has a SourcePackage");
    record.sourcePackageUID = package->getPackageUID();
    record.creationDate = package->getPackageCreationDate();
    copyIfPresent(record.sourcePackageName, *package, &SourcePackage::hasName, &SourcePackage::getName);
    // The origin comes from the first timeline track, whatever its data definition.
    const auto track =
        findFirstOfType<TimelineTrack>(*package, &GenericPackage::getTrackCount, &GenericPackage::getTrackAt);
    util::checkPresent(track, "SourcePackage has a TimelineTrack");
    record.origin = track->getOrigin();
    readDescriptors(record, sortDescriptors(package->getDescriptor()));
}

} // namespace

std::shared_ptr<VEXAMasterMetadata> createVEXAMasterMetadata(const std::shared_ptr<const Preface>& preface) {
    util::checkPresent(preface, "model starts with Preface");
    auto record = std::make_shared<VEXADefaultMetadata>(0);
    record->version = preface->getVersion();
    record->lastModifiedDate = preface->getLastModifiedDate();
    readIdentification(record->productIdentification, *preface);

    const auto storage = preface->getContentStorage();
    util::checkPresent(storage, "model has a ContentStorage");
    readEssenceContainerData(*record, *storage);
    readMaterialPackage(*record, *storage, preface->getDMSchemes());
    readSourcePackage(*record, *storage);
    return record;
}

VEXAEssenceFormat::Enum
essenceFormatForEssenceContainer(const KLVKey& pictureContainer,
                                 const std::vector<std::shared_ptr<const FileDescriptor>>& soundDescriptors) {
    if (soundDescriptors.empty())
        return essenceFormatForContainers(pictureContainer, std::nullopt);
    // Only the first sound container helps decide the format; the others are not compared with it.
    return essenceFormatForContainers(
        pictureContainer,
        util::present(soundDescriptors.front(), "recognized essence container").getEssenceContainer());
}

} // namespace vexa
