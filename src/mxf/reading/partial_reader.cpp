/*
 * Reads chosen parts of an MXF file: the run-in, one partition up to its essence, or the random
 * index pack at the end. The two latter reads seek first, then run a `GenericKLVReader` over a
 * local, non-validating splitter whose handlers share a local stop flag with the reader. Filters
 * in front of the caller's structure handler note whether the wanted pack came through, and that
 * becomes the result. A stream must be set before any member function reads.
 */
#include "vexa/mxf/reading/partial_reader.h"

#include "vexa/klv/input_stream.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/index/index_parser.h"
#include "vexa/mxf/reading/run_in_skipper.h"
#include "vexa/mxf/reading/splitter.h"
#include "vexa/mxf/reading/start_stream_stopper.h"
#include "vexa/util/value_coder.h"

#include <istream>

namespace vexa {
namespace {

/// Passes on the first partition and stops the read at its end.
class SinglePartitionGrabber : public MXFStructureFilter {
public:
    SinglePartitionGrabber(MXFStructureHandler& next, bool& stop) : MXFStructureFilter(next), stop_(stop) {}

    void partitionPack(const KLVKey& key, const MXFPartitionPack& pack, std::uint64_t packByteCount) override {
        // The next handler gets at most one partition pack; a second one only raises the flag.
        if (std::exchange(partitionSeen_, true))
            stop_ = true;
        else
            MXFStructureFilter::partitionPack(key, pack, packByteCount);
    }

    // The splitter ends a partition when another pack starts or the stream ends, so by now
    // everything wanted has been passed on.
    void endPartition(const KLVKey& key) override {
        stop_ = true;
        MXFStructureFilter::endPartition(key);
    }

    // Swallowed, so that an offset which points at a random index pack makes `readPartition`
    // answer false.
    void randomIndexPack(const std::vector<MXFRandomIndexEntry>&) override { stop_ = true; }

    bool partitionSeen() const { return partitionSeen_; }

private:
    bool& stop_;
    bool partitionSeen_ = false;
};

/// Notes whether a random index pack has passed.
class RandomIndexWitness : public MXFStructureFilter {
public:
    using MXFStructureFilter::MXFStructureFilter;

    void randomIndexPack(const std::vector<MXFRandomIndexEntry>& entries) override {
        seen_ = true;
        MXFStructureFilter::randomIndexPack(entries);
    }

    bool seen() const { return seen_; }

private:
    bool seen_ = false;
};

/// Answers what `read` does, or false when it throws, and leaves the stream usable either way.
template <typename Read>
bool tryReading(std::istream& input, Read read) {
    bool found = false;
    try {
        found = read();
    } catch (...) {
        found = false;
    }
    // Reading up to the end may leave eof or fail bits set, and a fail bit would make the next
    // seek fail.
    input.clear();
    return found;
}

} // namespace

bool readRandomIndexPack(std::istream& input, MXFStructureHandler& handler) {
    std::uint32_t overallLength = 0;
    // The pack's overall length is stored in the last four bytes of the file. `sizeof` is
    // unsigned, so it is widened to a signed type before it is negated.
    seekInputFromEnd(input, -std::int64_t{sizeof(overallLength)});
    // This stands outside `tryReading`, so a stream too short for the length field throws instead
    // of giving false.
    util::check(input.good(), "successful seekg()");
    readValue(input, overallLength);

    return tryReading(input, [&] {
        seekInputFromEnd(input, -std::int64_t{overallLength});
        // A length greater than the file puts the target before its start and fails the seek. A
        // length of 48 starts the read 48 bytes before the end.
        if (!input.good())
            return false;
        bool stop = false;
        mxfutil::StartStreamStopper stopper(stop);
        RandomIndexWitness witness(handler);
        MXFSplitter splitter(witness, stopper, stopper, stopper, false);
        GenericKLVReader(&splitter).read(input, input.tellg(), noPosition, stop);
        return witness.seen();
    });
}

std::uint32_t MXFPartialReader::skipRunIn() {
    std::istream& input = util::present(stream_, "has stream");
    seekInput(input, 0);
    MXFRunInSkipper skipper;
    skipper.setErrorHandler(errorHandler_);
    const std::uint32_t length = skipper.skipRunIn(input, maximumRunIn);
    if (structureHandler_)
        structureHandler_->runIn(length);
    return length;
}

bool MXFPartialReader::readPartition(std::uint64_t offset) {
    std::istream& input = util::present(stream_, "has stream");
    bool stop = false;
    DullMXFStructureHandler noStructure;
    DullKLVHandler noKLV;
    SinglePartitionGrabber grabber(structureHandler_ ? *structureHandler_ : noStructure, stop);
    // Declared before the splitter, which keeps a reference to it, and left empty when nobody
    // wants the index.
    std::optional<MXFIndexParser> indexParser;
    mxfutil::StartStreamStopper essenceStopper(stop);
    MXFSplitter splitter(grabber, metadataHandler_ ? *metadataHandler_ : noKLV,
                         indexHandler_ ? indexParser.emplace(*indexHandler_) : noKLV, essenceStopper, false);
    splitter.setErrorHandler(errorHandler_);

    return tryReading(input, [&] {
        seekInput(input, toPosition(offset));
        GenericKLVReader(&splitter).read(input, toPosition(offset), noPosition, stop);
        return grabber.partitionSeen();
    });
}

bool MXFPartialReader::readRandomIndexPack() {
    std::istream& input = util::present(stream_, "has stream");
    return vexa::readRandomIndexPack(input, util::present(structureHandler_, "has structure handler"));
}

} // namespace vexa
