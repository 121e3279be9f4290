#pragma once

#include "validation/cross_validator.h"
#include "validation/metadata/xml_metadata_state.h"
#include "vexa/metadata/metadata_handler.h"
#include "vexa/validation/overridable_locator.h"

namespace vexa {

/// Judges each model and XML document of the header metadata against the kit's profiles, then passes it on.
class VEXAMetadataValidator final : public VEXAMetadataFilter {
public:
    /// Neither `next` nor `cross` is owned.
    VEXAMetadataValidator(VEXAMetadataHandler& next, VEXACrossValidator& cross, VEXAValidationMode::Enum mode)
        : VEXAMetadataFilter(next), cross_(cross), mode_(mode) {}

    /// The receiver of findings, which is not owned and may be null.
    void setErrorHandler(ErrorHandler* errors) { errors_ = errors; }

    /// The locator that is pinned to the end of a set while a finding about that set is reported.
    void setOverridableLocator(std::shared_ptr<VEXAOverridableLocator> locator) { locator_ = std::move(locator); }

    void startMetadata() override;

    /// Throws `util::assertion_failure` for a picture profile that has no coding label, and for a picture descriptor
    /// without a sampled or display size that its raster rule needs.
    void model(const MetadataModel& objects) override;

    void xmlMetadata(const char* data, std::size_t size) override;

private:
    VEXACrossValidator& cross_;
    VEXAValidationMode::Enum mode_;
    ErrorHandler* errors_ = nullptr;
    std::shared_ptr<VEXAOverridableLocator> locator_;
    XMLMetadataState xmlMetadataState_ = XMLMetadataState::none;
};

} // namespace vexa
