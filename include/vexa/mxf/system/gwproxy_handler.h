#pragma once

#include "vexa/util/export.h"

#include <cstdint>
#include <vector>

namespace vexa {

/// Receives the system element of each content package of a GW-Proxy file.
class VEXA_API MXFGWProxySystemHandler {
public:
    virtual ~MXFGWProxySystemHandler() = default;

    /// The number of frames that the content package covers (0 when not stated) and a timecode for each. A timecode
    /// holds the first eight value bytes of an `SMPTE326MDateTime`, the first as its least significant.
    virtual void systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) = 0;
};

/// The bit rate of the GW-Proxy format, in bits per second.
VEXA_API std::uint32_t getGWProxyBitRate();

} // namespace vexa
