#include "mp4/box/boxes/movie.h"

#include "mp4/box/boxes/headers.h"

namespace vexa::box {
namespace {

void readMedia(const File& file, const Box& mdia, Track& track) {
    const auto [hdlr, mdhd] = children(file, mdia.payload).firstOfEach(fourcc("hdlr"), fourcc("mdhd"));
    if (hdlr) {
        track.handler = readHandler(file, hdlr->payload);
    }
    if (mdhd) {
        const qz9_play_mdhd_info header = readMediaHeader(file, mdhd->payload);
        track.mediaHeader = mdhd->payload;
        track.timescale = header.timescale;
        track.mediaDuration = header.duration;
    }
}

Track readTrack(const File& file, const Box& trak) {
    Track track;
    track.location = trak;
    const auto [tkhd, mdia] = children(file, trak.payload).firstOfEach(fourcc("tkhd"), fourcc("mdia"));
    if (tkhd) {
        track.header = tkhd->payload;
        track.id = readTrackHeader(file, tkhd->payload).trackId;
    }
    if (mdia) {
        readMedia(file, *mdia, track);
    }
    track.userMetadata = readUserMetadata(file, trak.payload);
    return track;
}

ProtectionSystem readProtectionSystem(const File& file, const Box& pssh) {
    const Block block = file.load(pssh.payload);
    Cursor in = block.cursor();
    ProtectionSystem system{{}, List<qz9_uuid>(file.memory())};
    qz9_play_pssh_info& info = system.info;
    info.version = in.fullBox(UINT8_MAX).version;
    info.systemId = in.array<qz9_uuid>();
    info.keyIdCount = info.version == 0 ? 0 : in.u32();
    while (system.keyIds.size() < info.keyIdCount) {
        system.keyIds.push_back(in.array<qz9_uuid>());
    }
    const std::uint64_t dataSize = in.u32();
    info.data = {in.position(), std::min(dataSize, in.span().size)};
    info.box = pssh.box;
    return system;
}

void readMovieExtends(const File& file, const Box& mvex, Movie& movie) {
    for (const Box& box : children(file, mvex.payload)) {
        if (box.type == fourcc("mehd") && !movie.fragmentDuration) {
            movie.fragmentDuration = readTimeBox(file, box.payload);
        } else if (box.type == fourcc("trex")) {
            movie.trackExtends.push_back(readTrackExtends(file, box.payload));
        }
    }
}

void readSingleChildren(const File& file, const Box& moov, Movie& movie) {
    const auto [mvhd, mvex, ainf, iods, meta] =
        children(file, moov.payload)
            .firstOfEach(fourcc("mvhd"), fourcc("mvex"), fourcc("ainf"), fourcc("iods"), fourcc("meta"));
    if (mvhd) {
        movie.header = mvhd->payload;
        movie.timescale = readMovieHeader(file, mvhd->payload).timescale;
    }
    if (mvex) {
        readMovieExtends(file, *mvex, movie);
    }
    if (ainf) {
        movie.assetInformation = readAssetInformation(file, ainf->payload);
    }
    if (iods) {
        movie.objectDescriptor = contentOf(file, *iods);
    }
    if (meta) {
        movie.meta = contentOf(file, *meta);
    }
}

} // namespace

std::optional<std::uint32_t> Movie::findTrack(std::uint32_t id) const {
    const auto found = std::ranges::find(tracks, id, &Track::id);
    return found == tracks.end() ? std::nullopt : std::optional(static_cast<std::uint32_t>(found - tracks.begin()) + 1);
}

const qz9_play_trex_info* Movie::findTrackExtends(std::uint32_t id) const {
    const auto found = std::ranges::find(trackExtends, id, &qz9_play_trex_info::trackId);
    return found == trackExtends.end() ? nullptr : &*found;
}

Movie readMovie(const File& file, const Box& moov) {
    Movie movie(file.memory());
    movie.location = moov;
    readSingleChildren(file, moov, movie);
    for (const Box& box : children(file, moov.payload)) {
        movie.trailingFree.reset();
        if (box.type == fourcc("trak")) {
            movie.tracks.push_back(readTrack(file, box));
        } else if (box.type == fourcc("pssh")) {
            movie.protectionSystems.push_back(readProtectionSystem(file, box));
        } else if (box.type == fourcc("free")) {
            movie.trailingFree = box;
        }
    }
    movie.userMetadata = readUserMetadata(file, moov.payload);
    return movie;
}

} // namespace vexa::box
