/*
 * Pads a stretch of a KLV stream with a fill item, up to a multiple of an alignment or to an exact
 * length. The stretch runs from `startFilledItem` to `endFilledItem` and is measured as the
 * difference of two locator positions, so a locator must be set first. The last announced BER form
 * gives the size of the fill item's length field. `KLVStreamPadder` treats the whole stream as one
 * such stretch.
 */
#include "vexa/klv/filler.h"

#include "vexa/klv/coding.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/input_stream.h"
#include "vexa/util/text.h"

namespace vexa {

void KLVFiller::setLocator(const Locator& locator) {
    locator_ = &locator;
}

void KLVFiller::endStream(bool stopped) {
    locator_ = nullptr;
    handler().endStream(stopped);
}

void KLVFiller::berLengthForm(std::uint8_t form) {
    handler().berLengthForm(form);
    berForm_ = form;
}

const Locator& KLVFiller::locator() {
    return util::present(locator_, "locator is present");
}

void KLVFiller::setPadding(std::int32_t mode, std::uint64_t alignment, std::uint64_t paddedLength) {
    util::check(mode != PaddingMode::exactLength || alignment == 0 || paddedLength % alignment == 0,
                "padded length is multiple of alignment");
    mode_ = mode;
    alignment_ = alignment;
    paddedLength_ = paddedLength;
}

std::int32_t KLVFiller::mode() const {
    return mode_;
}

std::uint64_t KLVFiller::alignment() const {
    return alignment_;
}

std::uint64_t KLVFiller::paddedLength() const {
    return paddedLength_;
}

void KLVFiller::startFilledItem() {
    util::check(!inFilledItem_, "not in filled item");
    regionStart_ = locator().streampos();
    inFilledItem_ = true;
}

void KLVFiller::endFilledItem() {
    util::check(inFilledItem_, "in filled item");
    const std::uint64_t size = toOffset(locator().streampos()) - toOffset(regionStart_);
    if (mode_ == PaddingMode::exactLength)
        padToLength(size);
    else
        padToAlignment(size);
    inFilledItem_ = false;
}

void KLVFiller::padToAlignment(std::uint64_t size) {
    if (alignment_ == 0 || size % alignment_ == 0)
        return;
    // The fill item's own key and length field count too. With alignment 512, size 1020 and a
    // four-byte length field, 508 + 16 + 4 = 528 wraps to 16, so 496 value bytes bring the total
    // to 1536.
    const std::uint64_t overhang = (size % alignment_ + klvKeySize + berLengthFieldSize(berForm_)) % alignment_;
    writeFillItem(handler(), overhang == 0 ? 0 : alignment_ - overhang, berForm_);
}

void KLVFiller::padToLength(std::uint64_t size) {
    if (size == paddedLength_)
        return;
    // Even an empty fill item takes a key and a length field, so a smaller gap cannot be filled.
    const std::uint64_t needed = size + klvKeySize + berLengthFieldSize(berForm_);
    if (paddedLength_ < needed)
        util::fail("achievable KLV padded length, expected maximum size 0x" + util::toHex(paddedLength_) +
                   ", actual size 0x" + util::toHex(needed));
    writeFillItem(handler(), paddedLength_ - needed, berForm_);
}

void KLVStreamPadder::startStream(bool accurateLengths) {
    KLVFiller::startStream(accurateLengths);
    startFilledItem();
}

void KLVStreamPadder::endStream(bool stopped) {
    // Measuring needs the locator, which the base `endStream` clears.
    endFilledItem();
    KLVFiller::endStream(stopped);
}

} // namespace vexa
