#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// The picture coding label of GW-Proxy: MPEG-4 Advanced Real Time Simple profile, level 4.
inline constexpr KLVKey gwProxyPictureEssenceCoding = "06.0e.2b.34.04.01.01.03.04.01.02.02.01.20.02.04"_ul;

/// The key of the dark property of a GW-Proxy picture descriptor that holds the MPEG-4 decoder-specific information.
inline constexpr KLVKey decoderSpecificInfoKey = "06.0e.2b.34.04.01.01.01.0e.06.06.02.02.01.00.00"_ul;

/// The stored width of a GW-Proxy picture.
inline constexpr std::uint32_t gwProxyStoredWidth = 352;

/// The stored height. Throws `util::assertion_failure` for an edit rate other than 23.98, 25 and 29.97.
VEXA_API std::uint32_t gwProxyStoredHeight(MXFRational editRate);

/// The line map at 25 and 29.97, and (0, 0) at any other rate.
VEXA_API VideoLineMap gwProxyVideoLineMap(MXFRational editRate);

/// The 18 bytes of decoder-specific information. Throws `util::assertion_failure` for a combination that has none.
VEXA_API std::vector<std::uint8_t> mpeg4StudioProfileHeader(MXFRational editRate, MXFRational aspectRatio);

} // namespace vexa
