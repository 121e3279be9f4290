/*
 * Compares KLV events with the elements in the `expected_` stream and throws a `Difference` on a
 * mismatch. Outside a group, an element must match the next key, length form and length in the
 * stream, and its value is skipped without comparison. Between `startGroup` and `endGroup` nothing
 * is read: the elements go to the group handler and their sizes are summed. `endGroup` then reads
 * elements up to that sum and offers them to the same handler, so whether their order matters is
 * up to that handler.
 */
#include "vexa/klv/verifying_handler.h"

#include "klv/element_reader.h"
#include "vexa/klv/filter.h"
#include "vexa/klv/smpte_key.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

using Difference = VerifyingKLVHandler::exception;

std::uint64_t keyAndLengthSize(KLVElementKind kind, std::uint8_t berForm) {
    return kind == KLVElementKind::label ? klvKeySize : klvKeySize + berLengthFieldSize(berForm);
}

/// Hears of a form only when the stream's differs from the one expected.
class FormChangeRefuser : public DullKLVHandler {
public:
    void berLengthForm(std::uint8_t) override { throw Difference("Unexpected BER length form"); }
};

/// Counts down the size of a group by the elements that its handler accepts.
class GroupValidatorFilter : public KLVElementEvents<DullKLVFilter> {
public:
    GroupValidatorFilter(KLVHandler* next, std::uint8_t form, std::uint64_t byteCount)
        : KLVElementEvents(next), berForm(form), remaining(static_cast<std::int64_t>(byteCount)) {}

    std::uint8_t berForm;
    /// The bytes of the group that the stream has still to fill; negative once an element reaches past its end.
    std::int64_t remaining;

protected:
    bool startElement(const KLVElementStart& start) override {
        if (!sendStart(handler(), start))
            throw Difference("Unexpected " + std::string(elementKindName(start.kind)) + " in group with KLV Key" +
                             toString(start.key));
        // The element is still passed over whole, so that the group handler hears of its end before the group fails.
        const std::uint64_t head = keyAndLengthSize(start.kind, berForm);
        const auto left = static_cast<std::uint64_t>(remaining); // above 0 while elements are read
        // Testing `head` first keeps `left - head` from wrapping. With 50 bytes left and a head of
        // 20, a length of 30 leaves 0, which ends the group properly, while 31 gives -1.
        if (head > left || start.length > left - head)
            remaining = -1;
        else
            remaining -= static_cast<std::int64_t>(head + start.length);
        return false;
    }

    void endElement(KLVElementKind kind, const KLVKey& key) override { sendEnd(handler(), kind, key); }
};

} // namespace

// `streamHandler` may be null; it is told here of the start and end of the stream, not of
// elements.
VerifyingKLVHandler::VerifyingKLVHandler(std::istream& expected, KLVHandler* streamHandler)
    : expected_(expected), streamHandler_(streamHandler) {}

void VerifyingKLVHandler::startStream(bool accurateLengths) {
    if (streamHandler_)
        streamHandler_->startStream(accurateLengths);
}

void VerifyingKLVHandler::endStream(bool stopped) {
    if (streamHandler_)
        streamHandler_->endStream(stopped);
}

void VerifyingKLVHandler::berLengthForm(std::uint8_t form) {
    berForm_ = form;
}

bool VerifyingKLVHandler::startLocalItem(std::uint32_t, std::uint64_t) {
    // `startElement` declines the value of every element, so the items inside a set or pack are
    // not expected to arrive.
    util::fail("expected local item");
}

bool VerifyingKLVHandler::startVariableLengthItem(std::uint64_t) {
    util::fail("expected variable length item");
}

void VerifyingKLVHandler::startGroup(KLVHandler* groupHandler) {
    // Groups do not nest; `endGroup` must come before the next start.
    util::check(!groupHandler_, "not in group");
    groupHandler_ = groupHandler;
    groupByteCount_ = 0;
}

void VerifyingKLVHandler::endGroup() {
    util::checkPresent(groupHandler_, "in group");
    // The handler is taken out before anything is read, so a `Difference` thrown below still
    // leaves this object out of the group.
    GroupValidatorFilter group(std::exchange(groupHandler_, nullptr), berForm_, groupByteCount_);
    ElementReader elements(expected_, group, group.berForm, 0, true);
    // An empty group reads nothing. The count reaches 0 when the elements fill the group exactly,
    // or -1 when one runs past its end.
    while (group.remaining > 0)
        elements.readElement();
    if (group.remaining != 0)
        throw Difference("incorrect group byte count");
}

bool VerifyingKLVHandler::startElement(const KLVElementStart& start) {
    if (groupHandler_) {
        // A refusal here is an assertion, not a `Difference`, since the event itself does not suit
        // the group and the stream has not been consulted.
        util::check(sendStart(*groupHandler_, start), "valid group item");
        // An item with a four-byte length field and a value of 100 bytes adds 16 + 4 + 100 = 120.
        groupByteCount_ += keyAndLengthSize(start.kind, berForm_) + start.length;
    } else {
        verifyKey(start.key);
        if (start.kind != KLVElementKind::label)
            verifyLength(start.length);
    }
    return false;
}

void VerifyingKLVHandler::endElement(KLVElementKind kind, const KLVKey& key) {
    if (groupHandler_)
        sendEnd(*groupHandler_, kind, key);
}

void VerifyingKLVHandler::verifyKey(const KLVKey& key) {
    const KLVKey actual = readSMPTEKey(expected_);
    // In the messages, "expected" is what the event gave and "actual" is what the stream holds. A
    // key without the SMPTE prefix also ends up here, as an ordinary mismatch.
    if (actual != key)
        throw Difference("Unexpected KLV Key, expected " + toString(key) + ", actual " + toString(actual));
}

void VerifyingKLVHandler::verifyLength(std::uint64_t length) {
    // The reader starts from `berForm_`, so a length coded in another form is refused even when
    // its number is right.
    FormChangeRefuser refuser;
    ElementReader element(expected_, refuser, berForm_, 0, true);
    const std::uint64_t actual = element.readBER();
    if (actual != length)
        throw Difference("Unexpected KLV length, expected " + std::to_string(length) + ", actual " +
                         std::to_string(actual));
    // By now both lengths agree, so this leaves the stream at the next key.
    element.skip(length);
}

} // namespace vexa
