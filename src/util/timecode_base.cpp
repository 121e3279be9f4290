/*
 * Finds the timecode base, 30, 25 or 24, of which an edit rate is a whole multiple. The position
 * of a base in `timecodeBases` doubles as its `TimecodeKind`, so the table and the enumeration
 * must keep the same order.
 */
#include "vexa/util/timecode_base.h"

#include "vexa/util/check.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace vexa {
namespace {

/// In the order of TimecodeKind, which is also the order of preference.
constexpr std::array<std::uint8_t, 3> timecodeBases{30, 25, 24};

} // namespace

std::int32_t roundedTimecodeBase(MXFRational editRate) {
    using Limits = std::numeric_limits<std::int32_t>;
    util::check(editRate.denominator != 0, "rounded timecode base non-zero edit rate denominator");
    // Clamping to 32 bits keeps the cast from changing the sign of a huge rate.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(roundedUpRate(editRate), Limits::min(), Limits::max()));
}

std::uint16_t timecodeBaseForEditRate(MXFRational editRate, std::uint8_t& multiplier) {
    const std::int32_t rate = roundedTimecodeBase(editRate);
    // The first match wins: 120 is a multiple of both 30 and 24 and gives base 30 with multiplier
    // 4. A rate of 50 gives base 25 with multiplier 2.
    const auto base = std::ranges::find_if(timecodeBases, [rate](int candidate) { return rate % candidate == 0; });
    // Also refuses a multiplier that does not fit its byte; `multiplier` is assigned only after
    // this check.
    util::check(base != timecodeBases.end() && std::in_range<std::uint8_t>(rate / *base), "valid roundedTiemcodeBase");
    multiplier = static_cast<std::uint8_t>(rate / *base);
    return *base;
}

TimecodeKind timecodeBaseKind(std::uint8_t base) {
    const auto found = std::ranges::find(timecodeBases, base);
    util::check(found != timecodeBases.end(), "valid rounded timecode base");
    // The index is the kind: base 25 stands at index 1.
    return static_cast<TimecodeKind>(found - timecodeBases.begin());
}

} // namespace vexa
