/*
 * Builds the whole tree of metadata sets, from the preface down, that describes a file with the
 * given master metadata. makeContext checks the input once and works out the format, the container
 * label and the sound track count, and ModelBuilder then makes the sets from that context. Each
 * set draws its instance UID as it is made, so the order of the calls decides which set gets which
 * UID. Along the way the builder remembers the descriptive segment and the sets whose order
 * matters, and build() uses both only after the packages are complete.
 */
#include "vexa/formats/metadata_model.h"

#include "formats/given_or.h"
#include "formats/model/descriptors.h"
#include "formats/model/tracks.h"
#include "formats/table_lookup.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/formats/essence/sound.h"
#include "vexa/formats/picture/avc_intra.h"
#include "vexa/formats/toolkit_identity.h"
#include "vexa/metadata/descriptive/dm_schemes.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptive/text_based_objects.h"
#include "vexa/metadata/model/dark_properties.h"
#include "vexa/metadata/model/metadata_root.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/content_storage.h"
#include "vexa/metadata/structure/essence_container_data.h"
#include "vexa/metadata/structure/identification.h"
#include "vexa/mxf/header/primed_set.h"

namespace vexa {
namespace {

bool isSupported(VEXAEssenceFormat::Enum format) {
    const EssenceFamily family = essenceFamily(format);
    // These two families are accepted only through one named format each: a format that maps to
    // the d10 family without being VEXAEssenceFormat::d10 is refused.
    if (isOneOf(family, EssenceFamily::d10, EssenceFamily::gwProxy))
        return isOneOf(format, VEXAEssenceFormat::d10, VEXAEssenceFormat::gwProxy);
    // The range relies on the order in which EssenceFamily declares its values; a new family
    // placed between d10 and hevc is accepted without a change here.
    return family >= EssenceFamily::d10 && family <= EssenceFamily::hevc;
}

// A track count of zero leaves the layout to the default for the format. A stated layout must
// account for every channel: with 8 channels, tracks of 2 and 6 pass, while 2 and 4 fail.
std::uint8_t soundTrackCount(VEXAMasterMetadata& metadata) {
    if (metadata.getAudioTrackCount() == 0)
        return defaultSoundTrackCount(metadata.getEssenceFormat(), metadata.getChannelCount());
    const std::uint8_t count = checkedSoundTrackCount(metadata.getAudioTrackCount());
    std::uint64_t channels = 0;
    for (std::uint32_t track = 0; track < count; ++track)
        channels += metadata.getAudioTrackChannelCount(track);
    util::check(channels == metadata.getChannelCount(), "valid audio track channel count");
    return count;
}

ModelContext makeContext(const std::shared_ptr<VEXAMasterMetadata>& source, MXFUIDGenerator& generator,
                         const VEXAMetadataModelOptions& options) {
    VEXAMasterMetadata& metadata = util::present(source, "metadata is present");
    const VEXAEssenceFormat::Enum format = metadata.getEssenceFormat();
    util::check(isSupported(format), "supported essence format");
    const KLVKey container = essenceContainerLabelForFormat(format, metadata.getBitRate(), metadata.getEditRate(),
                                                            metadata.getDisplaySize(), metadata.isProgressive(),
                                                            metadata.getSubsampling(), metadata.getProfileAndLevel());
    // The metadata and the generator are kept by reference, so both must outlive the context. ANC
    // data that the format does not allow is dropped here without an error.
    return {
        .metadata = metadata,
        .generator = generator,
        .format = format,
        .essenceContainer = container,
        .soundTrackCount = soundTrackCount(metadata),
        .hasANCData = allowsANCData(format) && metadata.hasANCData(),
        .isAVCIntra = isAVCIntraEssence(source),
        .forceAVCSubDescriptor = options.forceAVCSubDescriptor,
    };
}

/// Builds the sets in the order in which they draw their instance UIDs.
class ModelBuilder {
public:
    explicit ModelBuilder(const ModelContext& context) : context_(context), metadata_(context.metadata) {}

    // makeContentStorage has to run before the test of textSegment_, which it sets on the way
    // through the material package. The text framework follows only then, so its sets get their
    // UIDs after those of both packages. The order hint is written last because makeSourcePackage
    // and makeTextFramework both add to orderedSets_.
    std::shared_ptr<Preface> build() {
        auto preface = makePreface();
        preface->addIdentification(makeIdentification());
        preface->setContentStorage(makeContentStorage());
        if (textSegment_) {
            preface->setDMSchemes({textBasedDMScheme});
            textSegment_->setDMFramework(makeTextFramework());
        }
        if (!orderedSets_.empty())
            setLabelBatchDarkProperty(*preface, setOrderHintKey, orderedSets_);
        return preface;
    }

private:
    std::shared_ptr<Preface> makePreface() const {
        auto preface = context_.make<Preface>();
        preface->setLastModifiedDate(modificationDate_);
        preface->setVersion(metadata_.getVersion());
        preface->setOperationalPattern(context_.format == VEXAEssenceFormat::gwProxy ? gwProxyOperationalPattern
                                                                                     : op1aLabel);
        preface->setEssenceContainers(essenceContainerLabels(
            context_.format, metadata_.getBitRate(), metadata_.getEditRate(), metadata_.getChannelCount() != 0,
            context_.hasANCData, metadata_.getDisplaySize(), metadata_.isProgressive(), metadata_.getSubsampling(),
            metadata_.getProfileAndLevel()));
        if (context_.family() == EssenceFamily::avc)
            preface->setRIPPresent(true);
        return preface;
    }

    std::shared_ptr<Identification> makeIdentification() const {
        const VEXAProductIdentification product = metadata_.getProductIdentification();
        auto identification = context_.make<Identification>();
        // A second UID is drawn right after the instance UID, so moving this line changes which
        // UIDs the later sets get.
        identification->setThisGenerationUID(context_.generator.generate());
        identification->setCompanyName(product.companyName);
        identification->setProductName(product.productName);
        if (isGiven(product.productVersion))
            identification->setProductVersion(product.productVersion);
        identification->setVersionString(product.versionString);
        identification->setProductUID(product.productUID);
        identification->setToolkitVersion(getVEXAToolkitVersion());
        identification->setPlatform(getVEXAPlatform());
        identification->setModificationDate(modificationDate_);
        return identification;
    }

    std::shared_ptr<ContentStorage> makeContentStorage() {
        auto storage = context_.make<ContentStorage>();
        const auto essence = context_.make<EssenceContainerData>();
        essence->setLinkedPackageUID(metadata_.getSourcePackageUID());
        essence->setIndexSID(metadata_.getIndexSID());
        essence->setBodySID(metadata_.getBodySID());
        storage->addEssenceContainerData(essence);
        storage->addPackage(makeMaterialPackage());
        storage->addPackage(makeSourcePackage());
        return storage;
    }

    // The package UID comes from the metadata and is separate from the instance UID that make
    // draws.
    template <typename Package>
    std::shared_ptr<Package> makePackage(const UMID& uid) const {
        auto package = context_.make<Package>();
        package->setPackageUID(uid);
        package->setPackageCreationDate(creationDate_);
        package->setPackageModifiedDate(modificationDate_);
        return package;
    }

    std::shared_ptr<MaterialPackage> makeMaterialPackage() {
        auto package = makePackage<MaterialPackage>(metadata_.getMaterialPackageUID());
        addMaterialTracks(context_, *package);
        // With no text, textSegment_ stays null, and build() then leaves out the DM scheme and the
        // framework.
        if (!text_.empty())
            textSegment_ = addDescriptiveTrack(context_, *package);
        return package;
    }

    std::shared_ptr<SourcePackage> makeSourcePackage() {
        auto package = makePackage<SourcePackage>(metadata_.getSourcePackageUID());
        // An empty name leaves the property out, so createVEXAMasterMetadata later finds no name
        // to copy.
        if (const std::wstring name = metadata_.getSourcePackageName(); !name.empty())
            package->setName(name);
        addSourceTracks(context_, *package);
        const SourceDescriptors descriptors = makeDescriptors(context_);
        package->setDescriptor(descriptors.root);
        if (descriptors.lookControl)
            hintOrderOf(*descriptors.lookControl);
        return package;
    }

    std::shared_ptr<TextBasedDMFramework> makeTextFramework() {
        auto framework = context_.make<TextBasedDMFramework>();
        const auto document = context_.make<UTF8TextBasedSet>();
        // The scheme ID carries the schema version, and readTextTrack recovers it from there.
        document->setTextBasedMetadataPayloadSchemeID(
            privateKey(static_cast<std::uint8_t>(metadata_.getNRTDescriptiveMetadataSchemaVersion())));
        document->setTextMIMEMediaType(L"text/xml");
        document->setTextLanguageCode(L"und");
        document->setUTF8TextData(text_);
        framework->setTextBasedObject(document);
        hintOrderOf(*framework);
        hintOrderOf(*document);
        return framework;
    }

    // UIDs are recorded in the order of the calls: look control, framework, document when all are
    // present. The set must already have its UID, as those from make do.
    void hintOrderOf(const MetadataRoot& set) { orderedSets_.emplace_back(set.getInstanceUID().bytes); }

    /// The other formats carry their XML document, if any, as a dark item outside the model.
    bool allowsText() const {
        return !context_.isAVCIntra && isOneOf(context_.family(), EssenceFamily::avc, EssenceFamily::vc3,
                                               EssenceFamily::rvel, EssenceFamily::hevc);
    }

    // Members are initialised in the order of declaration, and the initialisers depend on it: now_
    // must come before the two dates, and context_ and metadata_ before text_, whose allowsText()
    // call reads the context.
    const ModelContext& context_;
    VEXAMasterMetadata& metadata_;
    // The clock is read once, so that a creation and a modification date that are both missing
    // come out equal.
    const MXFTimestamp now_ = currentTimestamp();
    const MXFTimestamp creationDate_ = substituteIfEqual(metadata_.getCreationDate(), MXFTimestamp{}, now_);
    const MXFTimestamp modificationDate_ = substituteIfEqual(metadata_.getLastModifiedDate(), MXFTimestamp{}, now_);
    const std::string text_ = allowsText() ? metadata_.getNRTDescriptiveMetadata() : std::string();
    std::shared_ptr<DMSegment> textSegment_;
    std::vector<KLVKey> orderedSets_;
};

} // namespace

std::shared_ptr<Preface> createVEXAMetadataModel(const std::shared_ptr<VEXAMasterMetadata>& metadata,
                                                 const std::shared_ptr<MXFUIDGenerator>& generator,
                                                 const VEXAMetadataModelOptions& options) {
    // Declared here so that it lives until build() returns; the context keeps only a reference to
    // it when no generator is passed in.
    VEXADefaultUIDGenerator randomUIDs;
    const ModelContext context = makeContext(metadata, generator ? *generator : randomUIDs, options);
    return ModelBuilder(context).build();
}

} // namespace vexa
