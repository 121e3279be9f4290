#pragma once

#include "vexa/formats/picture/geometry.h"
#include "vexa/util/klv_key.h"

#include <cstdint>

namespace vexa {

/// One kind of DV of SMPTE ST 383.
struct DVType {
    std::uint8_t mapping;  ///< Byte 14 of the essence container label
    std::uint32_t lines;   ///< 525, 625, or 0 for high definition and for undefined types
    std::uint32_t bitRate; ///< 0 for undefined types
    Subsampling subsampling;
    KLVKey coding;
};

inline constexpr DVType dvTypes[] = {
    {0x01, 525, 25'000'000, subsampling411, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.01.01.00"_ul},
    {0x02, 625, 25'000'000, subsampling420, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.01.02.00"_ul},
    {0x03, 525, 25'000'000, subsampling411, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.01.03.00"_ul},
    {0x04, 625, 25'000'000, subsampling420, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.01.04.00"_ul},
    {0x3F, 0, 0, {0, 0}, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.01.00.00"_ul},
    {0x40, 525, 25'000'000, subsampling411, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.01.00"_ul},
    {0x41, 625, 25'000'000, subsampling411, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.02.00"_ul},
    {0x50, 525, 50'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.03.00"_ul},
    {0x51, 625, 50'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.04.00"_ul},
    {0x60, 0, 100'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.05.00"_ul},
    {0x61, 0, 100'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.06.00"_ul},
    {0x62, 0, 100'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.07.00"_ul},
    {0x63, 0, 100'000'000, subsampling422, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.08.00"_ul},
    {0x7F, 0, 0, {0, 0}, "06.0e.2b.34.04.01.01.01.04.01.02.02.02.02.00.00"_ul},
};

/// The type that an essence container label names. Fails for a label that is not DV.
const DVType& dvTypeOf(const KLVKey& essenceContainer);

} // namespace vexa
