#include "vexa/util/timecode_calculator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vexa {
namespace {

constexpr std::uint32_t secondsPerMinute = 60;
constexpr std::uint32_t minutesPerHour = 60;
constexpr std::uint32_t hoursPerDay = 24;

// Drop frame skips labels at the start of every minute but the first of a block (SMPTE ST 12-1, 5.2.2).
constexpr std::uint32_t minutesPerBlock = 10;
constexpr std::uint32_t dropFrameBaseRate = 30;
constexpr std::uint32_t labelsDroppedAtBaseRate = 2;

/// Drop frame counts at rates of 1000/1001 of a whole number of frames a second.
constexpr std::int64_t pulledDownSeconds = 1001;
constexpr std::int64_t nominalSeconds = 1000;

void require(bool holds, const char* condition) {
    if (!holds)
        throw std::runtime_error(condition);
}

/// Regular timecode is drop frame that drops nothing, so one class counts both.
class TimecodeCalculatorImpl final : public TimecodeCalculator {
public:
    TimecodeCalculatorImpl(std::uint32_t frameRate, bool dropFrame, std::uint32_t subFrames)
        : rate_(frameRate), subFrames_(std::max(subFrames, 1U)),
          dropped_(dropFrame ? frameRate / dropFrameBaseRate * labelsDroppedAtBaseRate : 0),
          framesPerShortMinute_(rate_ * secondsPerMinute - dropped_),
          framesPerBlock_(framesPerShortMinute_ * minutesPerBlock + dropped_) {}

    void toTimecode(std::uint32_t count, std::uint8_t& hours, std::uint8_t& minutes, std::uint8_t& seconds,
                    std::uint8_t& frames, std::uint8_t* subFrame) const override {
        const std::uint32_t frame = count / subFrames_;
        const std::uint32_t inBlock = frame % framesPerBlock_;
        const std::uint32_t minuteInBlock = inBlock < dropped_ ? 0 : (inBlock - dropped_) / framesPerShortMinute_;
        const std::uint32_t minute = frame / framesPerBlock_ * minutesPerBlock + minuteInBlock;
        const std::uint32_t labelInMinute = inBlock - minuteInBlock * framesPerShortMinute_;

        hours = static_cast<std::uint8_t>(minute / minutesPerHour);
        minutes = static_cast<std::uint8_t>(minute % minutesPerHour);
        seconds = static_cast<std::uint8_t>(labelInMinute / rate_);
        frames = static_cast<std::uint8_t>(labelInMinute % rate_);
        if (subFrame)
            *subFrame = static_cast<std::uint8_t>(count % subFrames_);
    }

    std::uint32_t toCount(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                          std::uint8_t subFrame) const override {
        require(isInRange(hours, minutes, seconds, frames, subFrame), "valid timecode");
        const std::uint32_t labelInMinute = isSkipped(minutes, seconds, frames) ? dropped_ : seconds * rate_ + frames;
        return (framesBefore(hours * minutesPerHour + minutes) + labelInMinute) * subFrames_ + subFrame;
    }

    bool isValid(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                 std::uint8_t subFrame) const override {
        return isInRange(hours, minutes, seconds, frames, subFrame) && !isSkipped(minutes, seconds, frames);
    }

    bool isInRange(std::uint8_t hours, std::uint8_t minutes, std::uint8_t seconds, std::uint8_t frames,
                   std::uint8_t subFrame) const override {
        return hours < hoursPerDay && minutes < minutesPerHour && seconds < secondsPerMinute && frames < rate_ &&
               subFrame < subFrames_;
    }

    std::uint32_t wrap(std::int32_t count) const override {
        const std::int64_t day = static_cast<std::int32_t>(countPerDay());
        const std::int64_t rest = count % day;
        const std::int64_t wrapped = rest < 0 ? rest + day : rest;
        if (wrapped < 0)
            throw std::logic_error("positive result");
        return static_cast<std::uint32_t>(wrapped);
    }

    std::uint32_t countPerDay() const override { return framesBefore(hoursPerDay * minutesPerHour) * subFrames_; }

private:
    bool isSkipped(std::uint32_t minutes, std::uint32_t seconds, std::uint32_t frames) const {
        return minutes % minutesPerBlock != 0 && seconds == 0 && frames < dropped_;
    }

    /// The frame number that label 0 of this minute of the day has, or would have if it were not skipped.
    std::uint32_t framesBefore(std::uint32_t minute) const {
        return minute / minutesPerBlock * framesPerBlock_ + minute % minutesPerBlock * framesPerShortMinute_;
    }

    std::uint32_t rate_;
    std::uint32_t subFrames_;
    std::uint32_t dropped_;
    std::uint32_t framesPerShortMinute_;
    std::uint32_t framesPerBlock_;
};

bool isDropFrameRate(std::int64_t numerator, std::int64_t denominator) {
    constexpr std::int64_t baseNumerator = dropFrameBaseRate * nominalSeconds;
    return numerator % denominator != 0 && numerator % baseNumerator == 0 && denominator % pulledDownSeconds == 0 &&
           (numerator / baseNumerator) % (denominator / pulledDownSeconds) == 0;
}

} // namespace

TimecodeCalculator::~TimecodeCalculator() = default;

std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(std::uint8_t frameRate, bool dropFrame,
                                                             std::uint8_t subFrames) {
    require(frameRate != 0, "non-zero frame rate");
    require(!dropFrame || frameRate % dropFrameBaseRate == 0, "valid drop frame rate");
    return std::make_shared<TimecodeCalculatorImpl>(frameRate, dropFrame, subFrames);
}

std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(std::uint8_t frameRate, bool dropFrame,
                                                             bool twoSubFrames) {
    return createTimecodeCalculator(frameRate, dropFrame, static_cast<std::uint8_t>(twoSubFrames ? 2 : 1));
}

std::shared_ptr<TimecodeCalculator> createTimecodeCalculator(int numerator, int denominator) {
    require(denominator != 0, "non-zero frame rate denominator");
    require(numerator != 0, "non-zero frame rate");
    require((numerator < 0) == (denominator < 0), "positive frame rate");

    const std::int64_t frames = numerator;
    const std::int64_t seconds = denominator;
    const bool dropFrame = isDropFrameRate(frames, seconds);
    const std::int64_t rate =
        dropFrame ? frames * pulledDownSeconds / (seconds * nominalSeconds) : (frames + seconds / 2) / seconds;
    require(std::in_range<std::uint8_t>(rate), "valid frame rate");
    return createTimecodeCalculator(static_cast<std::uint8_t>(rate), dropFrame, std::uint8_t{1});
}

} // namespace vexa
