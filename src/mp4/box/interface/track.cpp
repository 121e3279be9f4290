#include "mp4/box/interface/track.h"

#include "mp4/box/boxes/data_references.h"
#include "mp4/box/boxes/headers.h"
#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

struct DataReferences {
    DataReferences(const File& file, const CountedBox& dref)
        : block(file.load(dref.entries)),
          entries(parseDataReferences(file.memory(), block.cursor(), dref.declaredCount)) {}

    Block block;
    List<DataReference> entries;
};

using TrackIds = List<std::uint32_t>;

TrackIds readTrackReferences(const File& file, Span tref, std::uint32_t type) {
    const Block block = file.load(tref);
    for (LoadedBox& box : children(block.cursor())) {
        if (box.type == type) {
            TrackIds ids(file.memory());
            while (box.payload.remaining() >= 4) {
                ids.push_back(box.payload.u32());
            }
            return ids;
        }
    }
    fail(notFound);
}

const TrackTables& tablesOf(qz9_play_t play, std::uint32_t track) {
    return playOf(play).active(track).tables();
}

Span mediaHeaderOfType(qz9_play_t play, std::uint32_t track, std::uint32_t type) {
    const Box& header = present(tablesOf(play, track).mediaHeader);
    require(header.type == type, notFound);
    return header.payload;
}

std::optional<std::uint64_t> toMediaTime(qz9_play_t play, const Track& track, const EditList* edits, std::uint32_t mode,
                                         std::uint64_t movieTime) {
    require(edits == nullptr || &edits->track() == &track, invalidArgument);
    require(track.mediaHeader.has_value());
    if (edits != nullptr) {
        return edits->mediaTime(movieTime, instantOf(movieTime, mode, notFound));
    }
    return rescale(movieTime, playOf(play).movie().timescale, track.timescale);
}

const DataReference& referenceOf(void* dref, std::uint32_t n) {
    return nth(as<DataReferences>(dref).entries, n);
}

} // namespace

qz9_retcode qz9_play_use_track(qz9_play_t play, std::uint32_t track) {
    return call({play, track}, [&] { playOf(play).use(track); });
}

qz9_retcode qz9_play_unuse_track(qz9_play_t play, std::uint32_t track) {
    return call({play, track}, [&] {
        require(playOf(play).isInUse(track), wrongKind);
        playOf(play).unuse(track);
    });
}

qz9_retcode qz9_play_get_trak_box_info(qz9_play_t play, std::uint32_t track, qz9_box_location* location) {
    return call({play, track, location}, [&] { *location = playOf(play).track(track).location; });
}

qz9_retcode qz9_play_get_tkhd_info(qz9_play_t play, std::uint32_t track, qz9_play_tkhd_info* info) {
    return call({play, track, info},
                [&] { *info = readTrackHeader(fileOf(play), present(playOf(play).track(track).header)); });
}

qz9_retcode qz9_play_get_mdhd_info(qz9_play_t play, std::uint32_t track, qz9_play_mdhd_info* info) {
    return call({play, track, info},
                [&] { *info = readMediaHeader(fileOf(play), present(playOf(play).track(track).mediaHeader)); });
}

qz9_retcode qz9_play_get_hdlr_info(qz9_play_t play, std::uint32_t track, qz9_play_hdlr_info* info) {
    return call({play, track, info}, [&] { *info = present(playOf(play).track(track).handler); });
}

qz9_retcode qz9_play_get_trex_info(qz9_play_t play, std::uint32_t track, qz9_play_trex_info* info) {
    return call({play, track, info},
                [&] { *info = present(playOf(play).movie().findTrackExtends(playOf(play).track(track).id)); });
}

qz9_retcode qz9_play_get_media_header_type(qz9_play_t play, std::uint32_t track, std::uint32_t* type) {
    return call({play, track, type}, [&] { *type = present(tablesOf(play, track).mediaHeader).type; });
}

qz9_retcode qz9_play_get_vmhd_info(qz9_play_t play, std::uint32_t track, qz9_play_vmhd_info* info) {
    return call({play, track, info},
                [&] { *info = readVideoMediaHeader(fileOf(play), mediaHeaderOfType(play, track, fourcc("vmhd"))); });
}

qz9_retcode qz9_play_get_smhd_info(qz9_play_t play, std::uint32_t track, qz9_play_smhd_info* info) {
    return call({play, track, info},
                [&] { *info = readSoundMediaHeader(fileOf(play), mediaHeaderOfType(play, track, fourcc("smhd"))); });
}

qz9_retcode qz9_play_calc_track_media_duration(qz9_play_t play, std::uint32_t track, std::uint32_t mode,
                                               std::uint64_t* duration) {
    return call({play, track, duration}, [&] { *duration = playOf(play).calculateTrackDuration(track, mode == 1); });
}

qz9_retcode qz9_play_get_track_media_duration(qz9_play_t play, std::uint32_t track, std::uint32_t mode,
                                              std::uint64_t* duration) {
    return call({play, track, duration}, [&] { *duration = playOf(play).trackDuration(track, mode == 1); });
}

qz9_retcode qz9_play_get_mediatime_by_movietime(qz9_play_t play, std::uint32_t track, void* elst, std::uint32_t mode,
                                                std::uint64_t movieTime, std::uint32_t* emptyEdit,
                                                std::uint64_t* mediaTime) {
    return call({play, track, emptyEdit, mediaTime}, [&] {
        const auto time = toMediaTime(play, tablesOf(play, track).track, static_cast<EditList*>(elst), mode, movieTime);
        *emptyEdit = !time;
        *mediaTime = time.value_or(0);
    });
}

qz9_retcode qz9_play_get_elst(qz9_play_t play, std::uint32_t track, void** elst) {
    return call({play, track, elst}, [&] { *elst = newHandle<EditList>(play, playOf(play).editList(track)); });
}

qz9_retcode qz9_play_release_elst(qz9_play_t play, void* elst) {
    return releaseHandle<EditList>(play, elst);
}

qz9_retcode qz9_play_get_elst_entry_num(qz9_play_t play, void* elst, std::uint32_t* count) {
    return call({play, elst, count}, [&] { *count = countOf(as<EditList>(elst).edits()); });
}

qz9_retcode qz9_play_get_elst_entry_info(qz9_play_t play, void* elst, std::uint32_t n, qz9_play_elst_entry_info* info) {
    return call({play, elst, n, info}, [&] { *info = nth(as<EditList>(elst).edits(), n); });
}

qz9_retcode qz9_play_get_dref(qz9_play_t play, std::uint32_t track, void** dref) {
    return call({play, track, dref}, [&] {
        *dref = newHandle<DataReferences>(play, fileOf(play), present(tablesOf(play, track).dataReferences));
    });
}

qz9_retcode qz9_play_release_dref(qz9_play_t play, void* dref) {
    return releaseHandle<DataReferences>(play, dref);
}

qz9_retcode qz9_play_get_dref_entry_num(qz9_play_t play, void* dref, std::uint32_t* count) {
    return call({play, dref, count}, [&] { *count = countOf(as<DataReferences>(dref).entries); });
}

qz9_retcode qz9_play_get_dref_entry_info(qz9_play_t play, void* dref, std::uint32_t n, qz9_play_dref_entry_info* info) {
    return call({play, dref, n, info}, [&] { *info = referenceOf(dref, n).info(); });
}

qz9_retcode qz9_play_get_dref_entry_location(qz9_play_t play, void* dref, std::uint32_t n, std::uint32_t size,
                                             void* buffer) {
    return call({play, dref, n, buffer}, [&] { copyBody(play, referenceOf(dref, n).location(), size, buffer); });
}

qz9_retcode qz9_play_get_dref_entry_name(qz9_play_t play, void* dref, std::uint32_t n, std::uint32_t size,
                                         void* buffer) {
    return call({play, dref, n, buffer}, [&] { copyBody(play, referenceOf(dref, n).name(), size, buffer); });
}

qz9_retcode qz9_play_get_tref(qz9_play_t play, std::uint32_t track, std::uint32_t type, void** tref) {
    return call({play, track, tref}, [&] {
        *tref = newHandle<TrackIds>(play,
                                    readTrackReferences(fileOf(play), present(tablesOf(play, track).references), type));
    });
}

qz9_retcode qz9_play_release_tref(qz9_play_t play, void* tref) {
    return releaseHandle<TrackIds>(play, tref);
}

qz9_retcode qz9_play_get_tref_track_id_num(qz9_play_t play, void* tref, std::uint32_t* count) {
    return call({play, tref, count}, [&] { *count = countOf(as<TrackIds>(tref)); });
}

qz9_retcode qz9_play_get_tref_track_id(qz9_play_t play, void* tref, std::uint32_t n, std::uint32_t* trackId) {
    return call({play, tref, n, trackId}, [&] { *trackId = nth(as<TrackIds>(tref), n); });
}

} // namespace vexa
