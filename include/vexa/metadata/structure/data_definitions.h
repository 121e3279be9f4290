#pragma once

#include "vexa/util/klv_key.h"

namespace vexa {

/// @{
/// The data definitions (SMPTE RP 224) that tell what kind of track a component belongs to.
inline constexpr KLVKey timecodeDataDefinition = "06.0e.2b.34.04.01.01.01.01.03.02.01.01.00.00.00"_ul;
inline constexpr KLVKey pictureDataDefinition = "06.0e.2b.34.04.01.01.01.01.03.02.02.01.00.00.00"_ul;
inline constexpr KLVKey soundDataDefinition = "06.0e.2b.34.04.01.01.01.01.03.02.02.02.00.00.00"_ul;
inline constexpr KLVKey dataDataDefinition = "06.0e.2b.34.04.01.01.01.01.03.02.02.03.00.00.00"_ul;
inline constexpr KLVKey descriptiveDataDefinition = "06.0e.2b.34.04.01.01.01.01.03.02.01.10.00.00.00"_ul;
/// @}

} // namespace vexa
