#pragma once

#include "vexa/util/rational.h"
#include "vexa/util/smpte12m_timecode.h"
#include "vexa/util/umid.h"

#include <string>
#include <string_view>

// The values that a document holds in hexadecimal: UMIDs and time addresses.
namespace vexa {

/// The 64 digits of a basic UMID.
std::string umidToText(const UMID& umid);

/// Reads a basic UMID; a 65th digit is dropped.
UMID textToUMID(std::string_view text);

/// The time address of an edit unit.
SMPTE12MTimecode ltcTimeAddress(MXFRational editRate, bool dropFrame, std::uint32_t count);

/// The eight digits of a time address, frames first.
std::string timeAddressToText(const SMPTE12MTimecode& timecode);

/// The inverse of `timeAddressToText`.
SMPTE12MTimecode hexTextToTimecodeBytes(std::string_view text);

/// The edit unit of a time address.
std::uint32_t ltcCount(std::uint16_t rate, std::uint8_t subFrames, const SMPTE12MTimecode& timecode);

} // namespace vexa
