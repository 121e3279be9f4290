#include "nrt/values/date_time.h"

#include "nrt/values/numbers.h"
#include "nrt/values/text_cursor.h"

#include <chrono>
#include <utility>

namespace vexa {
namespace {

std::string padded(int number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// The units of `MXFTimestamp::quarterMilliseconds`, 4 ms each, in a second.
constexpr std::uint64_t timestampUnitsPerSecond = 250;

std::uint8_t readFraction(TextCursor& cursor) {
    const std::size_t before = cursor.rest().size();
    const auto value = cursor.readInteger<std::uint32_t>();
    const auto digits = static_cast<std::int64_t>(before - cursor.rest().size());
    cursor.expect(digits <= 6);
    return static_cast<std::uint8_t>(std::uint64_t{value} * timestampUnitsPerSecond / powerOfTen(digits));
}

/// Moves a time whose fields may lie beyond their ranges. False when the year no longer fits.
bool shift(MXFTimestamp& time, std::chrono::minutes offset) {
    using namespace std::chrono;
    // The calendar repeats every 400 years, which keeps any timestamp within the range of `year`.
    constexpr int cycleYears = 400;
    constexpr days cycle{146097};
    const year_month month = year{time.year % cycleYears} / January + months{time.month - 1};
    const auto moment = sys_days{month / 1} + days{time.day - 1} + hours{time.hour} + minutes{time.minute} +
                        seconds{time.second} + offset;
    const sys_days day = floor<days>(moment);
    const auto cycles = day.time_since_epoch() / cycle;
    const year_month_day date{day - cycles * cycle};
    const hh_mm_ss clock{moment - day};

    const std::int64_t fullYear = int{date.year()} + cycleYears * (std::int64_t{cycles} + time.year / cycleYears);
    time.year = static_cast<std::uint16_t>(fullYear);
    time.month = static_cast<std::uint8_t>(unsigned{date.month()});
    time.day = static_cast<std::uint8_t>(unsigned{date.day()});
    time.hour = static_cast<std::uint8_t>(clock.hours().count());
    time.minute = static_cast<std::uint8_t>(clock.minutes().count());
    time.second = static_cast<std::uint8_t>(clock.seconds().count());
    return std::in_range<std::uint16_t>(fullYear);
}

void applyZone(TextCursor& cursor, MXFTimestamp& time) {
    const int sign = cursor.skip("+") ? 1 : cursor.skip("-") ? -1 : 0;
    if (sign == 0) {
        cursor.skip("Z");
        return;
    }
    const std::int64_t hours = cursor.readInteger<std::int32_t>();
    cursor.skipAnyCharacter();
    const std::int64_t minutes = cursor.readInteger<std::int32_t>();
    if (hours != 0 || minutes != 0)
        cursor.expect(shift(time, std::chrono::minutes{-sign * (60 * hours + minutes)}));
}

} // namespace

std::string dateTimeToText(const MXFTimestamp& timestamp, const std::string& zone) {
    return padded(static_cast<std::int16_t>(timestamp.year), 4) + '-' + padded(timestamp.month, 2) + '-' +
           padded(timestamp.day, 2) + 'T' + padded(timestamp.hour, 2) + ':' + padded(timestamp.minute, 2) + ':' +
           padded(timestamp.second, 2) + zone;
}

DateTime textToDateTime(std::string_view text) {
    TextCursor cursor(text, "valid dateTimeType");
    MXFTimestamp time;
    cursor.skipWhiteSpace();
    time.year = cursor.readInteger<std::uint16_t>();
    for (std::uint8_t* field : {&time.month, &time.day, &time.hour, &time.minute, &time.second}) {
        cursor.skipAnyCharacter();
        *field = cursor.readInteger<std::uint8_t>();
    }
    if (cursor.skip("."))
        time.quarterMilliseconds = readFraction(cursor);
    const std::string_view zone = cursor.rest();
    applyZone(cursor, time);
    cursor.expectEnd();
    return {time, std::string(zone)};
}

} // namespace vexa
