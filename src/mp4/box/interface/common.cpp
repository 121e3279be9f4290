#include "mp4/box/interface/common.h"

#include "mp4/box/interface/call.h"

#include <chrono>

namespace vexa {

using namespace box;

namespace {

namespace chrono = std::chrono;

// The calendar repeats every 400 years, which lets dates beyond the range of chrono::year be converted.
constexpr int epochYear = 1904;
constexpr chrono::sys_days epoch = chrono::year(epochYear) / 1 / 1;
constexpr int yearsPerCycle = 400;
constexpr std::uint64_t secondsPerCycle = std::uint64_t{146097} * 86400;

std::uint64_t toSeconds(const qz9_com_date& date) {
    require(date.year >= epochYear && date.month <= 12 && date.day <= 31 && date.hour <= 23 && date.minute <= 59 &&
                date.second <= 60,
            invalidArgument);
    const int years = date.year - epochYear;
    const auto day = chrono::year(epochYear + years % yearsPerCycle) / date.month / date.day;
    require(day.ok(), invalidArgument);
    const auto inCycle = chrono::sys_days(day) - epoch + chrono::hours(date.hour) + chrono::minutes(date.minute) +
                         chrono::seconds(date.second);
    return static_cast<std::uint64_t>(years / yearsPerCycle) * secondsPerCycle +
           static_cast<std::uint64_t>(inCycle.count());
}

qz9_com_date toDate(std::uint64_t seconds) {
    const chrono::year_month_day day(epoch + chrono::days(seconds % secondsPerCycle / 86400));
    const std::uint64_t year =
        seconds / secondsPerCycle * yearsPerCycle + static_cast<std::uint64_t>(static_cast<int>(day.year()));
    require(year <= UINT16_MAX, overflow);
    const auto field = [](std::uint64_t value) { return static_cast<std::uint16_t>(value); };
    return {field(year),
            field(static_cast<unsigned>(day.month())),
            field(static_cast<unsigned>(day.day())),
            field(seconds / 3600 % 24),
            field(seconds / 60 % 60),
            field(seconds % 60)};
}

} // namespace

qz9_retcode qz9_com_init(const qz9_init* callbacks, qz9_com_t* com) {
    return call({callbacks, com}, [&] {
        const qz9_init& table = *callbacks;
        require(Given(table.read, table.seek, table.size, table.malloc, table.free, table.memcmp, table.memcpy_s,
                      table.memset)
                    .all,
                invalidArgument);
        void* block = table.malloc(table.user, sizeof(Memory));
        require(block != nullptr, outOfMemory);
        *com = new (block) Memory(table);
    });
}

qz9_retcode qz9_com_exit(qz9_com_t com) {
    if (com != nullptr) {
        const qz9_init callbacks = as<Memory>(com).callbacks();
        callbacks.free(callbacks.user, com);
    }
    return ok;
}

qz9_retcode qz9_com_get_memory_info(qz9_com_t com, qz9_com_memory_info* info) {
    return call({com, info}, [&] {
        *info = {as<Memory>(com).figures(Pool::records), as<Memory>(com).figures(Pool::runtime)};
    });
}

qz9_retcode qz9_com_convert_date_to_mp4time(qz9_com_t com, const qz9_com_date* date, std::uint64_t* seconds) {
    return call({com, date, seconds}, [&] { *seconds = toSeconds(*date); });
}

qz9_retcode qz9_com_convert_mp4time_to_date(qz9_com_t com, std::uint64_t seconds, qz9_com_date* date) {
    return call({com, date}, [&] { *date = toDate(seconds); });
}

qz9_retcode qz9_com_rescale_time(std::uint64_t value, std::uint32_t divisor, std::uint32_t multiplier,
                                 std::uint64_t* result) {
    return call({result}, [&] { *result = rescale(value, divisor, multiplier); });
}

} // namespace vexa
