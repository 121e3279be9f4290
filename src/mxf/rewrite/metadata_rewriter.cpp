/*
 * Replaces the header metadata of a chosen partition with a KLV stream. Events pass through the
 * filter, which leaves out a trailing fill item, and come back to the rewriter, which forwards
 * them to the buffer of a SectionRewrite. That buffer does its own padding to the reserved size
 * when the stream ends.
 */
#include "mxf/rewrite/metadata_rewriter.h"

#include "vexa/mxf/header/primer.h"
#include "vexa/util/check.h"

#include <utility>

namespace vexa {
namespace {

constexpr Section metadataSection{
    &PartitionPositions::metadata, &MXFPartitionPack::headerByteCount, primerPackKey, "has space for metadata",
    "is start of metadata",        "correct headerByteCount"};

} // namespace

void TrailingFillItemFilter::startStream(bool accurateLengths) {
    // Forgets a fill item that the previous stream ended with.
    heldLength_ = 0;
    handler().startStream(accurateLengths);
}

bool TrailingFillItemFilter::startVariableLengthItem(std::uint64_t length) {
    releaseFillItem();
    return handler().startVariableLengthItem(length);
}

bool TrailingFillItemFilter::startElement(const KLVElementStart& start) {
    if (start.kind != KLVElementKind::individualItem) {
        releaseFillItem();
    } else if (isFillItemKey(start.key)) {
        // Only key and length are kept, and neither the start nor the value is passed on.
        heldKey_ = start.key;
        heldLength_ = start.length;
        return false;
    }
    return sendStart(handler(), start);
}

void TrailingFillItemFilter::endElement(KLVElementKind kind, const KLVKey& key) {
    // The start of a fill item was not forwarded, so its end must not be either.
    if (kind != KLVElementKind::individualItem || !isFillItemKey(key))
        sendEnd(handler(), kind, key);
}

void TrailingFillItemFilter::releaseFillItem() {
    // The held item is sent with a value of zeros, whatever it contained, and the length is
    // cleared so that it goes out once.
    if (heldLength_ != 0)
        writeZeroItem(handler(), heldKey_, std::exchange(heldLength_, 0));
}

void MXFMetadataRewriter::choose(std::uint32_t partition, bool direct) {
    choice_ = chooseSection(file_, metadataSection, partition, direct);
}

void MXFMetadataRewriter::startStream(bool accurateLengths) {
    // Dropped first, so that if the new rewrite cannot be made, target() refuses further events
    // instead of feeding an old buffer.
    rewrite_.reset();
    auto rewrite = std::make_unique<SectionRewrite>(file_, metadataSection, choice_);
    rewrite->input().startStream(accurateLengths);
    if (berForm_ != berNoForm)
        rewrite->input().berLengthForm(berForm_);
    rewrite_ = std::move(rewrite);
}

void MXFMetadataRewriter::endStream(bool stopped) {
    const auto rewrite = std::move(rewrite_);
    util::present(rewrite, "in filled item").finish([&] { rewrite->input().endStream(stopped); });
}

void MXFMetadataRewriter::berLengthForm(std::uint8_t form) {
    // Before a stream starts the form is just stored, and startStream applies it to the new
    // buffer.
    if (rewrite_)
        rewrite_->input().berLengthForm(form);
    berForm_ = form;
}

KLVHandler& MXFMetadataRewriter::target() {
    return util::present(rewrite_, "has started").input();
}

} // namespace vexa
