/*
 * Lets the box library work on a std::istream through a table of C-style callbacks. The stream
 * callbacks share onStream, which checks the file pointer, clears the stream state and turns the
 * outcome into a return code; the memory callbacks map onto the C library.
 */
#include "mp4/reader/stream_callbacks.h"

#include "vexa/klv/input_stream.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <utility>

namespace vexa::mp4 {
namespace {

/// Runs an operation that answers whether it worked. No exception may reach the library.
template <typename Operation>
std::uint32_t onStream(void* file, Operation operation) {
    if (!file)
        return static_cast<std::uint32_t>(qz9_retcode::invalidArgument);
    auto& stream = *static_cast<std::istream*>(file);
    // A read up to the end leaves eof and fail set, which would make the next operation fail.
    setStreamState(stream, std::ios_base::goodbit);
    try {
        return static_cast<std::uint32_t>(operation(stream) ? qz9_retcode::ok : qz9_retcode::ioError);
    } catch (...) {
        return static_cast<std::uint32_t>(qz9_retcode::ioError);
    }
}

std::uint32_t qz9ReadCallback(void* file, void* buffer, std::uint64_t count, std::uint64_t* got) {
    return onStream(file, [&](std::istream& stream) {
        // A count that does not fit the signed type would turn negative in the cast below.
        if (!std::in_range<std::streamsize>(count))
            return false;
        stream.read(static_cast<char*>(buffer), static_cast<std::streamsize>(count));
        *got = static_cast<std::uint64_t>(stream.gcount());
        // A short read at the end counts as success: with 40 bytes left and 100 asked for, got is
        // 40 and the library must look at it.
        return !stream.fail() || stream.eof();
    });
}

std::uint32_t qz9SeekCallback(void* file, std::int64_t offset, std::uint32_t whence) {
    // The library's whence is used as an index, so the order here is its meaning: 0 start, 1
    // current position, 2 end.
    static constexpr std::array origins{std::ios_base::beg, std::ios_base::cur, std::ios_base::end};
    return onStream(file, [&](std::istream& stream) {
        return whence >= origins.size() || stream.seekg(offset, origins[whence]).good();
    });
}

std::uint32_t qz9TellCallback(void* file, std::uint64_t* position) {
    return onStream(file, [&](std::istream& stream) {
        *position = toOffset(tellPosition(stream));
        return true;
    });
}

std::uint32_t qz9SizeCallback(void* file, std::uint64_t* size) {
    return onStream(file, [&](std::istream& stream) {
        // The size is found by seeking to the end, so the old position must be restored or the
        // library's next read would start there.
        const std::streampos position = stream.tellg();
        *size = toOffset(stream.seekg(0, std::ios_base::end).tellg());
        return stream.seekg(position).good();
    });
}

// Copies nothing unless all of it fits. With a count of 10 and room for 8, the 8 bytes are zeroed
// and null is returned as the sign of failure; a null source is treated alike. A count of 0
// returns the destination unchanged.
void* qz9MemcpyCallback(void*, void* to, std::uint64_t toSize, const void* from, std::uint64_t count) {
    if (count == 0 || !to)
        return to;
    if (from && count <= toSize)
        return std::memcpy(to, from, count);
    std::memset(to, 0, toSize);
    return nullptr;
}

} // namespace

qz9_init streamCallbacks() {
    qz9_init callbacks{};
    callbacks.read = qz9ReadCallback;
    callbacks.seek = qz9SeekCallback;
    callbacks.tell = qz9TellCallback;
    callbacks.size = qz9SizeCallback;
    // Blocks from this callback are released by the next one, so the two must stay a matching
    // pair.
    callbacks.malloc = [](void*, std::uint64_t size) { return std::malloc(size); };
    callbacks.free = [](void*, void* block) { std::free(block); };
    callbacks.memcmp = [](void*, const void* a, const void* b, std::uint64_t count) {
        return std::memcmp(a, b, count);
    };
    callbacks.memcpy_s = qz9MemcpyCallback;
    callbacks.memset = [](void*, void* to, int value, std::uint64_t count) { return std::memset(to, value, count); };
    return callbacks;
}

} // namespace vexa::mp4
