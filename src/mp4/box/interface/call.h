#pragma once

/// \file
/// What the functions of the interface share: argument checks, the end of exceptions, handles and bodies.

#include "mp4/box/play/play.h"

#include <stdexcept>

namespace vexa::box {

/// Whether no argument is a null pointer, a number 0 or a condition that does not hold.
struct Given {
    template <class... Arguments>
    Given(Arguments... arguments) : all((static_cast<bool>(arguments) && ...)) {}

    bool all;
};

/// Checks the arguments, runs `work` and turns whatever it throws into a result code.
template <class Work>
qz9_retcode call(Given given, Work work) noexcept {
    try {
        require(given.all, invalidArgument);
        work();
        return ok;
    } catch (const Failure& failure) {
        return failure.code;
    } catch (const std::bad_alloc&) {
        return outOfMemory;
    } catch (const std::length_error&) {
        return outOfMemory;
    } catch (...) {
        return ioError; // Only a callback can have thrown.
    }
}

/// The object behind a handle.
template <class T>
T& as(void* handle) {
    return *static_cast<T*>(handle);
}

inline Play& playOf(qz9_play_t play) {
    return as<Play>(play);
}

inline File& fileOf(qz9_play_t play) {
    return playOf(play).file();
}

/// Makes a handle in the pool of records.
template <class T, class... Arguments>
void* newHandle(qz9_play_t play, Arguments&&... arguments) {
    return make<T>(playOf(play).memory(), Pool::records, std::forward<Arguments>(arguments)...).release();
}

/// Frees a handle that newHandle made.
template <class T>
qz9_retcode releaseHandle(qz9_play_t play, void* handle) {
    if (play != nullptr && handle != nullptr) {
        Dispose{&playOf(play).memory()}(&as<T>(handle));
    }
    return ok;
}

/// The length of a body; `notFound` for an empty one.
inline std::uint32_t lengthOf(const Body& body) {
    require(body.length() != 0, notFound);
    return body.length();
}

/// Clears the caller's buffer and copies a body to its start.
inline void copyBody(qz9_play_t play, const Body& body, std::uint32_t size, void* buffer) {
    require(lengthOf(body) <= size, invalidArgument);
    const qz9_init& callbacks = playOf(play).memory().callbacks();
    callbacks.memset(callbacks.user, buffer, 0, size);
    callbacks.memcpy_s(callbacks.user, buffer, size, body.bytes.data(), body.bytes.size());
}

/// The number of the first element from number `start` on that `matches` accepts; `notFound` when there is none.
template <class Container, class Predicate>
std::uint32_t findFrom(const Container& list, std::uint32_t start, Predicate matches) {
    while (!matches(nth(list, start))) {
        ++start;
    }
    return start;
}

/// A track in use that must have a handler of a type.
inline ActiveTrack& activeWithHandler(qz9_play_t play, std::uint32_t track, std::uint32_t handlerType) {
    ActiveTrack& active = playOf(play).active(track);
    require(present(active.tables().track.handler, malformed).handlerType == handlerType, wrongKind);
    return active;
}

/// The instant that a time stands for: mode 0 takes it as the end of an interval.
inline std::uint64_t instantOf(std::uint64_t time, std::uint32_t mode, qz9_retcode ifNone = invalidArgument) {
    require(mode != 0 || time != 0, ifNone);
    return mode == 0 ? time - 1 : time;
}

} // namespace vexa::box
