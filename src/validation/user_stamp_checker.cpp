/*
 * Predicts the timecode of an edit unit and compares it with the user stamp. follow prepares a
 * calculator for the track, and without one check does nothing. check then measures each stamp
 * from the one before it, so the stamps after a jump agree again. For each track followed,
 * reportMismatch gives at most one warning and one error.
 */
#include "validation/user_stamp_checker.h"

#include "util/wrapping_math.h"
#include "validation/messages.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/util/check.h"
#include "vexa/util/report_unless.h"

#include <algorithm>
#include <utility>

namespace vexa {
namespace {

constexpr std::uint8_t dropFrameBase = 30;
constexpr std::uint8_t maxMultiplier = 32;
constexpr std::size_t timeAddressSize = 4;

/// A jump can upset the sub-frame number once; this many times in a row, the flags are used for something else.
constexpr std::uint32_t persistentMismatches = 4;

struct TimecodeRate {
    std::uint8_t base = 0;
    std::uint8_t multiplier = 0;
};

// Empty if the edit rate has no timecode base, which shows as an assertion failure, or if the
// multiplier is outside 1 to 32. Catching the failure here means that an odd edit rate only turns
// the comparison off.
std::optional<TimecodeRate> timecodeRateOf(MXFRational editRate) {
    TimecodeRate rate;
    try {
        rate.base = static_cast<std::uint8_t>(timecodeBaseForEditRate(editRate, rate.multiplier));
    } catch (const util::assertion_failure&) {
        return std::nullopt;
    }
    return rate.multiplier >= 1 && rate.multiplier <= maxMultiplier ? std::optional(rate) : std::nullopt;
}

/// `to - from` modulo 2^64.
SMPTE12MTimecode timeAddressOf(const SMPTE326MDateTime& stamp) {
    SMPTE12MTimecode timecode;
    // The time address follows the type byte, so it is in bytes 1 to 4 of the stamp.
    std::copy_n(&stamp.bytes[1], timeAddressSize, timecode.bytes.begin());
    return timecode;
}

} // namespace

void UserStampChecker::follow(const TimecodeTrack& track, ErrorHandler* errors) {
    track_ = track;
    // Dropped first, so that the early return below leaves check switched off.
    calculator_.reset();
    stampReported_ = false;
    fieldsReported_ = false;
    subFrameMismatches_ = 0;

    const auto rate = timecodeRateOf(track.editRate);
    // An edit rate without a timecode is passed over in silence, while a drop frame track whose
    // base is not 30 is reported. Neither is followed.
    if (!rate || !errorUnless(!track.dropFrame || rate->base == dropFrameBase, finding::wrongValue,
                              "invalid timecode drop frame rate", errors))
        return;
    kind_ = timecodeBaseKind(rate->base);
    multiplier_ = rate->multiplier;
    calculator_ = createTimecodeCalculator(rate->base, track.dropFrame, rate->multiplier);
}

void UserStampChecker::check(const SMPTE326MDateTime& stamp, std::int64_t position, ErrorHandler* errors) {
    if ((stampReported_ && fieldsReported_) || !calculator_ || !covers(position))
        return;
    if (!warningUnless(stamp[0] == SMPTE326MDateTime::timecodeType, finding::userStamp, "expected SMPTE 12M user stamp",
                       errors)) {
        stampReported_ = true;
        return;
    }
    // Must come before last_ is replaced below, or the stamp would be compared with itself.
    const SMPTE12MTimecode expected = expectedAt(position);
    const SMPTE12MTimecode actual = withoutSpareBits(timeAddressOf(stamp));
    // Taken from the actual stamp even if it is wrong: after a jump to count 500 the next edit
    // unit is expected at 501.
    last_ = Anchor{timecodeCount(*calculator_, actual, kind_, multiplier_), position};
    if (expected == actual || !errors)
        subFrameMismatches_ = 0;
    else
        reportMismatch(expected, actual, position == track_.origin, *errors);
}

bool UserStampChecker::covers(std::int64_t position) const {
    // The end is exclusive: origin 10 and duration 5 cover positions 10 to 14.
    return position >= track_.origin &&
           (track_.duration == unknownDuration ||
            std::cmp_less(util::wrappingDistance(track_.origin, position), track_.duration));
}

SMPTE12MTimecode UserStampChecker::expectedAt(std::int64_t position) const {
    const Anchor start{static_cast<std::uint32_t>(track_.startTimecode), track_.origin};
    // The stamp at the origin is held against startTimecode even if an earlier stamp is known.
    // Elsewhere the start serves only until there is a last stamp.
    const Anchor anchor = position == track_.origin ? start : last_.value_or(start);
    return makeSMPTE12MTimecode(*calculator_, anchor.count, track_.editRate, track_.dropFrame,
                                static_cast<std::int32_t>(util::wrappingDistance(anchor.position, position)));
}

/// Clears the binary group flags (SMPTE ST 12-1), unless the edit rate is so high that they number sub-frames.
SMPTE12MTimecode UserStampChecker::withoutSpareBits(SMPTE12MTimecode timecode) const {
    using Flags = std::array<std::uint8_t, timeAddressSize>;
    if (multiplier_ > 2)
        return timecode;
    // Which bits are flags depends on the timecode base.
    const Flags flags = kind_ == TimecodeKind::base25 ? Flags{0x00, 0x80, 0x80, 0x40} : Flags{0x00, 0x00, 0x80, 0xC0};
    for (std::size_t i = 0; i < flags.size(); ++i)
        timecode.bytes[i] &= static_cast<std::uint8_t>(~flags[i]);
    return timecode;
}

/// True when the mismatch is more than a jump.
bool UserStampChecker::countUnexpectedFields(const SMPTE12MTimecode& expected, const SMPTE12MTimecode& actual) {
    const bool sameSubFrame =
        timecodeSubFrameFlags(expected, kind_, multiplier_) == timecodeSubFrameFlags(actual, kind_, multiplier_);
    // Counts differences in a row: an equal sub-frame number starts again at 0, as does a stamp
    // that agrees entirely, in check.
    subFrameMismatches_ = sameSubFrame ? 0 : subFrameMismatches_ + 1;
    return subFrameMismatches_ >= persistentMismatches;
}

void UserStampChecker::reportMismatch(const SMPTE12MTimecode& expected, const SMPTE12MTimecode& actual, bool atOrigin,
                                      ErrorHandler& errors) {
    const bool unexpectedFields = !atOrigin && countUnexpectedFields(expected, actual);
    // A lambda, so that the text is built only for a mismatch that is reported.
    const auto text = [&] {
        const char* cause = atOrigin           ? "inconsistent user stamp and TimecodeComponent.startTimecode"
                            : unexpectedFields ? "unexpected timecode field values"
                                               : "timecode discontinuity detected";
        // The parentheses join the literal to a string first, because a plain + between cause and
        // a literal would add two pointers.
        return cause + (", expected user stamp '" + timecodeText(expected, track_.editRate)) + "', actual '" +
               timecodeText(actual, track_.editRate) + "'";
    };
    // The first mismatch gives the warning, and the error can only come with a later one. If the
    // sub-frame number differs four times in a row after the origin, the first warns and the
    // fourth brings the error.
    if (!std::exchange(stampReported_, true))
        errors.warning(atOrigin ? finding::userStamp : finding::timecodeMismatch, text());
    else if (unexpectedFields && !std::exchange(fieldsReported_, true))
        errors.error(finding::timecodeFields, text());
}

} // namespace vexa
