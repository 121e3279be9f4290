/*
 * Sits between a KLV reader and the next handler and ends the read at a given end position or at
 * the next partition pack, whichever comes first. It raises the shared stop flag and refuses the
 * element, so the next handler does not see it. Both limits are tested only outside universal
 * sets. `endStream` drops the locator, so one must be set before each `startStream`.
 */
#include "vexa/mxf/reading/partition_filter.h"

#include "vexa/klv/input_stream.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/check.h"

namespace vexa {

MXFPartitionFilter::MXFPartitionFilter(KLVHandler* next, const std::streampos& end, bool& stop)
    : KLVElementEvents(next), end_(end), stop_(stop) {}

MXFPartitionFilter::MXFPartitionFilter(const std::streampos& end, bool& stop)
    : MXFPartitionFilter(nullptr, end, stop) {}

void MXFPartitionFilter::setLocator(const Locator& locator) {
    locator_ = &locator;
    handler().setLocator(locator);
}

void MXFPartitionFilter::startStream(bool accurateLengths) {
    util::checkPresent(locator_, "has locator");
    util::check(accurateLengths, "has accurate lengths");
    lastPosition_ = locator_->streampos();
    openUniversalSets_ = 0;
    stopAtEnd();
    // When the range is empty the next handler hears nothing of the stream, and `started_` keeps
    // `endStream` from it too.
    if (stop_)
        return;
    stoppedAtPartitionPack_ = false;
    started_ = true;
    handler().startStream(accurateLengths);
}

void MXFPartitionFilter::endStream(bool stopped) {
    locator_ = nullptr;
    if (std::exchange(started_, false))
        handler().endStream(stopped);
}

bool MXFPartitionFilter::startElement(const KLVElementStart& start) {
    if (openUniversalSets_ == 0) {
        // `lastPosition_` is where the previous outer element ended. With an end of 1000, an
        // element that starts at 999 passes whole and the one after it is refused.
        stopAtEnd();
        stopAtPartitionPack(start);
        if (stop_)
            return false;
    }
    if (start.kind == KLVElementKind::universalSet)
        ++openUniversalSets_;
    return sendStart(handler(), start);
}

void MXFPartitionFilter::endElement(KLVElementKind kind, const KLVKey& key) {
    if (kind == KLVElementKind::universalSet && openUniversalSets_ > 0)
        --openUniversalSets_;
    if (openUniversalSets_ == 0) {
        // The end of a refused element is held back like its start.
        if (stop_)
            return;
        lastPosition_ = util::present(locator_, "has locator").streampos();
    }
    sendEnd(handler(), kind, key);
}

void MXFPartitionFilter::stopAtEnd() {
    const std::streamoff end = end_;
    if (end != noPosition && end <= std::streamoff(lastPosition_))
        stop_ = true;
}

void MXFPartitionFilter::stopAtPartitionPack(const KLVElementStart& start) {
    // Without the test of `stop_`, a pack that lies exactly at the end position would also count
    // as the reason for stopping.
    if (!stop_ && start.kind == KLVElementKind::fixedLengthPack && isPartitionPackKey(start.key)) {
        stop_ = true;
        stoppedAtPartitionPack_ = true;
    }
}

} // namespace vexa
