#pragma once

#include "mp4/box/interface/types.h"

namespace vexa {

/// The services that the library is given. File callbacks return 0 for success; a short read at the end of the file is
/// a success. `write`, `tell`, `strncmp`, `strncpy` and `memmove_s` are never called and may be null.
struct qz9_init {
    void* user; ///< The first argument of the memory and string callbacks.
    std::uint32_t (*read)(void* file, void* buffer, std::uint64_t count, std::uint64_t* got);
    std::uint32_t (*write)(void* file, const void* buffer, std::uint64_t count, std::uint64_t* written);
    std::uint32_t (*seek)(void* file, std::int64_t offset, std::uint32_t whence);
    std::uint32_t (*tell)(void* file, std::uint64_t* position);
    std::uint32_t (*size)(void* file, std::uint64_t* size);
    void* (*malloc)(void* user, std::uint64_t size);
    void (*free)(void* user, void* block);
    int (*strncmp)(void* user, const char* a, const char* b, std::uint64_t count);
    char* (*strncpy)(void* user, char* to, std::uint64_t toSize, const char* from, std::uint64_t count);
    int (*memcmp)(void* user, const void* a, const void* b, std::uint64_t count);
    void* (*memcpy_s)(void* user, void* to, std::uint64_t toSize, const void* from, std::uint64_t count);
    void* (*memmove_s)(void* user, void* to, std::uint64_t toSize, const void* from, std::uint64_t count);
    void* (*memset)(void* user, void* to, int value, std::uint64_t count);
};

/// The figures of one memory pool in bytes, block headers included. Use is counted only under a budget.
struct qz9_com_pool_info {
    std::uint64_t limit;
    std::uint64_t used;
    std::uint64_t free;
};

/// The figures of both pools.
struct qz9_com_memory_info {
    qz9_com_pool_info pool1; ///< The play context, the box records and the handles.
    qz9_com_pool_info pool2; ///< The caches of the tracks in use.
};

/// A date of the proleptic Gregorian calendar, without a time zone.
struct qz9_com_date {
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
};

/// Makes a common context with a copy of the callbacks.
qz9_retcode qz9_com_init(const qz9_init* callbacks, qz9_com_t* com);

/// Frees a common context, which must have outlived its play contexts.
qz9_retcode qz9_com_exit(qz9_com_t com);

/// Reports the limits and the use of the pools.
qz9_retcode qz9_com_get_memory_info(qz9_com_t com, qz9_com_memory_info* info);

/// Converts a date to seconds since 1904-01-01; second 60 is accepted.
qz9_retcode qz9_com_convert_date_to_mp4time(qz9_com_t com, const qz9_com_date* date, std::uint64_t* seconds);

/// Converts seconds since 1904-01-01 to a date.
qz9_retcode qz9_com_convert_mp4time_to_date(qz9_com_t com, std::uint64_t seconds, qz9_com_date* date);

/// Computes value * multiplier / divisor, rounded down, with no overflow on the way.
qz9_retcode qz9_com_rescale_time(std::uint64_t value, std::uint32_t divisor, std::uint32_t multiplier,
                                 std::uint64_t* result);

} // namespace vexa
