#pragma once

#include "vexa/formats/essence_format.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/rational.h"

#include <cstdint>

namespace vexa {

/// The sound coding labels that the kit writes.
namespace soundCodings {

/// @name Sound codings
/// @{

/// Each names the form of the samples.
inline constexpr KLVKey pcm = "06.0e.2b.34.04.01.01.0a.04.02.02.01.01.00.00.00"_ul;
inline constexpr KLVKey aLaw = "06.0e.2b.34.04.01.01.03.04.02.02.02.03.01.01.00"_ul;
inline constexpr KLVKey float32 = "06.0e.2b.34.04.01.01.06.0e.06.04.02.02.01.01.01"_ul;
/// @}

} // namespace soundCodings

/// The given rate unless its numerator or denominator is 0, and then the usual rate of the format's sound. Throws
/// `util::assertion_failure` when there is no usual rate, as for AAC.
VEXA_API MXFRational defaultAudioSamplingRate(VEXAEssenceFormat::Enum format, MXFRational given);

/// A number of sound tracks as element keys hold it. Throws `util::assertion_failure` for more than 255.
VEXA_API std::uint8_t checkedSoundTrackCount(std::uint32_t count);

/// The number of tracks that a format divides channels into. Throws `util::assertion_failure` when it cannot.
VEXA_API std::uint8_t defaultSoundTrackCount(VEXAEssenceFormat::Enum format, std::uint32_t channelCount);

/// The bytes of one sample of all channels.
VEXA_API std::uint16_t soundBlockAlign(std::uint32_t quantizationBits, std::uint32_t channelCount);

/// The bytes of one second of sound. Throws `util::assertion_failure` for a zero denominator.
VEXA_API std::uint32_t averageBytesPerSecond(std::uint32_t quantizationBits, MXFRational samplingRate,
                                             std::uint16_t channelCount);

// The functions below take a sampling rate whose numerator or denominator is 0 as 48 kHz, and throw
// `util::assertion_failure` for an edit rate that is not positive.

/// The fewest samples in an edit unit: 1601 at 29.97 and 48 kHz.
VEXA_API std::int32_t soundSamplesPerEditUnitFloor(MXFRational editRate, MXFRational samplingRate);

/// The most samples in an edit unit: 1602 at 29.97 and 48 kHz.
VEXA_API std::int32_t soundSamplesPerEditUnitCeil(MXFRational editRate, MXFRational samplingRate);

/// The bytes of the fewest samples in an edit unit.
VEXA_API std::uint32_t soundBytesPerEditUnit(MXFRational editRate, std::uint32_t quantizationBits,
                                             std::uint16_t channelCount, MXFRational samplingRate);

/// The bytes of the largest D-10 sound element: a header and eight channels of four-byte samples (SMPTE ST 331).
VEXA_API std::uint32_t d10SoundElementSize(MXFRational editRate);

} // namespace vexa
