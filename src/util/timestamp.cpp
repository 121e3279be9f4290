#include "vexa/util/timestamp.h"

#include <chrono>

namespace vexa {
namespace {

constexpr int tmEpochYear = 1900;

} // namespace

// std::gmtime would share its result between threads.
std::tm& currentUTCTime(std::tm& time) {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now());
    const auto today = floor<days>(now);
    const year_month_day date(today);
    const hh_mm_ss clock(now - today);

    time = {};
    time.tm_year = static_cast<int>(date.year()) - tmEpochYear;
    time.tm_mon = static_cast<int>((date.month() - January).count());
    time.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    time.tm_wday = static_cast<int>(weekday(today).c_encoding());
    time.tm_yday = static_cast<int>((today - sys_days(date.year() / January / 1)).count());
    time.tm_hour = static_cast<int>(clock.hours().count());
    time.tm_min = static_cast<int>(clock.minutes().count());
    time.tm_sec = static_cast<int>(clock.seconds().count());
    return time;
}

MXFTimestamp currentTimestamp() {
    std::tm now{};
    currentUTCTime(now);
    return {.year = static_cast<std::uint16_t>(now.tm_year + tmEpochYear),
            .month = static_cast<std::uint8_t>(now.tm_mon + 1),
            .day = static_cast<std::uint8_t>(now.tm_mday),
            .hour = static_cast<std::uint8_t>(now.tm_hour),
            .minute = static_cast<std::uint8_t>(now.tm_min),
            .second = static_cast<std::uint8_t>(now.tm_sec)};
}

} // namespace vexa
