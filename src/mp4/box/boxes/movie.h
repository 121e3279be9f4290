#pragma once

#include "mp4/box/boxes/private_items.h"

namespace vexa::box {

/// What is known of every track once the file is open. The rest is read when the track is put in use.
struct Track {
    qz9_box_location location{};
    std::optional<Span> header;
    std::uint32_t id = 0;
    std::optional<Span> mediaHeader;
    std::uint32_t timescale = 0;
    std::uint64_t mediaDuration = 0;
    std::optional<qz9_play_hdlr_info> handler;
    std::optional<PrivateItems> userMetadata;

    std::uint32_t handlerType() const { return handler ? handler->handlerType : 0; }
};

/// A "pssh" box.
struct ProtectionSystem {
    qz9_play_pssh_info info;
    List<qz9_uuid> keyIds;
};

/// The "moov" box; empty when the file has none.
struct Movie {
    explicit Movie(Memory& memory) : tracks(memory), trackExtends(memory), protectionSystems(memory) {}

    bool isFragmented() const { return !trackExtends.empty(); }

    /// The number of the first track with an ID.
    std::optional<std::uint32_t> findTrack(std::uint32_t id) const;

    /// The fragment defaults of the track with an ID, or null.
    const qz9_play_trex_info* findTrackExtends(std::uint32_t id) const;

    std::optional<qz9_box_location> location;
    std::optional<Span> header;
    std::uint32_t timescale = 0;
    std::optional<qz9_play_ainf_info> assetInformation;
    std::optional<Span> objectDescriptor;
    std::optional<Span> meta;
    List<Track> tracks;
    std::optional<PrivateItems> userMetadata;
    std::optional<std::uint64_t> fragmentDuration;
    List<qz9_play_trex_info> trackExtends;
    List<ProtectionSystem> protectionSystems;
    std::optional<qz9_box_location> trailingFree;
};

/// Reads a "moov" box. Of the children that belong there once, only the first is looked at.
Movie readMovie(const File& file, const Box& moov);

} // namespace vexa::box
