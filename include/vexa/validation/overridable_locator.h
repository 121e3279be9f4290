#pragma once

#include "vexa/util/error_handler.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexa {

/// Follows the locator of the current reading pass, unless it is pinned. A validator judges a model long after its
/// sets were read, and pins the position of the set that a finding is about.
class VEXA_API VEXAOverridableLocator : public Locator {
public:
    class ErrorHandler;

    /// Follows `locator`, which is not owned.
    void setLocator(const Locator& locator) { current_ = &locator; }

    /// Answers `position` until `restoreLocator`.
    void overrideLocator(const std::streampos& position) { pinned_ = position; }

    /// Follows the current locator again.
    void restoreLocator() { pinned_.reset(); }

    /// Throws `util::assertion_failure` when there is neither a pin nor a locator.
    const std::streampos& streampos() const override;

private:
    void startStream();
    void endStream();

    const Locator* current_ = nullptr;
    std::vector<const Locator*> openPasses_;
    std::optional<std::streampos> pinned_;
};

/// Stands in front of an application's error handler and gives it the overridable locator in place of each pass's own.
class VEXA_API VEXAOverridableLocator::ErrorHandler : public vexa::ErrorHandler {
public:
    /// Shares both; neither may be empty.
    ErrorHandler(std::shared_ptr<vexa::ErrorHandler> handler, std::shared_ptr<VEXAOverridableLocator> locator);

    void setLocator(const Locator& locator) override;
    void startStream() override;
    void endStream() override;
    void warning(const util::uuid& id, const std::string& text) override { handler_->warning(id, text); }
    void error(const util::uuid& id, const std::string& text) override { handler_->error(id, text); }
    void fatalError(const util::uuid& id, const std::string& text) override { handler_->fatalError(id, text); }

private:
    std::shared_ptr<vexa::ErrorHandler> handler_;
    std::shared_ptr<VEXAOverridableLocator> locator_;
};

} // namespace vexa
