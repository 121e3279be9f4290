#pragma once

#include <cstdint>

namespace vexa {

/// The profile against which a reader judges a file. Findings need an error handler.
struct VEXAValidationMode {
    /// Any other value validates as `basic` does, but does not allow mixed essence.
    enum Enum : std::uint32_t {
        none = 0,     ///< No profile checks; damaged structure is still reported.
        detailed = 1, ///< Every format of the kit, down to track IDs, descriptor values and rasters.
        as11DPP = 2,  ///< AS-11 UK DPP: D-10 or AVC with the core, segmentation and UK DPP schemes.
        as11XML = 3,  ///< AS-11 with XML metadata: AVC with the segmentation and text-based schemes.
        basic = 4     ///< Every format of the kit, without the detailed checks.
    };
};

/// Whether a stream without system items may hold several kinds of essence without a report.
constexpr bool allowsMixedEssence(VEXAValidationMode::Enum mode) {
    return mode == VEXAValidationMode::as11DPP || mode == VEXAValidationMode::as11XML ||
           mode == VEXAValidationMode::basic;
}

} // namespace vexa
