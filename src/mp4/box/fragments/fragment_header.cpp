/*
 * Finds the "traf" of a track in a "moof" and works out its sample defaults and the base offset of
 * its data. `readHeader` completes the "tfhd" fields from the track's "trex". When the flags give
 * neither a base offset nor the "moof" as base, `dataEndBefore` follows the runs of the earlier
 * "traf" boxes to learn where their data ends.
 */
#include "mp4/box/fragments/fragment_header.h"

#include "mp4/box/fragments/track_runs.h"

namespace vexa::box {
namespace {

namespace flag {
constexpr std::uint32_t baseDataOffset = 0x1;
constexpr std::uint32_t descriptionIndex = 0x2;
constexpr std::uint32_t duration = 0x8;
constexpr std::uint32_t size = 0x10;
constexpr std::uint32_t sampleFlags = 0x20;
constexpr std::uint32_t baseIsMoof = 0x20000;
} // namespace flag

struct ReadHeader : FragmentHeader {
    const Track* track;
    bool followsPreviousData; ///< The base data offset is not known yet.
};

Span findHeaderBox(const File& file, const Box& traf) {
    for (const Box& box : children(file, traf.payload)) {
        if (box.type == fourcc("tfhd")) {
            return box.payload;
        }
    }
    fail(malformed);
}

ReadHeader readHeader(const File& file, const Movie& movie, const Box& moof, const Box& traf) {
    // The longest header has 4 bytes of version and flags, 4 of track ID, 8 of base offset and
    // four optional fields of 4 bytes, 32 in all.
    Head<32> in(file, findHeaderBox(file, traf));
    const std::uint32_t flags = in.fullBox().flags;
    const std::uint32_t id = in.u32();
    const Track& track = nth(movie.tracks, present(movie.findTrack(id), malformed));
    const qz9_play_trex_info* extends = movie.findTrackExtends(id);
    // Without a "trex", the fields that the header leaves out become zero.
    const qz9_play_trex_info given = extends != nullptr ? *extends : qz9_play_trex_info{};
    // A call consumes four bytes only if its bit is set, so the calls must follow the order of the
    // fields in the box, after the base offset. The braces of `defaults` evaluate them in that
    // order.
    const auto field = [&](std::uint32_t bit, std::uint32_t otherwise) {
        return (flags & bit) != 0 ? in.u32() : otherwise;
    };
    const std::uint64_t base = (flags & flag::baseDataOffset) != 0 ? in.number(8) : moof.box.offset;
    const qz9_play_trex_info defaults{id, field(flag::descriptionIndex, given.sampleDescriptionIndex),
                                      field(flag::duration, given.sampleDuration), field(flag::size, given.sampleSize),
                                      field(flag::sampleFlags, given.sampleFlags)};
    return {{moof, traf.payload, base, defaults}, &track, (flags & (flag::baseDataOffset | flag::baseIsMoof)) == 0};
}

/// Where the data of the "traf" that precedes `traf` ends; the start of the "moof" for the first.
std::uint64_t dataEndBefore(const File& file, const Movie& movie, const Box& moof, const Box& traf,
                            std::uint64_t allowance) {
    std::uint64_t end = moof.box.offset;
    // The span stops where `traf` begins, so only the boxes before it are visited.
    for (const Box& box : children(file, {moof.payload.offset, traf.box.offset - moof.payload.offset})) {
        if (box.type == fourcc("traf")) {
            ReadHeader header = readHeader(file, movie, moof, box);
            // With a "moof" at 1000 and first data that ends at 5000, a second "traf" without a
            // base of its own starts at 5000. One that has its own base restarts the chain from
            // there.
            header.baseDataOffset = header.followsPreviousData ? end : header.baseDataOffset;
            end = TrackRuns(file, header, allowance).dataEnd();
        }
    }
    return end;
}

} // namespace

std::optional<FragmentHeader> findTrackFragment(const File& file, const Movie& movie, const Box& moof,
                                                const Track& track, std::uint64_t allowance) {
    for (const Box& box : children(file, moof.payload)) {
        if (box.type != fourcc("traf")) {
            continue;
        }
        // Addresses are compared, so `track` must be the element of `movie.tracks` itself; a copy
        // would not match.
        if (ReadHeader header = readHeader(file, movie, moof, box); header.track == &track) {
            if (header.followsPreviousData) {
                header.baseDataOffset = dataEndBefore(file, movie, moof, box, allowance);
            }
            return header;
        }
    }
    return std::nullopt;
}

} // namespace vexa::box
