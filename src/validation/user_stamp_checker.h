#pragma once

#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/smpte12m_timecode.h"
#include "vexa/util/timecode_calculator.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace vexa {

/// What the header metadata says about the timecode of the essence.
struct TimecodeTrack {
    MXFRational editRate;
    std::int64_t startTimecode = 0;
    std::int64_t origin = 0;
    std::int64_t duration = 0;
    bool dropFrame = false;
};

/// Compares the user stamps of the content packages with the timecode track, and then each with the one before it, so
/// that a jump is one finding.
class UserStampChecker {
public:
    /// Starts comparing with `track`, unless no timecode can count at its edit rate. `errors` may be null.
    void follow(const TimecodeTrack& track, ErrorHandler* errors);

    /// Judges the stamp of an edit unit. Throws what `timecodeCount` throws for a stamp that is no time of day.
    void check(const SMPTE326MDateTime& stamp, std::int64_t position, ErrorHandler* errors);

private:
    /// An edit unit and its timecode.
    struct Anchor {
        std::uint32_t count;
        std::int64_t position;
    };

    bool covers(std::int64_t position) const;
    SMPTE12MTimecode expectedAt(std::int64_t position) const;
    SMPTE12MTimecode withoutSpareBits(SMPTE12MTimecode timecode) const;
    bool countUnexpectedFields(const SMPTE12MTimecode& expected, const SMPTE12MTimecode& actual);
    void reportMismatch(const SMPTE12MTimecode& expected, const SMPTE12MTimecode& actual, bool atOrigin,
                        ErrorHandler& errors);

    TimecodeTrack track_;
    TimecodeKind kind_ = TimecodeKind::base30;
    std::uint8_t multiplier_ = 1;
    std::shared_ptr<TimecodeCalculator> calculator_; ///< Empty while stamps are not compared.
    std::optional<Anchor> last_;
    bool stampReported_ = false;
    bool fieldsReported_ = false;
    std::uint32_t subFrameMismatches_ = 0;
};

} // namespace vexa
