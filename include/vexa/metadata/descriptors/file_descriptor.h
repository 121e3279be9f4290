#pragma once

#include "vexa/metadata/descriptors/generic_descriptor.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"
#include "vexa/util/uid.h"

namespace vexa {

/// Base of the descriptors of essence that is stored in a file (SMPTE ST 377-1).
class VEXA_API FileDescriptor : public GenericDescriptor {
public:
    VEXA_SET(FileDescriptor)

    /// The ID of the package's track whose essence is described.
    VEXA_OPTIONAL(std::uint32_t, LinkedTrackID, linkedTrackID)

    /// Indivisible units of essence (pictures or audio samples) per second.
    VEXA_REQUIRED(MXFRational, SampleRate, sampleRate)

    /// The length of the essence container, counted in units of the sample rate.
    VEXA_OPTIONAL(std::int64_t, ContainerDuration, containerDuration)

    /// The label of the essence container mapping.
    VEXA_REQUIRED(KLVKey, EssenceContainer, essenceContainer)

    /// Identifies a codec that can decode the essence.
    VEXA_OPTIONAL(MXFUID, Codec, codec)

protected:
    FileDescriptor() = default;
};

} // namespace vexa
