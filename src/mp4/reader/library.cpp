/*
 * Wraps the pointers that the box library hands out in owning handles and turns its result codes
 * into exceptions. `File` creates the common context first, as the play context is made from it;
 * the member order then releases them the other way round.
 */
#include "mp4/reader/library.h"

#include "mp4/reader/stream_callbacks.h"

namespace vexa::vombat {
namespace {

/// Owns what `make` hands out before looking at its result, so that nothing leaks.
template <typename Make>
Handle initialise(Make make, Release release, qz9_retcode alsoAccepted = qz9_retcode::ok) {
    void* pointer = nullptr;
    const qz9_retcode result = make(&pointer);
    Handle handle(pointer, release);
    // `alsoAccepted` defaults to `ok`, which adds nothing; `meta` passes `notFound` so that a
    // missing box is no error.
    util::check(result == qz9_retcode::ok || result == alsoAccepted, "initialise succeeded");
    return handle;
}

} // namespace

void checkCall(qz9_retcode result, const char* name) {
    if (result != qz9_retcode::ok)
        util::fail(std::string(name) + " succeeded");
}

bool checkFound(qz9_retcode result, const char* name) {
    // Has to be tested first, because `checkCall` throws for `notFound` as well.
    if (result == qz9_retcode::notFound)
        return false;
    checkCall(result, name);
    return true;
}

File::File(std::istream* stream) {
    const qz9_init callbacks = mp4::streamCallbacks();
    const qz9_play_init_opt options{};
    com_ = initialise([&](void** out) { return qz9_com_init(&callbacks, out); }, Release(qz9_com_exit));
    // The same call fills `found_`, which `has` tests later. If it fails, `com_` is already a
    // complete member and is released.
    play_ = initialise([&](void** out) { return qz9_play_init(com(), stream, &options, out, &found_); },
                       Release(qz9_play_exit));
}

Handle File::meta(qz9_com_container_type container) const {
    return initialise([&](void** out) { return qz9_play_get_meta(play(), container, out); },
                      Release(qz9_play_release_meta, play()), qz9_retcode::notFound);
}

Handle File::sampleDescriptions(std::uint32_t track) const {
    return initialise([&](void** out) { return qz9_play_get_stsd(play(), track, out); },
                      Release(qz9_play_release_stsd, play()));
}

} // namespace vexa::vombat
