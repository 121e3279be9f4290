#pragma once

#include "vexa/util/export.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// @name Edit rates
/// @{

/// Named by their pictures a second.
inline constexpr MXFRational rate23_98{24000, 1001};
inline constexpr MXFRational rate24{24, 1};
inline constexpr MXFRational rate25{25, 1};
inline constexpr MXFRational rate29_97{30000, 1001};
inline constexpr MXFRational rate30{30, 1};
inline constexpr MXFRational rate47_95{48000, 1001};
inline constexpr MXFRational rate48{48, 1};
inline constexpr MXFRational rate50{50, 1};
inline constexpr MXFRational rate59_94{60000, 1001};
inline constexpr MXFRational rate60{60, 1};
/// @}

/// 24, 25, 30, 50 or 60 for the eight standard rates, which are those above but 47.95 and 48; 0 for any other.
VEXA_API std::uint32_t nominalFrameRate(MXFRational editRate);

/// Throws `util::assertion_failure` unless the edit rate is positive, and so can be divided by.
VEXA_API void checkPositiveEditRate(MXFRational editRate);

/// The bytes that one edit unit takes at a bit rate, with the edit rate rounded up to a whole number.
/// Throws `util::assertion_failure` for a bit rate of 0 and for an edit rate that is not positive.
VEXA_API std::uint32_t editUnitByteCountForBitRate(MXFRational editRate, std::uint32_t bitRate);

/// The bytes reserved for one index table segment of MPEG HD essence. Throws `util::assertion_failure` for an edit rate
/// other than the eight standard ones.
VEXA_API std::uint32_t indexSegmentByteCountForEditRate(MXFRational editRate);

/// The content package rate byte of SMPTE ST 326 for the rates above, 100, 119.88 and 120; 0 for any other.
VEXA_API std::uint8_t contentPackageRateCode(const MXFRational& editRate);

} // namespace vexa
