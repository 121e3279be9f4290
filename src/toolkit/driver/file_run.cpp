/*
 * Writes an MXF file partition by partition. Construction writes the header partition, then edit
 * units are written one at a time, and finishing closes the essence and adds the footer. CBE
 * essence has one index segment, known beforehand and written in the header partition. VBE essence
 * has an indexer that gathers entries for the current segment, which is written after its essence,
 * in a later partition. One partition pack is reused for the whole file, so fields set for one
 * partition last until they are overwritten, and the order of the assignments matters.
 */
#include "toolkit/driver/file_run.h"

#include "formats/table_lookup.h"
#include "toolkit/driver/answers.h"
#include "toolkit/writing/gathering_writer.h"
#include "vexa/codec/indexers.h"
#include "vexa/codec/key_picture.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/mxf/container/intra_indexer.h"
#include "vexa/mxf/index/index_handler.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/mxf/structure/structure_handler.h"
#include "vexa/toolkit/driver/layout.h"
#include "vexa/util/locator.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

constexpr KLVKey offeredKey(PartitionKind kind) {
    return partitionPackKey(kind, PartitionStatus::closedComplete);
}

} // namespace

FileRun::FileRun(VEXASource& source, VEXADriverConfiguration& configuration, std::shared_ptr<VEXAWriter> writer)
    : source_(source), configuration_(configuration), writer_(std::move(writer)) {
    // Comes before any output, so that sound which cannot be carried is refused with nothing
    // written.
    checkSoundIsCarried();
    describeFile();
    MXFGCEssenceHandler& essence = isCBE() ? writer_->getEssenceHandler() : makeIndexer();
    writer_->setIndexKAGSize(isCBE() ? pack_.kagSize : configuration_.getIndexSegmentByteCount());
    writeHeaderPartition();
    enterEssence();
    contentPackages_.emplace(source_, configuration_, *writer_, container(), essence);
}

void FileRun::writeEditUnit() {
    configuration_.startEditUnit();
    const bool keepForFooter = configuration_.completeIndexInFooterPartition();
    const bool separatePartitions = configuration_.separateEssenceAndIndexPartitions();
    // Decided before the edit unit is written, since the unit belongs to the new segment if there
    // is a cut.
    if (!isCBE())
        cutSegment(keepForFooter, separatePartitions);
    writeGathered(*writer_, [&] { contentPackages_->write(editUnitCount_); });
    ++segmentEditUnitCount_;
    configuration_.endEditUnit();
    ++editUnitCount_;
}

void FileRun::finish() {
    // Releases entries still held back, so that the tests and the copy below see the whole last
    // segment.
    if (indexer_)
        indexer_->flush();
    // Copied rather than moved, because the trailing partition may still write it from `segment_`.
    if (hasIndexEntries())
        finishedSegments_.push_back(segment_);

    const bool inHeader = configuration_.essenceInHeaderPartition();
    // With essence in body partitions and no edit units, no essence stream was begun and the
    // header partition has already been ended.
    if (inHeader || segmentEditUnitCount_ != 0) {
        container().endStream();
        endPartition(inHeader ? headerKey_ : bodyKey_.value_or(headerKey_));
        if (configuration_.trailingBodyPartition() && hasIndexEntries())
            writeTrailingPartition();
        segmentEditUnitCount_ = 0;
    }
    writeFooterPartition();
    // The random index pack lists the partitions of the file, so it comes after the footer.
    if (configuration_.writeRandomIndex())
        writer_->getStructureHandler().randomIndexPack({});
    writer_->getStructureHandler().endStream(false);
}

MXFGCStructureHandler& FileRun::container() {
    return indexer_ ? *indexer_ : writer_->getGCStructureHandler();
}

// The header would otherwise declare sound tracks that the file does not hold.
void FileRun::checkSoundIsCarried() {
    const std::shared_ptr metadata = masterMetadataOf(configuration_);
    const SoundCarriage carriage = soundCarriage(metadata->getEssenceFormat());
    if (metadata->getChannelCount() == 0 ||
        isOneOf(carriage, SoundCarriage::aes3, SoundCarriage::wave, SoundCarriage::float32))
        return;
    const std::shared_ptr classifier = classifierOf(configuration_);
    const auto isSound = [&](const EssenceElement& element) { return classifier->isSoundElement(element.key); };
    util::check(std::ranges::any_of(configuration_.getEssenceElements(), isSound), supportedEssenceFormat);
}

void FileRun::describeFile() {
    const std::shared_ptr metadata = masterMetadataOf(configuration_);
    const std::uint16_t version = metadata->getVersion();
    pack_.majorVersion = version >> 8;
    pack_.minorVersion = version & 0xFF;
    pack_.kagSize = configuration_.getKAGSize();
    pack_.operationalPattern = op1aLabel;
    pack_.bodySID = configuration_.essenceInHeaderPartition() ? metadata->getBodySID() : 0;
    pack_.essenceContainers = configuration_.getEssenceContainers();

    uidGenerator_ = source_.getUIDGenerator();
    if (!uidGenerator_)
        uidGenerator_ = std::make_shared<VEXADefaultUIDGenerator>();
    segmented_ = source_.isSegmented();

    segment_ = configuration_.getDefaultIndexSegment();
    const std::vector elements = configuration_.getEssenceElements();
    initialiseIndexSegment(elements, metadata->getEditRate(), metadata->getIndexSID(), metadata->getBodySID(),
                           configuration_.getSystemItemByteCount(), segment_);
}

template <typename Indexer>
MXFGCEssenceHandler& FileRun::makePictureIndexer() {
    auto indexer = std::make_unique<Indexer>(writer_->getGCStructureHandler(), writer_->getEssenceHandler(),
                                             writer_->getEssenceLocator(), segment_, configuration_.allowBrokenGOPs());
    // Taken while the concrete type is known. It stays valid because the move passes on ownership
    // and leaves the object in place.
    MXFGCEssenceHandler& essence = *indexer;
    indexer_ = std::move(indexer);
    return essence;
}

// Returns where the essence goes from now on.
MXFGCEssenceHandler& FileRun::makeIndexer() {
    using enum EssenceFamily;
    const std::shared_ptr metadata = masterMetadataOf(configuration_);
    const EssenceFamily family = essenceFamily(metadata->getEssenceFormat());
    if (family == avc) {
        // Set for AVC and HEVC alone; for other essence continuesDisplayOrder() answers false, and
        // a cut flushes the indexer.
        isKeyPicture_ = isAVCKeyPicture;
        return makePictureIndexer<MXFAVCIndexer>();
    }
    if (family == hevc) {
        isKeyPicture_ = isHEVCKeyPicture;
        return makePictureIndexer<MXFHEVCIndexer>();
    }
    if (family == mpeg && !metadata->isMPEG4StudioProfile())
        return makePictureIndexer<MXFMPEGIndexer>();

    // What is left, MPEG-4 studio profile included, must be intra coded by its family or by a
    // maximum GOP of 1: the essence goes straight to the writer, and the intra indexer sees no
    // pictures.
    util::check(isOneOf(family, dv, ulvoRaw, vc3, proRes, uncompressed, rvel) || metadata->getMaxGOP() == 1,
                "supported VEXA Driver VBE essence format");
    indexer_ =
        std::make_unique<MXFGCIntraIndexer>(writer_->getGCStructureHandler(), writer_->getEssenceLocator(), segment_);
    return writer_->getEssenceHandler();
}

void FileRun::writeHeaderPartition() {
    writer_->getStructureHandler().startStream();
    // Asked first, because the configuration may judge the byte counts by the partition it was
    // last told of.
    headerKey_ = configuration_.startPartition(offeredKey(PartitionKind::header));
    pack_.headerByteCount = configuration_.getHeaderMetadataByteCount(headerKey_, writer_->getMetadataHandler());
    // With a fixed edit unit size, the index and the footer's position can be stated before the
    // essence is written. The offset is derived from the byte counts in the pack, so it is set
    // last.
    if (isCBE()) {
        pack_.indexSID = segment_.indexSID;
        pack_.indexByteCount = configuration_.getIndexByteCount(0);
        pack_.footerPartition = footerOffset();
    }
    writer_->getStructureHandler().partitionPack(headerKey_, pack_, configuration_.getPartitionPackByteCount());
    writeHeaderMetadata();
    if (isCBE()) {
        segment_.instanceUID = uidGenerator_->generate();
        writeIndex({&segment_, 1});
    }
}

void FileRun::enterEssence() {
    if (configuration_.essenceInHeaderPartition()) {
        util::check(!segmented_, "VEXA Driver essence in header partition has unsegmented essence container");
        writer_->getGCStructureHandler().startStream(0);
        return;
    }
    // Body partitions are begun in cutSegment(), which runs for VBE essence alone.
    util::check(!isCBE(), "VEXA Driver essence in body partitions is VBE");
    endPartition(headerKey_);
}

void FileRun::writeHeaderMetadata() {
    writeGathered(*writer_, [&] {
        VEXAMetadataHandler& handler = writer_->getMetadataHandler();
        handler.startMetadata();
        handler.model(configuration_.getMetadataModel(uidGenerator_));
        if (const std::string xml = configuration_.getXMLMetadata(); !xml.empty())
            handler.xmlMetadata(xml.data(), xml.size());
        handler.endMetadata();
    });
}

void FileRun::writeIndex(std::span<const MXFIndexTableSegment> segments) {
    writeGathered(*writer_, [&] {
        MXFIndexHandler& handler = writer_->getIndexHandler();
        handler.startIndex();
        util::check(!segments.empty(), "VEXA Driver valid footer partition indexByteCount");
        for (const MXFIndexTableSegment& segment : segments)
            handler.indexTableSegment(segment);
        handler.endIndex();
    });
}

// For CBE essence, while the pack still holds the byte counts of the header partition.
std::uint64_t FileRun::footerOffset() {
    const std::uint32_t packByteCount = configuration_.getPartitionPackByteCount();
    const auto duration = static_cast<std::uint64_t>(masterMetadataOf(configuration_)->getDuration());
    return footerPartitionOffset(pack_, packByteCount, segment_.editUnitByteCount, duration,
                                 configuration_.getKAGSize());
}

void FileRun::endPartition(const KLVKey& key) {
    writer_->getStructureHandler().endPartition(key);
    configuration_.endPartition(key);
}

// Begins a segment before the first edit unit and where the configuration asks for one.
void FileRun::cutSegment(bool keepForFooter, bool separatePartitions) {
    const VEXAEssenceFormat::Enum format = masterMetadataOf(configuration_)->getEssenceFormat();
    VEXASource::Buffer picture = fetchPicture(source_, format, 0);
    // Asked for each edit unit, even the first, because the default configuration counts the
    // pictures in this call.
    const bool cut = configuration_.shouldCreateNewIndexSegment(picture, segmentEditUnitCount_);
    const bool inBody = !configuration_.essenceInHeaderPartition();
    if (!cut && segmentEditUnitCount_ != 0)
        return;
    // Pictures held back for their display order go on waiting in the next segment, so that the entries are the same
    // wherever the segments end.
    const bool holdsPicturesBack = continuesDisplayOrder(picture.get());
    picture.reset();

    // An unsegmented source goes on in the one body partition opened before its first edit unit,
    // so there a cut touches just the segment.
    if (cut && inBody && segmented_ && bodyKey_) {
        container().endStream();
        endPartition(*bodyKey_);
    }
    segmentEditUnitCount_ = 0;
    if (!holdsPicturesBack)
        indexer_->flush();
    const bool opensPartition = inBody && (segmented_ || editUnitCount_ == 0);
    // The new partition carries the index of the segment that has just ended, so `segment_` is
    // restarted after this. With nothing held back and cuts after 24 and 48 units, the partition
    // begun at 24 holds the entries for units 0 to 23, and the one begun at 48 those for 24 to 47.
    if (opensPartition)
        startEssencePartition(separatePartitions);
    restartSegment(keepForFooter);
    // The index precedes the essence in the partition, so the stream begins once the index has
    // been written.
    if (opensPartition)
        container().startStream(0);
}

// Whether pictures from `picture` on may still be displayed among those before it. A key picture begins a new display
// order, so the entries held back before it are complete. Throws `util::assertion_failure` for a damaged picture.
bool FileRun::continuesDisplayOrder(const VEXASourceBuffer* picture) const {
    // An absent or empty picture counts as a new beginning, which makes the cut flush the indexer.
    return isKeyPicture_ && picture && picture->size() != 0 &&
           !isKeyPicture_(picture->data(), picture->data() + picture->size());
}

void FileRun::startEssencePartition(bool separatePartitions) {
    const std::uint32_t bodySID = masterMetadataOf(configuration_)->getBodySID();
    const auto bodyOffset = static_cast<std::uint64_t>(writer_->getEssenceLocator().streampos());
    // When separate, a partition with the index alone, under body SID 0, comes before one with the
    // essence alone. At the first edit unit there are no entries yet, so just the essence
    // partition is begun.
    const bool separate = separatePartitions && hasIndexEntries();
    if (separate)
        startBodyPartition(0, 0, true);
    startBodyPartition(bodySID, bodyOffset, hasIndexEntries() && !separate);
}

void FileRun::startBodyPartition(std::uint32_t bodySID, std::uint64_t bodyOffset, bool carriesSegment) {
    pack_.bodySID = bodySID;
    pack_.bodyOffset = bodyOffset;
    pack_.headerByteCount = 0;
    pack_.indexByteCount = carriesSegment ? configuration_.getIndexSegmentByteCount() : 0;
    pack_.indexSID = carriesSegment ? segment_.indexSID : 0;
    bodyKey_ = configuration_.startPartition(offeredKey(PartitionKind::body));
    writer_->getStructureHandler().partitionPack(*bodyKey_, pack_, 0);
    if (pack_.indexByteCount != 0)
        writeIndex({&segment_, 1});
}

void FileRun::restartSegment(bool keepForFooter) {
    // Taken out first, so that the segment is copied below without its entries and they are then
    // moved into the copy. Entries not kept for the footer are dropped here.
    std::vector entries = std::exchange(segment_.indexEntryArray, {});
    if (keepForFooter && hasIndexEntries())
        finishedSegments_.emplace_back(segment_).indexEntryArray = std::move(entries);
    // The next segment starts where this one ended: a start of 24 with a duration of 12 becomes a
    // start of 36 with a duration of 0.
    segment_.indexStartPosition += std::exchange(segment_.indexDuration, 0);
    segment_.instanceUID = uidGenerator_->generate();
}

void FileRun::writeTrailingPartition() {
    // A configuration hears of this partition twice, first under the key of the one before it.
    if (bodyKey_)
        configuration_.startPartition(*bodyKey_);
    startBodyPartition(0, 0, true);
    // The last segment has just been written here, so unless the footer is to hold the complete
    // index, nothing is left for it.
    if (pack_.indexByteCount != 0 && !configuration_.completeIndexInFooterPartition())
        finishedSegments_.clear();
}

void FileRun::writeFooterPartition() {
    // Comes first, since the default configuration records the partition and may update the last
    // modified date in this call, and both affect the answers below.
    const KLVKey key = configuration_.startPartition(offeredKey(PartitionKind::footer));
    if (isCBE())
        pack_.footerPartition = footerOffset();
    pack_.bodySID = 0;
    pack_.bodyOffset = 0;
    // Three segments of 512 bytes propose 1536; the configuration may answer with another size, or
    // with 0 for no index.
    pack_.indexByteCount =
        configuration_.getIndexByteCount(finishedSegments_.size() * configuration_.getIndexSegmentByteCount());
    pack_.indexSID = pack_.indexByteCount != 0 ? segment_.indexSID : 0;
    pack_.headerByteCount = configuration_.getHeaderMetadataByteCount(key, writer_->getMetadataHandler());
    writer_->getStructureHandler().partitionPack(key, pack_, 0);

    if (pack_.headerByteCount != 0)
        writeHeaderMetadata();
    // CBE essence repeats the segment of the header partition under the same instance UID; VBE
    // essence writes the segments kept for the footer.
    if (pack_.indexByteCount != 0)
        writeIndex(isCBE() ? std::span(&segment_, 1) : std::span(finishedSegments_));
    endPartition(key);
}

} // namespace vexa
