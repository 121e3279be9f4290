#pragma once

#include "vexa/util/klv_key.h"

/// \file
/// The labels by which a `Preface` declares the descriptive-metadata schemes that a file uses.

namespace vexa {

/// Text-based metadata (SMPTE RP 2057).
inline constexpr KLVKey textBasedDMScheme = "06.0e.2b.34.04.01.01.0c.0d.01.04.01.04.01.01.00"_ul;

/// The core metadata of AMWA AS-11.
inline constexpr KLVKey as11CoreDMScheme = "06.0e.2b.34.04.01.01.01.0d.01.07.01.0b.01.00.00"_ul;

/// The segmentation metadata of AMWA AS-11.
inline constexpr KLVKey as11SegmentationDMScheme = "06.0e.2b.34.04.01.01.01.0d.01.07.01.0b.02.00.00"_ul;

/// The programme metadata of the UK DPP.
inline constexpr KLVKey ukDPPDMScheme = "06.0e.2b.34.04.01.01.01.0d.0c.01.01.01.00.00.00"_ul;

} // namespace vexa
