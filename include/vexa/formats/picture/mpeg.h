#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The values of profile_and_level_indication that have a picture coding label.
struct MPEGProfileAndLevel {
    /// The values.
    enum Enum : std::uint16_t {
        mainAtHigh = 0x44,
        mainAtHigh1440 = 0x46,
        mainAtMain = 0x48,
        profile422AtHigh = 0x82,
        profile422AtMain = 0x85,
        studioLevel1 = 0xE1, ///< The MPEG-4 simple studio profile, from here on
        studioLevel2 = 0xE2,
        studioLevel3 = 0xE3,
        studioLevel4 = 0xE4,
        studioLevel5 = 0xEB,
        studioLevel6 = 0xEC,
    };
};

/// The picture coding label of MPEG-2 long GOP or of the MPEG-4 studio profile. Throws `util::assertion_failure` for a
/// profile and level that has none.
VEXA_API const KLVKey& mpegPictureEssenceCoding(bool isMPEG4StudioProfile, std::uint16_t profileAndLevel,
                                                bool halfHeight);

/// True for the picture coding labels of the six levels of the MPEG-4 studio profile.
VEXA_API bool isMPEG4StudioProfileCoding(const KLVKey& label);

/// The lowest level of the studio profile, from level 2 up, that holds these pictures; 0 when none does.
VEXA_API std::uint8_t mpeg4StudioProfileAndLevel(const PictureSize& pictureSize, bool progressive,
                                                 const Subsampling& subsampling, std::uint32_t componentDepth,
                                                 MXFRational editRate, std::uint32_t bitRate);

/// The subsampling that an MPEG, AVC or HEVC profile implies. Throws `util::assertion_failure` when it implies none.
VEXA_API Subsampling subsamplingForProfile(bool isMPEG4StudioProfile, std::uint16_t profileAndLevel,
                                           std::uint16_t profileConstraint, bool fourFourFour, bool isAVC, bool isHEVC);

/// The component depth of MPEG, AVC or HEVC pictures that state none.
VEXA_API std::uint32_t defaultComponentDepth(bool isMPEG4StudioProfile, bool isXYZ, bool isAVC);

/// True for the height of a 1080-line picture at half its vertical resolution.
VEXA_API bool isHalfHeightPicture(std::uint32_t storedHeight, bool progressive);

/// The picture size of an MPEG HD profile and level. Throws `util::assertion_failure` for any other.
VEXA_API PictureSize mpegHDStoredSize(std::uint16_t profileAndLevel, bool progressive, bool halfHeight);

/// The height of a known raster in whole macroblocks. Throws `util::assertion_failure` for any other height.
VEXA_API std::uint32_t mpegHDStoredHeight(std::uint32_t displayHeight);

} // namespace vexa
