/*
 * Sorts the KLV events of an MXF stream by section. Partition packs and the random index pack are
 * collected and decoded here and go to the structure handler; header metadata, index data and
 * essence go to three KLV handlers, chosen by `state_`. The pack's byte counts tell where metadata
 * and index end, while essence lasts until the next of these packs. A section's handler gets
 * `startStream` with its first element and `endStream` when the section is left, so an empty
 * section stays silent. `runIn` and `startStream` are accepted only before the start, and a
 * locator must be set first for each stream.
 */
#include "vexa/mxf/reading/splitter.h"

#include "klv/element_dispatch.h"
#include "mxf/reading/fatal_error.h"
#include "mxf/value_collecting.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/input_stream.h"
#include "vexa/mxf/messages.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

namespace vexa {
namespace {

bool isFill(KLVElementKind kind, const KLVKey& key) {
    return kind == KLVElementKind::individualItem && isFillItemKey(key);
}

void reportAdjacentFill(ErrorHandler& errorHandler) {
    errorHandler.error(mxfutil::adjacentFillItems, "adjacent fill items should be concatenated");
}

} // namespace

// With `validate`, structure events pass through the validator before they reach `structure`. This
// initializer already fills `validator_`, so that member has to be declared ahead of `structure_`.
MXFSplitter::MXFSplitter(MXFStructureHandler& structure, KLVHandler& metadata, KLVHandler& index, KLVHandler& essence,
                         bool validate)
    : structure_(validate ? validator_.emplace(structure) : structure), metadata_(metadata), index_(index),
      essence_(essence) {}

void MXFSplitter::setLocator(const Locator& locator) {
    readerLocator_ = &locator;
}

void MXFSplitter::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
    if (validator_)
        validator_->setErrorHandler(errorHandler);
}

void MXFSplitter::runIn(std::uint64_t length) {
    util::check(state_ == State::beforeStart, "MXF Splitter state is before start");
    structure_.runIn(length);
}

void MXFSplitter::startStream(bool accurateLengths) {
    util::check(state_ == State::beforeStart, "MXF Splitter state is before start");
    util::check(accurateLengths, "MXF Splitter has accurate lengths");
    util::checkPresent(readerLocator_, "MXF Splitter has locator");
    copyPosition();
    if (validator_)
        validator_->setLocator(&locator_);
    state_ = State::expectingPartition;
    openUniversalSets_ = 0;
    delegateStarted_ = false;
    partitionOpen_ = false;
    structure_.startStream();
}

void MXFSplitter::endStream(bool stopped) {
    try {
        finishStream(stopped);
    } catch (...) {
        // The state is reset even when finishing throws, so that the splitter accepts another
        // stream.
        state_ = State::beforeStart;
        throw;
    }
    state_ = State::beforeStart;
}

void MXFSplitter::finishStream(bool stopped) {
    copyPosition();
    lastItemWasFill_ = false;
    readerLocator_ = nullptr;
    // A pack at the very end is still waiting to be reported, and sections may be complete by now.
    // If metadata or index bytes are still due after that, the stream is too short for its byte
    // counts. A stopped read may end anywhere, so it skips this test.
    if (!stopped) {
        openPendingPartition();
        advanceByByteCounts();
        if (state_ == State::headerMetadata || state_ == State::indexData)
            failByteCount();
    }
    endDelegate(stopped);
    closePartition();
    if (state_ != State::beforeStart)
        structure_.endStream(stopped);
}

void MXFSplitter::berLengthForm(std::uint8_t form) {
    // Kept because a section's handler may not have started yet; `startDelegating` hands it the
    // form later. The random index pack is decoded with it as well.
    berForm_ = form;
    if (delegateStarted_ && isDelegating())
        delegate().berLengthForm(form);
}

// Elements

bool MXFSplitter::startElement(const KLVElementStart& start) {
    // Essence has no byte count to watch, so only a pack that starts structure can end it.
    if (isInsideEssence() && (start.kind != KLVElementKind::fixedLengthPack || !startsStructure(start))) {
        // What follows does for an element of an open essence section that starts no partition.
        if (lastItemWasFill_ && errorHandler_ && isFill(start.kind, start.key))
            reportAdjacentFill(*errorHandler_);
        copyPosition();
        if (start.kind == KLVElementKind::universalSet)
            ++openUniversalSets_;
        return sendStartEvent(essence_, start);
    }
    // Members of an open universal set belong to the handler that got the set, whatever their keys
    // or positions.
    if (openUniversalSets_ > 0) {
        copyPosition();
        return forwardStart(start);
    }
    if (isFill(start.kind, start.key)) {
        if (lastItemWasFill_ && errorHandler_)
            reportAdjacentFill(*errorHandler_);
        // Fill right after a partition pack counts towards the pack's size, so the pack stays
        // pending until the fill ends and the fill's value is not wanted.
        if (state_ == State::partitionPackRead)
            return false;
    }
    // The pending pack comes first, because the byte counts are measured from its end. The
    // position has not been copied yet, so `offset()` still tells where the previous element
    // ended.
    openPendingPartition();
    advanceByByteCounts();
    return startsStructure(start) ? startCollecting(start) : startDelegating(start);
}

void MXFSplitter::endElement(KLVElementKind kind, const KLVKey& key) {
    // Counted down first, so that the end of the outermost set is handled as that of an outer
    // element.
    if (kind == KLVElementKind::universalSet && openUniversalSets_ > 0)
        --openUniversalSets_;
    copyPosition();
    if (openUniversalSets_ > 0)
        return sendEndEvent(delegate(), kind, key);
    if (isInsideEssence()) {
        // An essence section ends only where a partition pack starts.
        lastItemWasFill_ = isFill(kind, key);
        return sendEndEvent(essence_, kind, key);
    }

    lastItemWasFill_ = isFill(kind, key);
    if (!isDelegating())
        return endOwnElement(kind, key);
    sendEndEvent(delegate(), kind, key);
    // A section whose last byte has just passed ends here, without waiting for another element.
    advanceByByteCounts();
}

bool MXFSplitter::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    return itemDelegate("MXF splitter expected local item").startLocalItem(tag, length);
}

void MXFSplitter::endLocalItem(std::uint32_t tag) {
    itemDelegate("MXF splitter expected local item").endLocalItem(tag);
}

bool MXFSplitter::startVariableLengthItem(std::uint64_t length) {
    return itemDelegate("MXF splitter expected variable length item").startVariableLengthItem(length);
}

void MXFSplitter::endVariableLengthItem() {
    itemDelegate("MXF splitter expected variable length item").endVariableLengthItem();
}

bool MXFSplitter::wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                             char*& buffer) {
    if (isInsideEssence()) {
        copyPosition();
        return essence_.wantsValue(length, chunkOffset, chunkLength, buffer);
    }
    if (!isCollecting())
        return itemDelegate("MXF splitter expected value").wantsValue(length, chunkOffset, chunkLength, buffer);
    copyPosition();
    // A pack read by the splitter is always wanted, and `collectValue` gathers its pieces.
    return true;
}

void MXFSplitter::value(const char* data, std::uint64_t size) {
    if (isInsideEssence()) {
        copyPosition();
        return essence_.value(data, size);
    }
    if (!isCollecting())
        return itemDelegate("MXF splitter expected value").value(data, size);
    copyPosition();
    collectValue(collected_, data, size);
}

std::uint64_t MXFSplitter::offset() const {
    return toOffset(locator_.position_);
}

// The sections, which go to a delegate

bool MXFSplitter::isDelegating() const {
    return state_ == State::headerMetadata || state_ == State::indexData || state_ == State::essenceData;
}

KLVHandler& MXFSplitter::delegate() {
    util::check(isDelegating(), "MXF splitter is delegating state");
    return state_ == State::essenceData ? essence_ : state_ == State::indexData ? index_ : metadata_;
}

/// The delegate for an event inside an element, with the position brought up to date.
KLVHandler& MXFSplitter::itemDelegate(std::string_view condition) {
    copyPosition();
    util::check(isDelegating(), condition);
    return delegate();
}

bool MXFSplitter::startDelegating(const KLVElementStart& start) {
    // No section is open before the first partition pack or after the random index pack, so even a
    // fill item is fatal there.
    if (!isDelegating())
        failFatally(errorHandler_, mxfutil::unexpectedElement,
                    "unexpected " + std::string(elementKindName(start.kind)) + " - " + toString(start.key));
    if (delegateStarted_) {
        copyPosition();
    } else {
        // The handler's `startStream` still sees the position where the previous element ended,
        // which is where its section begins. Only then is the position brought up to date.
        delegate().setLocator(locator_);
        delegateStarted_ = true;
        delegate().startStream(true);
        copyPosition();
        delegate().berLengthForm(berForm_);
    }
    return forwardStart(start);
}

bool MXFSplitter::forwardStart(const KLVElementStart& start) {
    // Counted whatever the handler answers, since `endElement` counts down without knowing that
    // answer.
    if (start.kind == KLVElementKind::universalSet)
        ++openUniversalSets_;
    return sendStartEvent(delegate(), start);
}

void MXFSplitter::endDelegate(bool stopped) {
    // `delegate()` goes by `state_`, so this has to run before the state moves on. The flag is
    // cleared first, so a handler that throws is not ended twice.
    if (std::exchange(delegateStarted_, false))
        delegate().endStream(stopped);
}

/// Leaves each counted section whose last byte has been read; an empty one is thereby passed at once.
void MXFSplitter::advanceByByteCounts() {
    // For a pack at 0 that takes 512 bytes with its fill, a header count of 1000 and an index
    // count of 300, metadata ends at 1512 and essence begins at 1812. With both counts zero, a
    // single call goes straight to essence.
    const std::uint64_t metadataEnd = packStart_ + packByteCount_ + pack_.headerByteCount;
    if (state_ == State::headerMetadata)
        leaveSectionAt(metadataEnd, State::indexData);
    if (state_ == State::indexData)
        leaveSectionAt(metadataEnd + pack_.indexByteCount, State::essenceData);
}

void MXFSplitter::leaveSectionAt(std::uint64_t end, State next) {
    // An element has to end exactly on the boundary; one that runs across it shows that the count
    // is wrong.
    if (offset() > end)
        failByteCount();
    if (offset() == end) {
        endDelegate(false);
        state_ = next;
    }
}

void MXFSplitter::failByteCount() const {
    failFatally(errorHandler_, mxfutil::incorrectByteCount,
                state_ == State::headerMetadata ? "incorrect headerByteCount" : "incorrect indexByteCount");
}

// Partition packs and the random index pack, which the splitter reads itself

bool MXFSplitter::isCollecting() const {
    return state_ == State::readingPartitionPack || state_ == State::readingRandomIndexPack;
}

/// Inside a counted section even these packs are only data.
bool MXFSplitter::startsStructure(const KLVElementStart& start) const {
    // A random index pack may also come first, which `readRandomIndexPack` relies on when it
    // starts the read there.
    return start.kind == KLVElementKind::fixedLengthPack &&
           (state_ == State::expectingPartition || state_ == State::essenceData) &&
           (isPartitionPackKey(start.key) || start.key == randomIndexPackKey);
}

bool MXFSplitter::startCollecting(const KLVElementStart& start) {
    // The essence handler is ended before its partition, and `packStart_` takes the end of the
    // previous element, which is where this pack's key begins.
    endDelegate(false);
    closePartition();
    packStart_ = offset();
    startCollectingValue(collected_, start.length);
    state_ = start.key == randomIndexPackKey ? State::readingRandomIndexPack : State::readingPartitionPack;
    return true;
}

void MXFSplitter::endOwnElement(KLVElementKind kind, const KLVKey& key) {
    if (kind == KLVElementKind::individualItem) {
        util::check(state_ == State::partitionPackRead && isFillItemKey(key),
                    "MXF Splitter is expected individual item");
        // Replaces the size set by `decodePartitionPack`: a pack from 0 to 140 with fill up to 512
        // now counts 512 bytes.
        packByteCount_ = offset() - packStart_;
        openPendingPartition();
    } else if (kind != KLVElementKind::fixedLengthPack || !isCollecting()) {
        util::fail("MXF splitter expected " + std::string(elementKindName(kind)));
    } else if (state_ == State::readingPartitionPack) {
        decodePartitionPack(key);
    } else {
        decodeRandomIndexPack(key);
    }
}

void MXFSplitter::decodePartitionPack(const KLVKey& key) {
    util::check(isPartitionPackKey(key), "MXF Splitter is expected fixed length pack");
    try {
        pack_ = MXFPartitionPack(collected_);
    } catch (const util::assertion_failure& failure) {
        failFatally(errorHandler_, mxfutil::invalidPartitionValue,
                    std::string("invalid partition value - ") + failure.what());
    }
    partitionKey_ = key;
    packByteCount_ = offset() - packStart_;
    // The pack is not reported yet, since a fill item may still enlarge it.
    state_ = State::partitionPackRead;
}

void MXFSplitter::decodeRandomIndexPack(const KLVKey& key) {
    util::check(key == randomIndexPackKey, "MXF Splitter is expected fixed length pack");
    state_ = State::afterRandomIndexPack;
    std::vector<MXFRandomIndexEntry> entries;
    try {
        entries = internalizeRandomIndexPack(collected_, berForm_);
        util::check(!entries.empty(), "MXF Splitter has RIP entries");
    } catch (const util::assertion_failure& failure) {
        // Unlike a bad partition pack, this does not end the read; the entries are merely not
        // passed on.
        if (errorHandler_)
            errorHandler_->error(mxfutil::invalidRandomIndex,
                                 std::string("invalid random index value - ") + failure.what());
        return;
    }
    structure_.randomIndexPack(entries);
}

void MXFSplitter::openPendingPartition() {
    if (state_ != State::partitionPackRead)
        return;
    // State and flag change before the handler is called, so if it throws, `finishStream` does not
    // report the pack again but still closes the partition.
    state_ = State::headerMetadata;
    util::check(!partitionOpen_, "MXF Splitter state is not in partition");
    partitionOpen_ = true;
    structure_.partitionPack(partitionKey_, pack_, packByteCount_);
}

void MXFSplitter::closePartition() {
    if (std::exchange(partitionOpen_, false))
        structure_.endPartition(partitionKey_);
}

} // namespace vexa
