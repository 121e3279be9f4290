/*
 * Derives the stream position from the events alone, for input that cannot report its own. A start
 * event adds the size of the fields before the value, and a chunk adds its own size. `pending_`
 * holds the announced value bytes not yet accounted for, which the end event adds if the handler
 * declined them. The positions hold only if the events pass through here in order and with
 * accurate lengths.
 */
#include "vexa/klv/monitor.h"

#include "vexa/klv/ber_length.h"
#include "vexa/klv/input_stream.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {

void KLVMonitor::startStream(bool accurateLengths) {
    util::check(accurateLengths, "accurate monitoring is possible");
    handler().setLocator(locator_);
    handler().startStream(true);
    pending_ = 0;
}

void KLVMonitor::endStream(bool stopped) {
    advance(pending_);
    handler().endStream(stopped);
}

void KLVMonitor::berLengthForm(std::uint8_t form) {
    berFieldSize_ = form > berNoForm ? berLengthFieldSize(form) : 1;
    handler().berLengthForm(form);
}

bool KLVMonitor::startElement(const KLVElementStart& start) {
    // A label is a bare key, without a length field.
    advance(start.kind == KLVElementKind::label ? klvKeySize : klvKeySize + berFieldSize_);
    // The coding is kept because the items that follow do not carry it, yet their tag and length
    // sizes depend on it.
    if (start.kind == KLVElementKind::localSet || start.kind == KLVElementKind::variableLengthPack)
        itemCoding_ = start.coding;
    const bool wanted = sendStart(handler(), start);
    pending_ = start.length;
    return wanted;
}

void KLVMonitor::endElement(KLVElementKind kind, const KLVKey& key) {
    advancePastPending();
    sendEnd(handler(), kind, key);
}

bool KLVMonitor::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    advance(std::uint64_t{tagFieldSize(itemCoding_.tagType)} + itemLengthSize());
    const bool wanted = handler().startLocalItem(tag, length);
    // This replaces the count of the enclosing set, whose length is covered by its items from here
    // on.
    pending_ = length;
    return wanted;
}

void KLVMonitor::endLocalItem(std::uint32_t tag) {
    advancePastPending();
    handler().endLocalItem(tag);
}

bool KLVMonitor::startVariableLengthItem(std::uint64_t length) {
    advance(itemLengthSize());
    const bool wanted = handler().startVariableLengthItem(length);
    pending_ = length;
    return wanted;
}

void KLVMonitor::endVariableLengthItem() {
    advancePastPending();
    handler().endVariableLengthItem();
}

bool KLVMonitor::wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                            char*& buffer) {
    // The handler may move `chunkOffset` forward to skip bytes. If it moves from 0 to 40 in a
    // value of 100, the position gains 40 and 60 stay pending.
    const std::uint64_t offered = chunkOffset;
    const bool wanted = handler().wantsValue(length, chunkOffset, chunkLength, buffer);
    advance(chunkOffset - offered);
    reducePending(chunkOffset - offered);
    // Declined bytes are made up from `pending_` at the end event, so with nothing pending a chunk
    // that is left cannot be declined.
    util::check(wanted || pending_ != 0 || chunkLength == 0, "wants value for unknown length");
    return wanted;
}

void KLVMonitor::value(const char* data, std::uint64_t size) {
    advance(size);
    handler().value(data, size);
    reducePending(size);
}

const Locator& KLVMonitor::locator() {
    return locator_;
}

void KLVMonitor::setStartPosition(const std::streampos& position) {
    // Moves the current position by the same distance as the start. A move backwards works through
    // unsigned wraparound: from start 100 to 40, position 130 becomes 70.
    advance(toOffset(position) - toOffset(startPosition_));
    startPosition_ = position;
}

void KLVMonitor::resetPosition() {
    locator_.setStreampos(startPosition_);
}

void KLVMonitor::advance(std::uint64_t size) {
    locator_.setStreampos(toPosition(toOffset(locator_.streampos()) + size));
}

void KLVMonitor::advancePastPending() {
    advance(std::exchange(pending_, 0));
}

void KLVMonitor::reducePending(std::uint64_t size) {
    // Zero also stands for an unknown length, and subtracting from it would wrap.
    if (pending_ != 0)
        pending_ -= size;
}

std::uint8_t KLVMonitor::itemLengthSize() const {
    return itemCoding_.lengthType == LengthType::ber ? berFieldSize_
                                                     : lengthFieldSize(itemCoding_.lengthType, berNoForm);
}

} // namespace vexa
