#pragma once

#include "toolkit/reading/chains.h"
#include "validation/cross_validator.h"
#include "validation/index_validator.h"
#include "validation/metadata_validator.h"
#include "validation/structure_validator.h"
#include "validation/system_validator.h"

#include <optional>

namespace vexa {

/// The validators of one call of a reader. Each member returns where the events for a handler of the application should
/// go: to a validator in front of it, or to the handler itself when there is no mode or no error handler; null when the
/// handler is not set.
class Validation {
public:
    /// `slots` and `cross` must outlive it. `errors` may be null, and becomes the error handler of `cross`.
    Validation(const Slots& slots, VEXACrossValidator& cross, VEXAValidationMode::Enum mode, ErrorHandler* errors);
    Validation(const Validation&) = delete;
    Validation& operator=(const Validation&) = delete;

    MXFStructureHandler* structure();
    VEXAMetadataHandler* metadata(std::shared_ptr<VEXAOverridableLocator> locator);
    MXFIndexHandler* index();
    PackageReceivers packages(std::int64_t firstEditUnit);

private:
    bool isOn() const { return errors_ && mode_ != VEXAValidationMode::none; }

    const Slots& slots_;
    VEXACrossValidator& cross_;
    VEXAValidationMode::Enum mode_;
    ErrorHandler* errors_;
    std::optional<VEXAStructureValidator> structure_;
    std::optional<VEXAMetadataValidator> metadata_;
    std::optional<VEXAIndexValidator> index_;
    std::optional<VEXASystemValidator> system_;
};

} // namespace vexa
