#pragma once

#include "mp4/box/core/cursor.h"
#include "mp4/box/core/memory.h"

namespace vexa::box {

/// A stretch of the file, held in the pool of records.
struct Block {
    List<std::uint8_t> bytes;
    std::uint64_t fileOffset;

    Cursor cursor() const { return {bytes, fileOffset}; }
};

/// The caller's file, reached through the callbacks. Every failure and every short read is an `ioError`.
class File {
public:
    File(Memory& memory, void* handle) : memory_(memory), handle_(handle) {}

    Memory& memory() const { return memory_; }

    /// Asks for the size of the file and gives its whole span.
    Span measure();

    /// Fills `buffer` from an offset.
    void read(std::uint64_t offset, std::span<std::uint8_t> buffer) const;

    /// Reads a span into a new block. Nothing is allocated for one that reaches beyond the size last measured.
    Block load(Span span) const;

private:
    Memory& memory_;
    void* handle_;
    std::uint64_t size_ = 0;
};

/// A cursor over the first `Capacity` bytes of a span, or all of a shorter one, read without allocating.
template <std::size_t Capacity>
class Head : public Cursor {
public:
    Head(const File& file, Span span) : Cursor({}, span.offset), whole_(span) {
        const auto held = std::span(buffer_).first(std::min<std::uint64_t>(Capacity, span.size));
        file.read(span.offset, held);
        Cursor::operator=(Cursor(held, span.offset));
    }
    Head(const Head&) = delete;
    Head& operator=(const Head&) = delete;

    /// All of the span that follows the fields read so far.
    Span tail() const { return from(whole_, position()); }

private:
    std::array<std::uint8_t, Capacity> buffer_{};
    Span whole_;
};

} // namespace vexa::box
