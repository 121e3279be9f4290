#pragma once

#include "vexa/util/timestamp.h"

#include <string>
#include <string_view>

namespace vexa {

/// A date and time in UTC, and the zone in which it was written.
struct DateTime {
    MXFTimestamp timestamp;
    std::string zone; ///< "Z", an offset such as "+09:00", or empty.
};

/// "2024-03-05T07:08:09" followed by `zone`, which does not shift the time.
std::string dateTimeToText(const MXFTimestamp& timestamp, const std::string& zone);

/// Reads ISO 8601 text with any separators. Fields are held against the calendar only to subtract an offset.
DateTime textToDateTime(std::string_view text);

} // namespace vexa
