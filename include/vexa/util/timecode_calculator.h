#pragma once

#include "vexa/util/export.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// Converts between a running count and a timecode label (SMPTE ST 12-1) at one frame rate.
/// A count is in sub-frames: the frame number times the sub-frames per frame, plus the sub-frame.
/// Calculators never change, so one may be shared between threads.
class VEXA_API TimecodeCalculator {
public:
    virtual ~TimecodeCalculator();

    /// The label of `count`. A count of a day or more gives 24 hours or more; see `wrap`.
    virtual void toTimecode(std::uint32_t count, std::uint8_t& hours, std::uint8_t& minutes, std::uint8_t& seconds,
                            std::uint8_t& frames, std::uint8_t* subFrame = nullptr) const = 0;

    /// The count of a label; one that drop frame skips counts as the next that exists.
    /// Throws `std::runtime_error` unless `isInRange`.
    virtual std::uint32_t toCount(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                                  std::uint8_t subFrame = 0) const = 0;

    /// Whether the label exists: it is in range, and drop frame does not skip it.
    virtual bool isValid(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                         std::uint8_t subFrame = 0) const = 0;

    /// Whether every field is within its range.
    virtual bool isInRange(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                           std::uint8_t subFrame = 0) const = 0;

    /// `count` brought into one day: -1 gives the day's last count.
    virtual std::uint32_t wrap(std::int32_t count) const = 0;

    /// The number of counts in 24 hours.
    virtual std::uint32_t countPerDay() const = 0;
};

/// A calculator with `subFrames` counts per frame (0 is taken as 1).
/// Throws `std::runtime_error` for a rate of 0, and for drop frame at a rate that is no multiple of 30.
VEXA_API std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(std::uint8_t frameRate, bool dropFrame,
                                                                      std::uint8_t subFrames);

/// A calculator with one or two counts per frame.
VEXA_API std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(std::uint8_t frameRate, bool dropFrame,
                                                                      bool twoSubFrames);

/// A calculator for an edit rate: drop frame for the multiples of 30000/1001, else the nearest whole rate.
/// Throws `std::runtime_error` unless that rate is 1 to 255.
VEXA_API std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(int numerator, int denominator);

} // namespace vexa
