#pragma once

#include "vexa/klv/writer.h"

#include <cstddef>

namespace vexa {

/// Lets the kit's writers have a `GenericKLVWriter` hold its small writes back and hand them to the stream together,
/// so that a run of small elements costs one write to the stream in place of one each. Large values still go from the
/// caller's buffer to the stream unchanged, after what is held back. Every write is tested as before, but a write that
/// is held back can fail only when it is handed on.
class KLVWriteGathering {
public:
    /// The most that is held back at a time.
    static constexpr std::size_t capacity = std::size_t{256} << 10;
    /// Writes of at least this size are never held back.
    static constexpr std::size_t largeWrite = std::size_t{64} << 10;

    /// Holds small writes back from now on.
    static void start(GenericKLVWriter& writer);
    /// Hands on what is held back, and goes on holding small writes back.
    static void send(GenericKLVWriter& writer);
    /// Hands on what is held back, and writes at once from now on, also when the write fails. Throws
    /// util::assertion_failure when the stream fails.
    static void finish(GenericKLVWriter& writer);
};

} // namespace vexa
