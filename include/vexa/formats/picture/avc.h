#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/klv_key_pattern.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The values of profile_idc (ITU-T H.264, Annex A) that have picture coding labels.
struct AVCProfile {
    /// The values.
    enum Enum : std::uint8_t {
        cavlc444Intra = 44,
        baseline = 66,
        main = 77,
        extended = 88,
        high = 100,
        high10 = 110,
        high422 = 122,
        high444 = 244,
    };
};

/// constraint_set3_flag, which turns the High 10, High 4:2:2 and High 4:4:4 profiles into their intra profiles.
inline constexpr std::uint8_t avcIntraConstraint = 0x10;

/// Matches the picture coding labels of the intra profiles, with or without an AVC-Intra class.
inline constexpr KLVKeyPattern avcIntraCodingPattern{"06.0e.2b.34.04.01.01.0a.04.01.02.02.01.32.00.00"_ul};

/// The picture coding label of a profile, or of the AVC-Intra class that the pictures belong to. Throws
/// `util::assertion_failure` for a profile that has none.
VEXA_API const KLVKey& avcPictureEssenceCoding(std::uint8_t profileIdc, std::uint8_t constraintFlags,
                                               const PictureSize& pictureSize, bool progressive, MXFRational editRate,
                                               std::uint32_t bitRate);

/// The level_idc that the label's AVC-Intra class prescribes, or else the lowest that holds the pictures; 0 for none.
VEXA_API std::uint8_t avcLevel(std::uint8_t profileIdc, const PictureSize& pictureSize, bool progressive,
                               MXFRational editRate, std::uint32_t bitRate, const KLVKey& codingLabel);

/// The richest subsampling of a profile. Throws `util::assertion_failure` for a profile that has no label.
VEXA_API Subsampling avcSubsampling(std::uint8_t profileIdc);

/// The profile and constraint flags that a picture coding label names, and the bit rate when the label fixes one.
/// Throws `util::assertion_failure` for a label that is not AVC.
VEXA_API void avcCodingProfile(const KLVKey& coding, MXFRational editRate, std::uint8_t& profile,
                               std::uint16_t& constraint, std::uint32_t& bitRate);

/// As avcCodingProfile, with the level of these pictures in the low byte of profileAndLevel.
VEXA_API void avcProfileAndLevelFromCoding(const KLVKey& coding, const PictureSize& displaySize, bool progressive,
                                           MXFRational editRate, std::uint32_t& bitRate, std::uint16_t& profileAndLevel,
                                           std::uint16_t& constraint);

} // namespace vexa
