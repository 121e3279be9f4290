#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/smpte12m_timecode.h"

namespace vexa::mp4 {

/// The bytes of an LTC item that have a meaning.
inline constexpr std::size_t ltcSize = 16;

/// The timecode in the LTC item of a realtime-metadata sample. Throws `util::assertion_failure` or
/// `boost::numeric::positive_overflow` for values that a timecode cannot hold.
SMPTE12MTimecode timecodeFromLTC(std::span<const std::uint8_t, ltcSize> item);

} // namespace vexa::mp4
