/*
 * Serves metadata, index and essence with the help of a map of the file that initialization fills.
 * Metadata and essence are read from the stream at positions taken from the map, while the index
 * is sent from the segments held in it. The initialize overload that takes a stream starts from an
 * empty map and drops everything on failure; the other adds to the map and keeps what it has
 * learned, so it can be repeated on a growing file.
 */
#include "vexa/mxf/access/random_reader.h"

#include "mxf/access/essence_read.h"
#include "mxf/access/index_offsetter.h"
#include "mxf/access/structure_learner.h"
#include "mxf/index/file_position.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/reading/partition_filter.h"
#include "vexa/util/check.h"

#include <istream>
#include <utility>

namespace vexa {
namespace {

constexpr std::string_view isInitialized = "is initialized";

void checkUsable(const IndexedSegment& indexed) {
    const MXFIndexTableSegment& segment = indexed.fields();
    const std::size_t entries = indexed.entryCount();
    if (segment.editUnitByteCount != 0) {
        util::check(segment.indexStartPosition == 0 || segment.indexStartPosition == 1, "valid index start position");
        util::check(entries == 0, "valid index entry array");
    }
    // An empty array passes with any duration. Otherwise the values are compared without
    // conversion, so a negative duration cannot pass for a huge count; 250 entries need a duration
    // of 250.
    util::check(entries == 0 || std::cmp_equal(segment.indexDuration, entries), "correct index duration");
    util::check(indexed.slicesMatch(), "valid index entry array slice offsets");
}

/// Builds the records only now: a handler that asks for them may keep its own copies, a reader that merely looks up
/// edit units never needs them.
void sendSegments(const std::vector<IndexedSegment>& segments, std::uint32_t indexSID, MXFIndexHandler& handler) {
    bool started = false;
    for (const IndexedSegment& segment : segments) {
        if (indexSID != 0 && segment.fields().indexSID != indexSID)
            continue;
        // Start and end are sent only around a match, so an indexSID that no segment has causes no
        // events; 0 matches every segment.
        if (!std::exchange(started, true))
            handler.startIndex();
        handler.indexTableSegment(segment.record());
    }
    if (started)
        handler.endIndex();
}

} // namespace

MXFRandomReader::MXFRandomReader() : map_(std::make_unique<FileMap>()) {}

MXFRandomReader::~MXFRandomReader() = default;

void MXFRandomReader::initialize(std::istream& stream) {
    try {
        setStream(stream);
        reset();
        initialize(false);
    } catch (...) {
        clearStream();
        reset();
        throw;
    }
}

void MXFRandomReader::initialize(bool scanForPartitions) {
    std::istream& input = util::present(stream_, "has stream");
    input.clear();
    StructureReporter reporter(structureHandler_, errorHandler_);
    // Runs after a failure too, since learnStructure may have added partitions before it threw,
    // and it leaves the calculator untold.
    const auto examine = [&] {
        map_->examineSegments();
        map_->calculator.setSortedSearch(true);
    };
    try {
        reporter.run([&] { learnStructure(input, *map_, scanForPartitions, reporter); });
    } catch (...) {
        examine();
        throw;
    }
    examine();
    util::check(!map_->partitions.empty(), "found partitions");
    for (const IndexedSegment& segment : map_->segments)
        checkUsable(segment);
}

void MXFRandomReader::replayStructure() {
    const MXFPartitionList& partitions = map_->partitions;
    util::check(!partitions.empty(), isInitialized);
    StructureReporter reporter(structureHandler_, errorHandler_);
    reporter.run([&] {
        reporter.runIn(partitions.runIn);
        reporter.startPass();
        // Starting empty, this gets one entry for each record, so the replayed random index pack
        // describes the known partitions, not what the file lists.
        std::vector<MXFRandomIndexEntry> entries;
        appendEntries(entries, partitions.records);
        reporter.stream(partitions.records, entries);
    });
}

void MXFRandomReader::reset() {
    map_->partitions.clear();
    map_->segments.clear();
}

void MXFRandomReader::readMetadata(std::uint32_t partition) {
    std::istream& input = initializedStream();
    const MXFPartitionList& partitions = map_->partitions;
    if (partition == defaultPartition)
        partition = getMetadataPartitionIndex(partitions);
    util::check(partition < partitions.records.size(), "found partition");
    const PartitionPositions positions(partitions.runIn, partitions.records[partition]);
    // The index position is where the metadata ends, so without it the read would have no bound.
    util::check(positions.index != unreachablePosition, "found partition");

    DullKLVHandler nobody;
    bool stop = false;
    MXFPartitionFilter filter(metadataHandler_ ? metadataHandler_ : &nobody, toPosition(positions.index), stop);
    GenericKLVReader reader(&filter);
    reader.setErrorHandler(errorHandler_);
    input.clear();
    seekInput(input, toPosition(positions.metadata));
    reader.read(input, toPosition(positions.metadata), toPosition(positions.index), stop);
}

void MXFRandomReader::readIndex(std::uint32_t indexSID, bool filePositions) {
    DullIndexHandler nobody;
    MXFIndexHandler& handler = indexHandler_ ? *indexHandler_ : nobody;
    // Stream offsets come straight from the stored segments; only file positions need the
    // partitions, hence the later check.
    if (!filePositions) {
        sendSegments(map_->segments, indexSID, handler);
        return;
    }
    util::check(!map_->partitions.empty(), isInitialized);
    MXFIndexOffsetter offsetter(handler, map_->partitions);
    sendSegments(map_->segments, indexSID, offsetter);
}

void MXFRandomReader::readEssence(std::uint32_t bodySID, std::uint64_t first, std::int64_t count,
                                  bool countContentPackages) {
    std::istream& input = initializedStream();
    EditUnitRange range{map_->resolveBodySID(bodySID), first, std::nullopt, countContentPackages};
    // A negative count stays absent and means all the rest, while 0 reads nothing, though the
    // position of first is still looked up.
    if (count >= 0)
        range.count = static_cast<std::uint64_t>(count);
    DullKLVHandler nobody;
    readEditUnits(input, *map_, range, essenceHandler_ ? *essenceHandler_ : nobody, errorHandler_);
}

void MXFRandomReader::readEssence(std::uint32_t bodySID, std::uint64_t editUnit, bool countContentPackages) {
    readEssence(bodySID, editUnit, 1, countContentPackages);
}

void MXFRandomReader::readEssence(std::uint32_t bodySID, bool countContentPackages) {
    // Without a count no content packages are counted, so the flag makes no difference to this
    // call.
    readEssence(bodySID, 0, -1, countContentPackages);
}

MXFStructureHandler& MXFRandomReader::getInitializingStructureHandler() {
    // The reference points into the map, which reset() empties but does not replace.
    return map_->structureInput;
}

MXFIndexHandler& MXFRandomReader::getInitializingIndexHandler() {
    return map_->indexInput;
}

std::istream& MXFRandomReader::initializedStream() const {
    util::check(!map_->partitions.empty(), isInitialized);
    return util::present(stream_, isInitialized);
}

} // namespace vexa
