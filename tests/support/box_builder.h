#pragma once

/// \file
/// Puts small ISO base media files together, as strings of bytes that are joined with `+`.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace vexa::test::mp4 {

using Data = std::string;
using Numbers = std::initializer_list<std::uint64_t>;

/// Big-endian numbers of one width.
inline Data numbers(int width, Numbers values) {
    Data bytes;
    for (const std::uint64_t value : values) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
            bytes += static_cast<char>(value >> shift);
        }
    }
    return bytes;
}

inline Data u8(Numbers values) {
    return numbers(1, values);
}
inline Data u16(Numbers values) {
    return numbers(2, values);
}
inline Data u32(Numbers values) {
    return numbers(4, values);
}
inline Data u64(Numbers values) {
    return numbers(8, values);
}
inline Data zeros(std::size_t count) {
    return Data(count, '\0');
}

inline Data box(const Data& type, const Data& payload = {}) {
    return u32({payload.size() + 8}) + type + payload;
}

/// A full box; the version is the top byte of `versionAndFlags`.
inline Data full(const Data& type, const Data& content, std::uint32_t versionAndFlags = 0) {
    return box(type, u32({versionAndFlags}) + content);
}

inline constexpr std::uint32_t version1 = 0x01000000;

/// A full box that is a count and entries of `fields` 32-bit numbers each.
inline Data table(const Data& type, std::size_t fields, Numbers values, std::uint32_t versionAndFlags = 0) {
    return full(type, u32({values.size() / fields}) + u32(values), versionAndFlags);
}

/// A private "uuid" box.
inline Data privateBox(const Data& code, const Data& payload) {
    return box("uuid", code + u32({0x21D24FCE, 0xBB88695C, 0xFAC9C740}) + payload);
}

/// An entry of an MTDF or MTDT item.
inline Data metadataEntry(std::uint32_t tag, std::uint16_t first, std::uint16_t second, const Data& value) {
    return u16({value.size() + 10}) + u32({tag}) + u16({first, second}) + value;
}

/// An MPEG-4 descriptor of less than 128 bytes.
inline Data descriptor(std::uint8_t tag, const Data& body) {
    return u8({tag, body.size()}) + body;
}

inline Data handler(const Data& type) {
    return full("hdlr", zeros(4) + type + zeros(12) + "name");
}

inline Data visualEntry(const Data& format, const Data& children, std::uint16_t width = 64, std::uint16_t height = 48) {
    return box(format, zeros(6) + u16({1}) + zeros(16) + u16({width, height, 72, 0, 72, 0, 0, 0, 1}) + zeros(32) +
                           u16({24, 0xFFFF}) + children);
}

inline Data audioEntry(const Data& format, const Data& children, std::uint16_t channels = 2, std::uint16_t bits = 16) {
    return box(format, zeros(6) + u16({1}) + zeros(8) + u16({channels, bits, 0, 0, 48000, 0}) + children);
}

/// An "stsd" box with one entry.
inline Data descriptions(const Data& entry) {
    return full("stsd", u32({1}) + entry);
}

/// What a "trak" box is made from.
struct TrackParts {
    std::uint32_t id = 1;
    Data handlerType = "vide";
    std::uint32_t timescale = 1000;
    std::uint64_t duration = 0;
    Data inStbl = {};
    Data inMinf = {};
    Data inTrak = {};
};

inline Data track(const TrackParts& parts) {
    const Data tkhd = full("tkhd", u32({0, 0, parts.id}) + zeros(68), 3);
    const Data mdhd =
        full("mdhd", u64({0, 0}) + u32({parts.timescale}) + u64({parts.duration}) + u16({0x95C4, 0}), version1);
    const Data minf = box("minf", parts.inMinf + box("stbl", parts.inStbl));
    return box("trak", tkhd + box("mdia", mdhd + handler(parts.handlerType) + minf) + parts.inTrak);
}

/// A "moov" box with a timescale of 1000.
inline Data movie(const Data& children) {
    return box("moov", full("mvhd", u32({0, 0, 1000, 0, 0x10000}) + zeros(72) + u32({9})) + children);
}

} // namespace vexa::test::mp4
