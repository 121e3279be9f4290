/*
 * Passes a locator on to the next handler, which must have been set by then, because `handler()`
 * insists on its presence.
 */
#include "vexa/klv/filter.h"

#include "vexa/util/check.h"

namespace vexa {

void DullKLVFilter::setHandler(KLVHandler* next) {
    next_ = next;
}

KLVHandler& DullKLVFilter::handler() {
    return util::present(next_, "handler is present");
}

void DullKLVFilter::setLocator(const Locator& locator) {
    handler().setLocator(locator);
}

void KLVForwarder::setLocator(const Locator& locator) {
    target().setLocator(locator);
}

} // namespace vexa
