#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

namespace vexa {

/// The essence container labels that the kit writes. D-10, DV and uncompressed pictures have one per raster and rate.
namespace essenceContainers {

/// @name Container labels
/// @{

/// Each names the essence that its container holds.
inline constexpr KLVKey mpegVideo = "06.0e.2b.34.04.01.01.02.0d.01.03.01.02.04.60.01"_ul;
inline constexpr KLVKey gwProxy = "06.0e.2b.34.04.01.01.02.0d.01.03.01.02.04.61.07"_ul;
inline constexpr KLVKey ulvoRaw = "06.0e.2b.34.04.01.01.06.0e.06.0d.03.02.01.01.00"_ul;
inline constexpr KLVKey avcByteStream = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.10.60.01"_ul;
inline constexpr KLVKey vc3 = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.11.01.00"_ul;
inline constexpr KLVKey proRes = "06.0e.2b.34.04.01.01.0d.0d.01.03.01.02.1c.01.00"_ul;
inline constexpr KLVKey rvel = "06.0e.2b.34.04.01.01.06.0e.06.0d.03.02.02.01.00"_ul;
inline constexpr KLVKey hevcByteStream = "06.0e.2b.34.04.01.01.0d.0d.01.03.01.02.20.60.01"_ul;

inline constexpr KLVKey aes3 = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.06.03.00"_ul;
inline constexpr KLVKey wave = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.06.01.00"_ul;
inline constexpr KLVKey aac = "06.0e.2b.34.04.01.01.0a.0d.01.03.01.02.17.01.00"_ul;
inline constexpr KLVKey float32 = "06.0e.2b.34.04.01.01.06.0e.06.0d.03.02.41.01.00"_ul;
inline constexpr KLVKey aLaw = "06.0e.2b.34.04.01.01.03.0d.01.03.01.02.0a.03.00"_ul;

inline constexpr KLVKey ancData = "06.0e.2b.34.04.01.01.09.0d.01.03.01.02.0e.00.00"_ul;
inline constexpr KLVKey multipleWrappings = "06.0e.2b.34.04.01.01.03.0d.01.03.01.02.7f.01.00"_ul;
/// @}

} // namespace essenceContainers

/// True for the labels of the six D-10 templates (SMPTE ST 386), in any non-zero register version.
VEXA_API bool isD10EssenceContainer(const KLVKey& label);

/// True for a 625-line D-10 label. Throws `util::assertion_failure` for a label that is not D-10.
VEXA_API bool isD10EssenceContainer25Hz(const KLVKey& label);

/// True for the labels of the DV mapping (SMPTE ST 383), in any non-zero register version.
VEXA_API bool isDVEssenceContainer(const KLVKey& label);

/// True for a 625-line DV label. Throws `util::assertion_failure` for a label that is not DV.
VEXA_API bool isDVEssenceContainer25Hz(const KLVKey& label);

/// True for a 525-line DV label. Throws `util::assertion_failure` for a label that is not DV.
VEXA_API bool isDV525LineEssenceContainer(const KLVKey& label);

/// True for a frame-wrapped MPEG video elementary stream.
VEXA_API bool isMPEGVideoEssenceContainer(const KLVKey& label);

/// True for GW-Proxy pictures.
VEXA_API bool isGWProxyEssenceContainer(const KLVKey& label);

/// True for frame-wrapped AVC, as a NAL unit stream or as a byte stream.
VEXA_API bool isAVCEssenceContainer(const KLVKey& label);

/// True for frame-wrapped HEVC, as a NAL unit stream or as a byte stream.
VEXA_API bool isHEVCEssenceContainer(const KLVKey& label);

/// True for frame-wrapped VC-3.
VEXA_API bool isVC3EssenceContainer(const KLVKey& label);

/// True for frame-wrapped ProRes.
VEXA_API bool isProResEssenceContainer(const KLVKey& label);

/// True for Ulvo raw pictures.
VEXA_API bool isUlvoRawEssenceContainer(const KLVKey& label);

/// True for R-VEL pictures in any wrapping.
VEXA_API bool isRVELEssenceContainer(const KLVKey& label);

/// True for uncompressed pictures of any raster and wrapping.
VEXA_API bool isUncompressedEssenceContainer(const KLVKey& label);

/// True for uncompressed standard-definition pictures of a 625-line system.
VEXA_API bool isUncompressed25HzEssenceContainer(const KLVKey& label);

/// True for frame-wrapped AES3 sound.
VEXA_API bool isAES3EssenceContainer(const KLVKey& label);

/// True for frame-wrapped Broadcast Wave sound.
VEXA_API bool isWaveAudioEssenceContainer(const KLVKey& label);

/// True for 32-bit floating-point sound.
VEXA_API bool isFP32AudioEssenceContainer(const KLVKey& label);

/// True for frame-wrapped AAC in any of its three transport syntaxes.
VEXA_API bool isAACEssenceContainer(const KLVKey& label);

/// True for ANC data (SMPTE ST 436).
VEXA_API bool isANCDataEssenceContainer(const KLVKey& label);

} // namespace vexa
