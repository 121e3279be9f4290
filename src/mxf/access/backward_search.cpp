#include "mxf/access/backward_search.h"

#include "mxf/access/read_attempt.h"
#include "mxf/index/stream_size.h"
#include "vexa/klv/element_events.h"
#include "vexa/klv/fill_item.h"
#include "vexa/mxf/structure/partition_key.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <string>
#include <utility>

namespace vexa {
namespace {

/// Enough for a footer without header metadata.
constexpr std::uint64_t firstChunkSize = 10240;
constexpr std::uint64_t chunkSize = 6 << 20;
constexpr std::uint64_t searchBlockSize = 65536;
constexpr std::string_view keyPrefix = "\x06\x0E\x2B\x34";

/// The stretch of the file that is searched at a time, with the places where reading has been tried.
class Chunk {
public:
    Chunk(std::istream& input, std::uint64_t start, std::uint64_t end)
        : input_(input), start_(start), end_(end), tried_(end - start) {}

    /// The first position from `from` on where a key may start. Calls must not go backwards.
    std::optional<std::uint64_t> findKey(std::uint64_t from) {
        while (from < end_) {
            if (from >= blockEnd_)
                loadBlock(from);
            const std::size_t found = block_.find(keyPrefix, from - blockStart_);
            if (found != std::string::npos)
                return blockStart_ + found;
            from = blockEnd_;
        }
        return std::nullopt;
    }

    /// Notes that a read has come to `position`, and answers whether an earlier one had.
    bool markTried(std::uint64_t position) {
        if (position < start_ || position >= end_)
            return false;
        const bool tried = tried_[position - start_];
        tried_[position - start_] = true;
        return tried;
    }

private:
    /// Loads a little more than the block, for a prefix that starts in its last bytes.
    void loadBlock(std::uint64_t from) {
        blockStart_ = from;
        blockEnd_ = std::min(end_, from + searchBlockSize);
        block_.resize(blockEnd_ - blockStart_ + keyPrefix.size() - 1);
        seekInput(input_, toPosition(from));
        const std::streamsize size = input_.rdbuf()->sgetn(block_.data(), std::ssize(block_));
        util::check(!input_.bad(), "input stream is good()");
        block_.resize(input_.fail() ? 0 : static_cast<std::size_t>(size));
        input_.clear();
    }

    std::istream& input_;
    std::uint64_t start_;
    std::uint64_t end_;
    std::vector<bool> tried_;
    std::string block_;
    std::uint64_t blockStart_ = 0;
    std::uint64_t blockEnd_ = 0;
};

/// Finds the last partition pack of one read that is followed by a whole fill item, by the start of anything else, or
/// by the end of the read. It ends the read at an element from which an earlier one has failed.
class PartitionPackOffsetGrabber : public KLVElementEvents<DullKLVHandler> {
public:
    PartitionPackOffsetGrabber(Chunk& chunk, std::uint64_t start) : chunk_(chunk), elementStart_(start) {}

    std::uint64_t result() const { return result_; }
    const bool& joinedFailedRead() const { return joinedFailedRead_; }

    void setLocator(const Locator& locator) override { locator_ = &locator; }
    void endStream(bool stopped) override {
        // While the key behind a pack is cut short, the partition cannot be read, but the one before it can.
        if (!stopped)
            settle();
    }
    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return true; }

protected:
    bool startElement(const KLVElementStart& start) override {
        if (state_ == State::afterPack && isFillItemKey(start.key)) {
            state_ = State::inFill;
            return false;
        }
        settle();
        if (isPartitionPackKey(start.key)) {
            candidate_ = elementStart_;
            state_ = State::inPack;
        }
        return start.kind == KLVElementKind::fixedLengthPack;
    }

    void endElement(KLVElementKind, const KLVKey&) override {
        if (state_ == State::inFill)
            result_ = candidate_;
        state_ = state_ == State::inPack ? State::afterPack : State::idle;
        elementStart_ = toOffset(locator_->streampos());
        joinedFailedRead_ = chunk_.markTried(elementStart_);
    }

private:
    enum class State { idle, inPack, afterPack, inFill };

    void settle() {
        if (std::exchange(state_, State::idle) == State::afterPack)
            result_ = candidate_;
    }

    Chunk& chunk_;
    const Locator* locator_ = nullptr;
    State state_ = State::idle;
    std::uint64_t elementStart_;
    std::uint64_t candidate_ = 0;
    std::uint64_t result_ = 0;
    bool joinedFailedRead_ = false;
};

/// Essence may hold anything that looks like a key, so each is tried in turn until KLV runs from one to the end.
std::uint64_t scanChunk(std::istream& input, std::uint64_t start, std::uint64_t end) {
    Chunk chunk(input, start, end);
    std::uint64_t result = 0;
    for (auto key = chunk.findKey(start); key; key = chunk.findKey(*key + 1)) {
        result = 0;
        if (chunk.markTried(*key))
            continue;
        PartitionPackOffsetGrabber grabber(chunk, *key);
        const ReadAttempt attempt = attemptRead(input, grabber, *key, toPosition(end), grabber.joinedFailedRead());
        result = grabber.result();
        if (!attempt.damage && !grabber.joinedFailedRead())
            break;
    }
    return result;
}

} // namespace

std::uint64_t findLastPartitionPack(std::istream& input, std::uint64_t lastKnown, StructureReporter& reporter) {
    std::uint64_t end = streamSize(input);
    std::uint64_t start = end - std::min(end, firstChunkSize);
    while (true) {
        if (const std::uint64_t found = scanChunk(input, start, end))
            return found;
        reporter.chunkWithoutPartition(start);
        if (lastKnown >= start)
            return 0;
        end = start;
        start -= std::min(chunkSize, start - lastKnown);
    }
}

} // namespace vexa
