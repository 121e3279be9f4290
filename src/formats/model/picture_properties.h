#pragma once

#include "formats/model/model_context.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"

#include <cstdint>
#include <utility>

namespace vexa {

/// What every picture descriptor but that of GW-Proxy says about its pictures.
struct PictureValues {
    MXFRational sampleRate;
    KLVKey essenceContainer;
    bool progressive;
    PictureSize stored;
    PictureSize sampled;
    PictureSize display;
    std::pair<std::int32_t, std::int32_t> displayOffset;
    MXFRational aspectRatio;
    VideoLineMap lineMap;
    KLVKey coding;
};

/// The values that come straight from master metadata, for pictures that are sampled as they are displayed. The
/// stored size and the coding are left to the caller.
PictureValues statedPictureValues(const ModelContext& context, const PictureSize& display,
                                  MXFRational defaultAspectRatio, const VideoLineMap& defaultLineMap);

/// The offset that centres one rectangle in another; negative where the inner one is larger.
std::pair<std::int32_t, std::int32_t> centredOffset(const PictureSize& outer, const PictureSize& inner);

void setPictureValues(PictureDescriptor& descriptor, const PictureValues& values);

/// Sets the active area, centred in the display area, when master metadata states one.
void setActiveArea(PictureDescriptor& descriptor, const ModelContext& context, const PictureSize& display);

/// Sets the properties of a video signal, as opposed to raw camera data.
void setVideoSignal(PictureDescriptor& descriptor, bool progressive, std::uint8_t standard, const KLVKey& captureGamma);

/// As `setVideoSignal`, with the colour labels of master metadata.
void setStatedVideoSignal(PictureDescriptor& descriptor, const ModelContext& context, std::uint8_t standard,
                          bool isXYZ);

/// Sets the number of stored edit units, those before the origin and after the end included.
void setContainerDuration(PictureDescriptor& descriptor, const ModelContext& context);

/// Sets depth, subsampling and siting, and the reference levels unless the depth is 0.
void setComponents(CDCIPictureDescriptor& descriptor, std::uint32_t depth, const Subsampling& subsampling,
                   std::uint8_t siting);

/// As `setComponents`, for compressed pictures, which also state that their samples are neither swapped nor padded.
void setCompressedComponents(CDCIPictureDescriptor& descriptor, std::uint32_t depth, const Subsampling& subsampling,
                             std::uint8_t siting);

/// Sets the pixel layout and the reference levels.
void setComponents(RGBAPictureDescriptor& descriptor, std::uint32_t depth, bool isXYZ);

} // namespace vexa
