#include "mp4/box/boxes/headers.h"

namespace vexa::box {
namespace {

/// The fields that the movie header and the media header start with.
template <class Info>
Info readTimes(Cursor& in) {
    const std::uint8_t version = in.fullBox(1).version;
    Info info{};
    info.creationTime = in.versioned(version);
    info.modificationTime = in.versioned(version);
    info.timescale = in.u32();
    info.duration = in.versioned(version);
    return info;
}

} // namespace

qz9_play_mvhd_info readMovieHeader(const File& file, Span payload) {
    Head<112> in(file, payload);
    auto info = readTimes<qz9_play_mvhd_info>(in);
    info.rate = in.fixed16();
    info.volume = in.fixed8();
    in.skip(10);
    info.matrix = in.array<qz9_matrix>();
    in.skip(24);
    info.nextTrackId = in.u32();
    return info;
}

qz9_play_tkhd_info readTrackHeader(const File& file, Span payload) {
    Head<96> in(file, payload);
    const auto [version, flags] = in.fullBox(1);
    qz9_play_tkhd_info info{};
    info.flags = flags;
    info.creationTime = in.versioned(version);
    info.modificationTime = in.versioned(version);
    info.trackId = in.u32();
    in.skip(4);
    info.duration = in.versioned(version);
    in.skip(8);
    info.layer = in.u16();
    info.alternateGroup = in.u16();
    info.volume = in.fixed8();
    in.skip(2);
    info.matrix = in.array<qz9_matrix>();
    info.width = in.fixed16();
    info.height = in.fixed16();
    return info;
}

qz9_play_mdhd_info readMediaHeader(const File& file, Span payload) {
    Head<36> in(file, payload);
    auto info = readTimes<qz9_play_mdhd_info>(in);
    info.language = Bits(in).skip(1).take<std::uint16_t>(15);
    in.skip(2);
    return info;
}

qz9_play_hdlr_info readHandler(const File& file, Span payload) {
    Head<24> in(file, payload);
    in.fullBox();
    in.skip(4);
    const std::uint32_t type = in.u32();
    in.skip(12);
    return {type, in.tail()};
}

qz9_play_vmhd_info readVideoMediaHeader(const File& file, Span payload) {
    Head<12> in(file, payload);
    in.fullBox();
    return {in.u16(), {in.u16(), in.u16(), in.u16()}};
}

qz9_play_smhd_info readSoundMediaHeader(const File& file, Span payload) {
    Head<8> in(file, payload);
    in.fullBox();
    const qz9_fixed8 balance = in.fixed8();
    in.skip(2);
    return {balance};
}

qz9_play_trex_info readTrackExtends(const File& file, Span payload) {
    Head<24> in(file, payload);
    in.fullBox();
    return {in.u32(), in.u32(), in.u32(), in.u32(), in.u32()};
}

qz9_play_ainf_info readAssetInformation(const File& file, Span payload) {
    Head<8> in(file, payload);
    return {in.fullBox().flags, in.u32(), in.tail()};
}

qz9_play_bloc_info readBaseLocation(const File& file, Span payload) {
    using Location = decltype(qz9_play_bloc_info::baseLocation);
    Head<1028> in(file, payload);
    in.fullBox();
    const qz9_play_bloc_info info{in.array<Location>(), in.array<Location>()};
    in.skip(512);
    return info;
}

std::uint64_t readTimeBox(const File& file, Span payload) {
    Head<12> in(file, payload);
    return in.versioned(in.fullBox(1).version);
}

std::uint32_t readFlags(const File& file, Span payload) {
    return Head<4>(file, payload).fullBox().flags;
}

} // namespace vexa::box
