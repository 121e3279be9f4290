#pragma once

/// \file
/// Drives the MP4 box library over a file in memory. The library is hidden, so this serves internal tests only.

#include "mp4/box/qz9.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace vexa::test::mp4 {

using enum qz9_retcode;

/// The callbacks' side: a file, a heap that counts its blocks, and faults on request.
struct Host {
    static constexpr std::uint64_t never = UINT64_MAX;

    std::string file;
    std::uint64_t failingAllocation = never;
    std::uint64_t failingRead = never;
    std::uint64_t position = 0;
    std::uint64_t allocations = 0;
    std::uint64_t reads = 0;
    std::map<void*, std::uint64_t> liveBlocks = {};
    std::uint64_t liveBytes = 0;
    std::uint64_t mostLiveBytes = 0;
    std::uint64_t largestBlock = 0;

    static Host& of(void* pointer) { return *static_cast<Host*>(pointer); }

    static std::uint32_t read(void* self, void* buffer, std::uint64_t count, std::uint64_t* got) {
        Host& host = of(self);
        *got = host.position < host.file.size() ? host.file.copy(static_cast<char*>(buffer), count, host.position) : 0;
        host.position += *got;
        return host.reads++ == host.failingRead ? 7 : 0;
    }

    static void* allocate(void* self, std::uint64_t size) {
        Host& host = of(self);
        host.largestBlock = std::max(host.largestBlock, size);
        if (host.allocations++ == host.failingAllocation) {
            return nullptr;
        }
        host.liveBytes += size;
        host.mostLiveBytes = std::max(host.mostLiveBytes, host.liveBytes);
        return host.liveBlocks.emplace(std::malloc(size), size).first->first;
    }

    qz9_init callbacks() {
        qz9_init table{};
        table.user = this;
        table.read = read;
        table.seek = [](void* self, std::int64_t offset, std::uint32_t) {
            of(self).position = static_cast<std::uint64_t>(offset);
            return 0U;
        };
        table.size = [](void* self, std::uint64_t* size) {
            *size = of(self).file.size();
            return 0U;
        };
        table.malloc = allocate;
        table.free = [](void* self, void* block) {
            of(self).liveBytes -= of(self).liveBlocks.extract(block).mapped();
            std::free(block);
        };
        table.memcmp = [](void*, const void* a, const void* b, std::uint64_t count) {
            return std::memcmp(a, b, count);
        };
        table.memcpy_s = [](void*, void* to, std::uint64_t, const void* from, std::uint64_t count) {
            return std::memcpy(to, from, count);
        };
        table.memset = [](void*, void* to, int value, std::uint64_t count) { return std::memset(to, value, count); };
        return table;
    }
};

/// An open file. It expects every block to have been freed when it is closed.
struct Session {
    explicit Session(Host given, const qz9_play_init_opt& options = {}) : host(std::move(given)) {
        const qz9_init callbacks = host.callbacks();
        opened = qz9_com_init(&callbacks, &com);
        if (opened == ok) {
            opened = qz9_play_init(com, &host, &options, &play, &mask);
        }
    }
    explicit Session(std::string file, const qz9_play_init_opt& options = {})
        : Session(Host{std::move(file)}, options) {}
    Session(const Session&) = delete;

    ~Session() {
        qz9_play_exit(play);
        qz9_com_exit(com);
        EXPECT_EQ(host.liveBytes, 0U);
    }

    /// The type that a getter's last argument points at.
    template <class... Parameters>
    using Output = std::remove_pointer_t<std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>>;

    /// The answer of a getter that is expected to succeed.
    template <class... Parameters, class... Arguments>
    Output<Parameters...> get(qz9_retcode (*getter)(void*, Parameters...), Arguments... arguments) {
        Output<Parameters...> output{};
        EXPECT_EQ(getter(play, arguments..., &output), ok);
        return output;
    }

    /// The result code of a getter.
    template <class... Parameters, class... Arguments>
    qz9_retcode code(qz9_retcode (*getter)(void*, Parameters...), Arguments... arguments) {
        Output<Parameters...> output{};
        return getter(play, arguments..., &output);
    }

    /// What a getter of a body leaves in a buffer of `size` bytes.
    template <class Getter, class... Arguments>
    std::string body(std::uint32_t size, Getter getter, Arguments... arguments) {
        std::string buffer(size, '?');
        EXPECT_EQ(getter(play, arguments..., size, buffer.data()), ok);
        return buffer;
    }

    void use(std::uint32_t track) { EXPECT_EQ(qz9_play_use_track(play, track), ok); }

    struct Sample : qz9_play_sample_info {
        qz9_retcode result;
        std::uint64_t time;
    };

    /// The sample that covers a time, with the rest of its chunk.
    Sample sampleAt(std::uint32_t track, std::uint64_t time) {
        Sample sample{};
        sample.result = qz9_play_get_sample_info_by_mediatime(play, track, time, 1, 1, &sample.time, &sample);
        return sample;
    }

    Host host;
    qz9_com_t com = nullptr;
    qz9_play_t play = nullptr;
    std::uint32_t mask = 0;
    qz9_retcode opened;
};

} // namespace vexa::test::mp4
