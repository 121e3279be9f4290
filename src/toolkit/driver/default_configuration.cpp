/*
 * Answers what the writing of a file asks about partition keys, byte counts, index layout and
 * content packages, from the source's master metadata and the family of its essence. Setting the
 * source comes first: it wraps the metadata in a filter, then derives the keys, timecode
 * calculator, segment limit and element list that later answers read. Two answers depend on
 * earlier calls. The room for an index depends on the partition begun last, and the decision to
 * cut an index segment on the pictures shown so far.
 */
#include "vexa/toolkit/driver/default_configuration.h"

#include "formats/given_or.h"
#include "formats/table_lookup.h"
#include "toolkit/driver/answers.h"
#include "toolkit/driver/format_policy.h"
#include "vexa/codec/key_picture.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/formats/metadata_filter.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/formats/picture/avc_intra.h"
#include "vexa/formats/picture/mpeg.h"
#include "vexa/klv/ber_length.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/toolkit/essence_splitter.h"
#include "vexa/util/checked_math.h"
#include "vexa/util/smpte12m_timecode.h"
#include "vexa/util/timecode_base.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

using enum EssenceFamily;

constexpr std::uint32_t sectorSize = 512;

/// Supplies the version and the dates that the application leaves at zero.
class MetadataFilter : public DullMetadataFilter {
public:
    using DullMetadataFilter::DullMetadataFilter;

    std::uint16_t getVersion() override { return givenOr(master->getVersion(), version); }
    MXFTimestamp getCreationDate() override { return givenOr(master->getCreationDate(), creationDate); }
    MXFTimestamp getLastModifiedDate() override { return givenOr(master->getLastModifiedDate(), lastModifiedDate); }

    // A default that initialise() lowers to 1.2 for the standard definition formats; a version
    // given by the application still wins.
    std::uint16_t version = mxfVersion1_3;
    MXFTimestamp creationDate = currentTimestamp();
    // Initialised from the member above, so the order of the two matters. startFooter() moves this
    // date when the header was written open.
    MXFTimestamp lastModifiedDate = creationDate;
};

/// Classifies keys as the readers do.
class EssenceKeyClassifier : public VEXAGCEssenceKeyClassifier {
public:
    bool isEssenceElement(const KLVKey& key) override { return splitter_.isEssenceElement(key); }
    bool isPictureElement(const KLVKey& key) override { return splitter_.isPictureElement(key); }
    bool isSoundElement(const KLVKey& key) override { return splitter_.isSoundElement(key); }
    bool isDataElement(const KLVKey& key) override { return splitter_.isDataElement(key); }
    bool isCompoundElement(const KLVKey& key) override { return splitter_.isCompoundElement(key); }

private:
    VEXAEssenceSplitter splitter_{nullptr, false};
};

/// The formats that were first specified for MXF 1.2.
bool isStandardDefinition(VEXAEssenceFormat::Enum format) {
    return isOneOf(format, VEXAEssenceFormat::d10, VEXAEssenceFormat::dvAES3);
}

bool carriesANCData(VEXAMasterMetadata& metadata) {
    return allowsANCData(metadata.getEssenceFormat()) && metadata.hasANCData();
}

/// Calls one of the two functions that derive essence container labels.
template <typename Function>
auto containerLabels(Function function, VEXAMasterMetadata& metadata) {
    return function(metadata.getEssenceFormat(), metadata.getBitRate(), metadata.getEditRate(),
                    metadata.getChannelCount() != 0, carriesANCData(metadata), metadata.getDisplaySize(),
                    metadata.isProgressive(), metadata.getSubsampling(), metadata.getProfileAndLevel());
}

// Families without a test of their own are parsed as MPEG. ProRes is answered without a look at
// the bytes, since its pictures are all intra coded.
bool isKeyPicture(EssenceFamily family, const VEXASourceBuffer& picture) {
    const std::uint8_t* begin = picture.data();
    const std::uint8_t* end = begin + picture.size();
    if (family == avc)
        return isAVCKeyPicture(begin, end);
    if (family == hevc)
        return isHEVCKeyPicture(begin, end);
    return family == proRes || isMPEGKeyPicture(begin, end);
}

} // namespace

struct VEXA_LOCAL VEXADefaultDriverConfiguration::Pimpl {
    std::shared_ptr<VEXASource> source;
    std::shared_ptr<MetadataFilter> masterMetadata;
    // Chosen once, from the duration known at the start. It keeps its value when the duration
    // becomes known later, so isHeaderOpen() tells how the header was written.
    KLVKey headerPartitionKey;
    KLVKey bodyPartitionKey;
    KLVKey partitionKey; ///< Of the partition being written.
    std::shared_ptr<TimecodeCalculator> timecodeCalculator;
    std::uint32_t maxIndexSegmentUnits = 0;
    std::uint32_t longestGOP = 0;
    std::uint32_t currentGOP = 0; ///< The pictures since the latest key picture, that one included.
    std::shared_ptr<EssenceKeyClassifier> classifier;
    std::vector<EssenceElement> essenceElements;

    MetadataFilter& metadata() const { return util::present(masterMetadata, masterMetadataIsPresent); }
    EssenceFamily family() const { return essenceFamily(metadata().getEssenceFormat()); }
    VEXASource& presentSource() const { return util::present(source, "VEXA Driver Configuration has source"); }
    bool isCBE() const { return presentSource().isCBE(); }
    bool isSegmented() const { return presentSource().isSegmented(); }
    bool isHeaderOpen() const { return !isClosedPartitionKey(headerPartitionKey); }

    FormatPolicy policy() const {
        MetadataFilter& filter = metadata();
        return formatPolicy(filter, isCBE());
    }

    // Picks the status by the duration known now, not at the start. A header left open for want of
    // a duration gets a complete footer if the source has learnt it by then; if it is still
    // unknown and the policy needs it, the footer is closed but incomplete.
    KLVKey startFooter() {
        MetadataFilter& filter = metadata();
        // Has to happen before the footer's metadata is built. A closed header already holds the
        // final date, and a new one would make a repeated copy differ from it.
        if (isHeaderOpen())
            filter.lastModifiedDate = currentTimestamp();
        const bool incomplete = policy().footerNeedsDuration && filter.getDuration() == unknownDuration;
        return partitionPackKey(PartitionKind::footer,
                                incomplete ? PartitionStatus::closedIncomplete : PartitionStatus::closedComplete);
    }
};

VEXADefaultDriverConfiguration::VEXADefaultDriverConfiguration() : pimpl_(std::make_shared<Pimpl>()) {}

void VEXADefaultDriverConfiguration::setVEXASource(std::shared_ptr<VEXASource> source) {
    pimpl_->source = std::move(source);
    initialise();
}

// The order of the steps matters: the family and the KAG size are read through the filter, so it
// is installed first, and the essence elements, which may ask back into this object, come last.
void VEXADefaultDriverConfiguration::initialise() {
    Pimpl& state = *pimpl_;
    std::shared_ptr given = state.presentSource().getMasterMetadata();
    util::checkPresent(given, masterMetadataIsPresent);
    state.masterMetadata = std::make_shared<MetadataFilter>(std::move(given));
    MetadataFilter& metadata = *state.masterMetadata;

    using enum PartitionStatus;
    // An unknown duration leaves the header open and incomplete, to be settled by the footer. Body
    // partitions are then open but complete.
    const bool open = metadata.getDuration() == unknownDuration;
    state.headerPartitionKey = partitionPackKey(PartitionKind::header, open ? openIncomplete : closedComplete);
    state.bodyPartitionKey = partitionPackKey(PartitionKind::body, open ? openComplete : closedComplete);

    const MXFRational editRate = metadata.getEditRate();
    checkPositiveEditRate(editRate);
    std::uint8_t multiplier = 0;
    const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(editRate, multiplier));
    state.timecodeCalculator = createTimecodeCalculator(base, metadata.isDropFrame(), multiplier);

    if (isStandardDefinition(metadata.getEssenceFormat()))
        metadata.version = mxfVersion1_2;
    // Only MPEG and AVC segments are sized by whether the essence is CBE, so only they ask the source here.
    const EssenceFamily family = state.family();
    state.maxIndexSegmentUnits = maxIndexSegmentUnits(family, editRate, isOneOf(family, mpeg, avc) && state.isCBE());
    state.longestGOP = state.currentGOP = 0;
    state.classifier = std::make_shared<EssenceKeyClassifier>();
    state.essenceElements =
        essenceElementsForFormat(state.masterMetadata, getKAGSize(), state.isCBE(), *this, *state.source);
}

// Answers that need the metadata fail after this until a source is set again. The source, the
// classifier and the element list are kept.
void VEXADefaultDriverConfiguration::reset() {
    pimpl_->masterMetadata.reset();
    pimpl_->timecodeCalculator.reset();
}

void VEXADefaultDriverConfiguration::startEditUnit() {}

void VEXADefaultDriverConfiguration::endEditUnit() {}

// Partitions

KLVKey VEXADefaultDriverConfiguration::startPartition(const KLVKey& key) {
    // The key offered tells the kind of partition; its status gives way to the one chosen here.
    // The result is recorded because getIndexByteCount() judges by the current partition.
    Pimpl& state = *pimpl_;
    if (isHeaderPartitionKey(key))
        return state.partitionKey = state.headerPartitionKey;
    return state.partitionKey = isBodyPartitionKey(key) ? state.bodyPartitionKey : state.startFooter();
}

void VEXADefaultDriverConfiguration::endPartition(const KLVKey&) {}

std::uint32_t VEXADefaultDriverConfiguration::getKAGSize() {
    return isOneOf(pimpl_->family(), proRes, uncompressed, hevc) ? 1 : sectorSize;
}

std::uint32_t VEXADefaultDriverConfiguration::getPartitionPackByteCount() {
    const std::uint32_t kagSize = getKAGSize();
    return kagSize == 1 ? 0 : kagSize;
}

std::vector<KLVKey> VEXADefaultDriverConfiguration::getEssenceContainers() {
    return containerLabels(essenceContainerLabels, pimpl_->metadata());
}

bool VEXADefaultDriverConfiguration::essenceInHeaderPartition() {
    const EssenceFamily family = pimpl_->family();
    // Other MPEG goes to body partitions even when the source is not segmented. The remaining
    // families, HEVC apart, use the header partition unless the source is segmented.
    if (family == mpeg)
        return pimpl_->metadata().isMPEG4StudioProfile();
    return family != hevc && !pimpl_->isSegmented();
}

bool VEXADefaultDriverConfiguration::separateEssenceAndIndexPartitions() {
    return pimpl_->family() == hevc;
}

bool VEXADefaultDriverConfiguration::trailingBodyPartition() {
    // HEVC gets one whatever the version. For the others, a segmented file of version 1.2 has
    // none, and its last index segment is left to the footer.
    return (pimpl_->metadata().getVersion() >= mxfVersion1_3 && pimpl_->isSegmented()) || pimpl_->family() == hevc;
}

bool VEXADefaultDriverConfiguration::writeRandomIndex() {
    return !isStandardDefinition(pimpl_->metadata().getEssenceFormat()) || pimpl_->isHeaderOpen();
}

// Header metadata

std::shared_ptr<VEXAMasterMetadata> VEXADefaultDriverConfiguration::getMasterMetadata() {
    return pimpl_->masterMetadata;
}

MetadataModel VEXADefaultDriverConfiguration::getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) {
    return {createVEXAMetadataModel(masterMetadataOf(*this), generator)};
}

std::string VEXADefaultDriverConfiguration::getXMLMetadata() {
    const EssenceFamily family = pimpl_->family();
    // An empty result means no XML item, so neither room nor a write follows. AVC carries XML only
    // if it is AVC-Intra.
    if (isOneOf(family, vc3, rvel, hevc) || (family == avc && !isAVCIntraEssence(pimpl_->masterMetadata)))
        return {};
    return pimpl_->metadata().getNRTDescriptiveMetadata();
}

// Measures the metadata that is sent after the partition pack, so it must stay in step with what
// is written there: the model, then the XML. A result of 0 means that the partition has no header
// metadata.
std::uint64_t VEXADefaultDriverConfiguration::getHeaderMetadataByteCount(const KLVKey& key,
                                                                         VEXAMetadataHandler& handler) {
    if (isBodyPartitionKey(key))
        return 0;
    const FormatPolicy policy = pimpl_->policy();
    if (isFooterPartitionKey(key) && !pimpl_->isHeaderOpen() && !policy.repeatsClosedHeader)
        return 0;
    const std::uint32_t kagSize = getKAGSize();
    const std::uint64_t minimum = minimumHeaderByteCount(pimpl_->metadata(), policy, kagSize);

    // A generator made just for the measurement keeps the file's own generator from spending
    // identifiers on sets that are thrown away.
    auto [primer, sets] =
        handler.modelSize(getMetadataModel(std::make_shared<VEXADefaultUIDGenerator>()), berFourByteForm);
    if (const std::size_t xmlSize = getXMLMetadata().size(); xmlSize != 0)
        sets += xmlItemHeaderSize + xmlSize;
    // From 1.3 the primer is padded by itself. With a KAG of 512, a primer of 600 bytes and sets
    // of 900 need 1024 + 900 = 1924, aligned to 2048; under 1.2 they need 600 + 900 = 1500,
    // aligned to 1536.
    if (pimpl_->metadata().getVersion() >= mxfVersion1_3)
        primer = alignToKAG(primer, kagSize);
    const std::uint64_t needed = alignToKAG(primer + sets, kagSize);

    // What the minimum adds must have room for a fill item.
    if (minimum > needed && minimum < needed + smallestFillSize)
        return util::roundUp(needed + smallestFillSize, kagSize);
    return std::max(minimum, needed);
}

// Index

std::uint64_t VEXADefaultDriverConfiguration::getIndexByteCount(std::uint64_t byteCount) {
    constexpr std::uint64_t blockSize = std::uint64_t{512} * 1024;
    // startPartition() must have been called for the partition in question. `byteCount` is what
    // the segments themselves take up; some policies ignore it and reserve a fixed size.
    const IndexRoom room = pimpl_->policy().indexRoom;
    const KLVKey& key = pimpl_->partitionKey;
    const bool inHeader = isHeaderPartitionKey(key);
    switch (room) {
    case IndexRoom::headerAndOpenFooter:
        return inHeader || (isFooterPartitionKey(key) && pimpl_->isHeaderOpen()) ? getKAGSize() : 0;
    case IndexRoom::header:
        return inHeader ? getKAGSize() : 0;
    case IndexRoom::headerSector:
        return inHeader ? sectorSize : 0;
    case IndexRoom::segments:
        return inHeader ? 0 : byteCount;
    case IndexRoom::blocks:
        // An index of 600000 bytes gets two blocks, 1048576 bytes, and one of 0 bytes gets none.
        return inHeader ? 0 : util::roundUp(byteCount, blockSize);
    case IndexRoom::segmentsAnywhere:
        break;
    }
    return byteCount;
}

std::uint32_t VEXADefaultDriverConfiguration::getIndexSegmentByteCount() {
    const EssenceFamily family = pimpl_->family();
    const MXFRational editRate = pimpl_->metadata().getEditRate();
    // The size depends on the edit rate here, so one without a nominal frame rate is refused. CBE
    // AVC skips this test and takes one KAG unit below, as do the families other than MPEG and
    // ProRes.
    if (family == hevc || (family == avc && !pimpl_->isCBE()))
        util::check(nominalFrameRate(editRate) != 0, family == avc ? "valid AVC edit rate" : "valid HEVC edit rate");
    else if (!isOneOf(family, mpeg, proRes))
        return getKAGSize();
    return indexSegmentByteCountForEditRate(editRate);
}

std::uint32_t VEXADefaultDriverConfiguration::getMaxIndexSegmentUnits() {
    return pimpl_->maxIndexSegmentUnits;
}

// Counts the picture as well as judging it, so it must be called once for each edit unit, in
// order, even if the answer is not used. A cut falls just before a key picture, which keeps groups
// whole.
bool VEXADefaultDriverConfiguration::shouldCreateNewIndexSegment(std::shared_ptr<const VEXASourceBuffer> picture,
                                                                 std::int64_t unitsInSegment) {
    Pimpl& state = *pimpl_;
    // Signed, so that a group longer than the maximum gives a negative limit below, and thus a cut
    // at each key picture, instead of wrapping round.
    const std::int64_t maximum = getMaxIndexSegmentUnits();
    util::check(maximum != 0, "valid VEXA Driver Configuration max index segment units");
    util::check(picture && picture->size() != 0, "VEXA Driver Configuration has picture element");
    if (!isKeyPicture(state.family(), *picture)) {
        ++state.currentGOP;
        return false;
    }
    // Cut when one more group, as long as the longest so far, would not fit.
    state.longestGOP = std::max(state.longestGOP, std::exchange(state.currentGOP, 1u));
    // With a maximum of 30 and a longest group of 12 the limit is 18: a key picture after 18 units
    // does not cut, since 18 + 12 just fits, while one after 24 does. The first key picture has no
    // group before it and does not cut.
    return unitsInSegment > maximum - state.longestGOP;
}

MXFIndexTableSegment VEXADefaultDriverConfiguration::getDefaultIndexSegment() {
    MXFIndexTableSegment segment;
    // Other families keep the segment's own defaults. CBE AVC and uncompressed set the three flags
    // and HEVC clears them. VBE AVC clears the direction, and sets the two locations unless it is
    // segmented.
    if (const EssenceFamily family = pimpl_->family(); isOneOf(family, avc, uncompressed, hevc)) {
        const bool indexComesFirst = family == avc ? pimpl_->isCBE() : family == uncompressed;
        segment.forwardIndexDirection = indexComesFirst;
        segment.singleIndexLocation = indexComesFirst || (family == avc && !pimpl_->isSegmented());
        segment.singleEssenceLocation = segment.singleIndexLocation;
    }
    return segment;
}

bool VEXADefaultDriverConfiguration::completeIndexInFooterPartition() {
    // False for segmented MPEG other than 4:2:2 at High, whose index segments are then left to the
    // body partitions.
    return pimpl_->family() != mpeg || !pimpl_->isSegmented() ||
           pimpl_->metadata().getProfileAndLevel() == MPEGProfileAndLevel::profile422AtHigh;
}

bool VEXADefaultDriverConfiguration::allowBrokenGOPs() {
    return false;
}

// Content packages

std::uint32_t VEXADefaultDriverConfiguration::getSystemItemByteCount() {
    const std::uint32_t kagSize = getKAGSize();
    return kagSize == 1 ? sectorSize : kagSize;
}

VEXADriverConfiguration::SystemElementType VEXADefaultDriverConfiguration::getSystemItemType() {
    return pimpl_->family() == uncompressed ? gwProxySystemElement : sdtiCPSystemItem;
}

std::uint8_t VEXADefaultDriverConfiguration::getSystemMetadataBitmap() {
    using Bits = MXFSDTICPSystemMetadata;
    VEXAMasterMetadata& metadata = pimpl_->metadata();
    std::uint8_t bitmap = Bits::labelBit | Bits::userStampBit | Bits::pictureItemBit;
    if (metadata.getChannelCount() != 0)
        bitmap |= Bits::soundItemBit;
    if (carriesANCData(metadata))
        bitmap |= Bits::dataItemBit;
    return bitmap;
}

KLVKey VEXADefaultDriverConfiguration::getSystemEssenceContainer() {
    return containerLabels(contentPackageEssenceContainerLabel, pimpl_->metadata());
}

SMPTE326MDateTime VEXADefaultDriverConfiguration::getDefaultUserStamp(std::int64_t position) {
    return userStampForPosition(util::present(pimpl_->timecodeCalculator, masterMetadataIsPresent), pimpl_->metadata(),
                                position);
}

const std::vector<EssenceElement>& VEXADefaultDriverConfiguration::getEssenceElements() {
    return pimpl_->essenceElements;
}

std::shared_ptr<VEXAGCEssenceKeyClassifier> VEXADefaultDriverConfiguration::getGCEssenceClassifier() {
    return pimpl_->classifier;
}

std::uint32_t VEXADefaultDriverConfiguration::getANCDataSize() {
    VEXAMasterMetadata& metadata = pimpl_->metadata();
    return ancDataSize(metadata, pimpl_->isCBE(), getKAGSize());
}

std::vector<EssenceElement> essenceElementsForFormat(const std::shared_ptr<VEXAMasterMetadata>& masterMetadata,
                                                     std::uint32_t kagSize, bool isCBE,
                                                     VEXADefaultDriverConfiguration& configuration,
                                                     VEXASource& source) {
    return contentPackageElements(util::present(masterMetadata, masterMetadataIsPresent),
                                  {.kagSize = kagSize,
                                   .isCBE = isCBE,
                                   .ancDataSize = [&] { return configuration.getANCDataSize(); },
                                   .berLengthForm = [&] { return source.getBERLengthForm(); }});
}

SMPTE326MDateTime userStampForPosition(const TimecodeCalculator& calculator, VEXAMasterMetadata& metadata,
                                       std::int64_t position) {
    // Counts from the origin: position 100 with an origin of 10 gives 90. The arithmetic is
    // unsigned with 32 bits, so a position before the origin wraps round; position 0 with an
    // origin of 2 gives 4294967294.
    const std::uint32_t count = static_cast<std::uint32_t>(position) - static_cast<std::uint32_t>(metadata.getOrigin());
    const SMPTE12MTimecode timecode =
        makeSMPTE12MTimecode(calculator, count, metadata.getEditRate(), metadata.isDropFrame(),
                             static_cast<std::int32_t>(metadata.getStartTimecode()));
    // The type takes the first byte and the timecode follows it; the bytes after that stay zero.
    SMPTE326MDateTime stamp{{SMPTE326MDateTime::timecodeType}};
    std::ranges::copy(timecode.bytes, stamp.bytes.begin() + 1);
    return stamp;
}

} // namespace vexa
