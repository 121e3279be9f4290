/*
 * Takes boxes and descriptors off the front of a range, one for each call. A header is parsed,
 * cutToRange turns its declared size into spans, and takeFrom moves the rest past the box, so
 * repeated calls step through siblings. The forms over a file read only headers and return
 * locations, while those over a cursor also give the payload.
 */
#include "mp4/box/core/walk.h"

namespace vexa::box {
namespace {

constexpr std::uint64_t boxHeaderSize = 8;
constexpr std::uint64_t shortHeaderSize = 6;
constexpr std::uint64_t descriptorHeaderSize = 2;

/// The box at the start of `range`, whose header `in` has just read.
Box cutToRange(std::uint32_t type, std::uint64_t size, const Cursor& in, Span range) {
    // The size counts the header, so 4 with an 8-byte header fails. This also means that a box
    // taken moves the walk forward.
    require(size >= in.position() - range.offset);
    const Span box{range.offset, std::min(size, range.size)};
    return {{box, from(box, in.position())}, type};
}

Box readBoxHeader(Cursor in, Span range) {
    constexpr std::uint32_t sizeFollows = 1;
    const std::uint32_t shortSize = in.u32();
    const std::uint32_t type = in.u32();
    const std::uint64_t size = shortSize == sizeFollows ? in.number(8) : shortSize;
    return cutToRange(type, size == 0 ? range.size : size, in, range);
}

Box takeFrom(Span& rest, const Box& box) {
    rest = from(rest, endOf(box.box));
    return box;
}

LoadedBox takeFrom(Cursor& rest, const Box& box) {
    return {box.type, box.box, Cursor(rest.bytes(box.box.size).last(box.payload.size), box.payload.offset)};
}

} // namespace

std::optional<Box> nextBox(const File& file, Span& rest) {
    if (rest.size < boxHeaderSize) {
        return std::nullopt;
    }
    // 16 bytes hold the longest header: two 4-byte words and the 8-byte size that follows when the
    // first word is 1.
    return takeFrom(rest, readBoxHeader(Head<16>(file, rest), rest));
}

std::optional<LoadedBox> nextBox(Cursor& rest) {
    if (rest.remaining() < boxHeaderSize) {
        return std::nullopt;
    }
    return takeFrom(rest, readBoxHeader(rest, rest.span()));
}

std::optional<Box> nextShortBox(const File& file, Span& rest) {
    if (rest.size < shortHeaderSize) {
        return std::nullopt;
    }
    Head<shortHeaderSize> in(file, rest);
    const std::uint16_t size = in.u16();
    const std::uint32_t tag = in.u32();
    // A size of 0 does not mean "to the end" here; anything below the 6 header bytes is refused.
    return takeFrom(rest, cutToRange(tag, size, in, rest));
}

std::optional<LoadedBox> nextDescriptor(Cursor& rest) {
    if (rest.remaining() < descriptorHeaderSize) {
        return std::nullopt;
    }
    Cursor in = rest;
    const std::uint8_t tag = in.u8();
    std::uint64_t size = 0;
    for (int sizeBytes = 1; sizeBytes <= 4; ++sizeBytes) {
        const std::uint8_t byte = in.u8();
        // Seven bits come from each byte, and a set top bit announces another: 0x81 0x05 gives 1
        // << 7 | 5 = 133.
        size = size << 7 | (byte & 0x7FU);
        if ((byte & 0x80) == 0) {
            // The declared size leaves the header out, so it is added: 3 + 133 = 136 bytes in all.
            return takeFrom(rest, cutToRange(tag, in.position() - rest.position() + size, in, rest.span()));
        }
    }
    fail(malformed);
}

Span contentOf(const File& file, const Box& box) {
    Head<4> in(file, box.payload);
    in.fullBox();
    return in.tail();
}

} // namespace vexa::box
