#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/formats/picture/geometry.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>
#include <memory>

namespace vexa {

class VEXAMasterMetadata;

/// True for intra-only AVC in one of the rasters of AVC-Intra (SMPTE RP 2027), whatever its bit rate.
VEXA_API bool isAVCIntraRaster(EssenceFamily family, bool progressive, const PictureSize& displaySize,
                               std::uint16_t maxGOP);

/// isAVCIntraRaster for the values of master metadata. Throws `util::assertion_failure` for an empty pointer.
VEXA_API bool isAVCIntraEssence(const std::shared_ptr<VEXAMasterMetadata>& metadata);

/// The bytes of one frame of class 50, 100 or 200, with 720 or 1080 lines, at 24, 25, 30, 50 or 60 frames a second;
/// 0 for anything else.
VEXA_API std::uint32_t avcIntraFrameSize(std::uint8_t intraClass, std::uint64_t lines, std::int64_t roundedRate);

/// The class, 50, 100 or 200, whose frame size these pictures have exactly; 0 for none.
VEXA_API std::uint8_t avcIntraClass(MXFRational editRate, std::uint32_t bitRate, const PictureSize& pictureSize,
                                    bool progressive);

/// The class, 50, 100 or 200, that a picture coding label belongs to, whatever its last byte; 0 for none.
VEXA_API std::uint8_t avcIntraClassOfCoding(const KLVKey& codingLabel);

/// The picture coding label of a class for this height, scan and rate, or null when there is none.
VEXA_API const KLVKey* findAVCIntraCoding(std::uint8_t intraClass, std::uint32_t height, bool progressive,
                                          MXFRational editRate);

/// The level_idc that a class prescribes for this height, scan and rate; 0 when it prescribes none.
VEXA_API std::uint8_t avcIntraLevel(std::uint8_t intraClass, std::uint32_t height, bool progressive,
                                    MXFRational editRate);

/// The bits per second of the label of an AVC-Intra class; 0 for any other label and for a zero denominator.
VEXA_API std::uint32_t avcIntraBitRate(const KLVKey& codingLabel, MXFRational editRate);

} // namespace vexa
