/*
 * Answers stream positions from a pinned value or else from the current locator, and keeps a stack
 * of locators for nested passes.
 */
#include "vexa/validation/overridable_locator.h"

#include "vexa/util/check.h"

namespace vexa {

const std::streampos& VEXAOverridableLocator::streampos() const {
    // Without a pin, a current locator must have been set.
    return pinned_ ? *pinned_ : util::present(current_, "has locator").streampos();
}

void VEXAOverridableLocator::startStream() {
    openPasses_.push_back(current_);
}

void VEXAOverridableLocator::endStream() {
    if (!openPasses_.empty())
        openPasses_.pop_back();
    // Ending an inner pass brings back the locator of the outer one; after the last there is none.
    current_ = openPasses_.empty() ? nullptr : openPasses_.back();
}

VEXAOverridableLocator::ErrorHandler::ErrorHandler(std::shared_ptr<vexa::ErrorHandler> handler,
                                                   std::shared_ptr<VEXAOverridableLocator> locator)
    : handler_(std::move(handler)), locator_(std::move(locator)) {}

void VEXAOverridableLocator::ErrorHandler::setLocator(const Locator& locator) {
    locator_->setLocator(locator);
    // The handler gets the overridable locator, so it sees pinned positions.
    handler_->setLocator(*locator_);
}

void VEXAOverridableLocator::ErrorHandler::startStream() {
    handler_->startStream();
    locator_->startStream();
}

void VEXAOverridableLocator::ErrorHandler::endStream() {
    // The handler goes first, while the locator of the ending pass is still current.
    handler_->endStream();
    locator_->endStream();
}

} // namespace vexa
