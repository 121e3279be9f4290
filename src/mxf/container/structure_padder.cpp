#include "vexa/mxf/container/structure_padder.h"

#include "vexa/util/check.h"

namespace vexa {

MXFGCStructurePadder::MXFGCStructurePadder(KLVHandler& output, const Locator& locator)
    : filler_(&output), locator_(locator) {}

void MXFGCStructurePadder::startStream(std::uint64_t kagSize) {
    kagSize_ = kagSize;
    filler_.setLocator(locator_);
    filler_.startStream(true);
    filler_.berLengthForm(berFourByteForm);
}

void MXFGCStructurePadder::endStream() {
    filler_.endStream(false);
}

void MXFGCStructurePadder::startFixedSizeElement(std::uint64_t size) {
    filler_.setPadding(PaddingMode::exactLength, kagSize_, size);
    filler_.startFilledItem();
}

void MXFGCStructurePadder::endFixedSizeElement() {
    filler_.endFilledItem();
}

void MXFGCStructurePadder::startVariableSizeElement(std::uint64_t alignment) {
    util::check(kagSize_ == 0 || alignment % kagSize_ == 0, "alignment is multiple of KAG size");
    filler_.setPadding(PaddingMode::aligned, alignment != 0 ? alignment : kagSize_, 0);
    filler_.startFilledItem();
}

void MXFGCStructurePadder::endVariableSizeElement() {
    filler_.endFilledItem();
}

} // namespace vexa
