#pragma once

#include "vexa/formats/picture/geometry.h"

#include <string>
#include <string_view>

// What the names of AVC and HEVC share, as in "AVC100CBG_Proxy_1920_1080_H422IP@L41".
namespace vexa {

/// The end of a name.
struct ProfileText {
    std::string_view profile; ///< "H422".
    bool intra;               ///< Whether "I" follows it.
    std::string_view rest;    ///< What follows "P@L".
};

/// Throws `util::assertion_failure` with `expectation` for a name without "@" after its last "_", or ending in "@".
ProfileText splitProfile(std::string_view name, const char* expectation);

/// The level_idc of "41" or "5", for a codec that counts `step` for each tenth of a level.
std::uint8_t textToLevel(std::string_view text, unsigned step, const char* expectation);

/// The end of a name from the raster on, without a tier.
std::string joinProfile(const std::string& profile, bool intra, unsigned level, unsigned step);

/// Whether the name holds "_Proxy".
bool namesProxy(std::string_view name);

/// Reads the width and then the height in a name into `size`; a height that is not a number leaves the width read.
void readRaster(std::string_view name, const char* expectation, PictureSize& size);

} // namespace vexa
