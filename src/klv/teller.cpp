/*
 * Gives the next handler a locator before the stream starts and refreshes it from the input's
 * position in `beforeEvent`.
 */
#include "vexa/klv/teller.h"

namespace vexa {

void KLVTeller::startStream(bool accurateLengths) {
    handler().setLocator(locator_);
    ActionKLVFilter::startStream(accurateLengths);
}

const Locator& KLVTeller::locator() {
    return locator_;
}

void KLVTeller::beforeEvent() {
    locator_.update(input_);
}

} // namespace vexa
