#pragma once

#include "mp4/box/qz9.h"
#include "vexa/util/check.h"

#include <iosfwd>
#include <memory>
#include <string>

/// Ownership and error checks for the procedural box library.
namespace vexa::vombat {

/// Gives a pointer back to the library: to a function that takes it alone, or to one that also takes the play context.
/// It holds plain function pointers, which, unlike a `std::function`, make no type information that the shared
/// library would export.
class Release {
public:
    using Alone = qz9_retcode (*)(void*);
    using WithPlay = qz9_retcode (*)(qz9_play_t, void*);

    Release() = default;
    explicit Release(Alone alone) : alone_(alone) {}
    Release(WithPlay withPlay, qz9_play_t play) : withPlay_(withPlay), play_(play) {}

    void operator()(void* pointer) const { alone_ != nullptr ? alone_(pointer) : withPlay_(play_, pointer); }

private:
    Alone alone_ = nullptr;
    WithPlay withPlay_ = nullptr;
    qz9_play_t play_ = nullptr;
};

/// Owns a pointer that the library handed out; it is empty when there was nothing to hand out.
using Handle = std::unique_ptr<void, Release>;

/// Throws `util::assertion_failure` with "<name> succeeded" unless the result is `ok`.
void checkCall(qz9_retcode result, const char* name);

/// As `checkCall`, but answers false for `notFound`.
bool checkFound(qz9_retcode result, const char* name);

/// An MP4 stream opened without a memory budget. Handles must be released before it is.
class File {
public:
    explicit File(std::istream* stream);

    qz9_com_t com() const { return com_.get(); }
    qz9_play_t play() const { return play_.get(); }

    /// Whether the box with this bit of `qz9_found` is there.
    bool has(std::uint32_t box) const { return (found_ & box) != 0; }

    /// Empty when the container has no "meta" box.
    Handle meta(qz9_com_container_type container) const;
    Handle sampleDescriptions(std::uint32_t track) const;

private:
    Handle com_;
    Handle play_;
    std::uint32_t found_ = 0;
};

} // namespace vexa::vombat

/// Calls a function of the library, and throws unless it succeeds.
#define QZ9_CALL(function, ...) ::vexa::vombat::checkCall(function(__VA_ARGS__), #function)

/// The same for a function whose subject may be absent; answers whether it is there.
#define QZ9_FIND(function, ...) ::vexa::vombat::checkFound(function(__VA_ARGS__), #function)
