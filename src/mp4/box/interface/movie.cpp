#include "mp4/box/interface/movie.h"

#include "mp4/box/boxes/headers.h"
#include "mp4/box/boxes/meta.h"
#include "mp4/box/descriptions/descriptors.h"
#include "mp4/box/interface/call.h"
#include "mp4/box/play/movie_duration.h"

namespace vexa {

using namespace box;

namespace {

using BoxList = List<qz9_box_info>;

const BoxTree& treeOf(qz9_play_t play) {
    return playOf(play).tree();
}

const Movie& movieOf(qz9_play_t play) {
    return playOf(play).movie();
}

struct FileType {
    qz9_play_ftyp_info info;
    Table brands;
};

FileType readFileType(qz9_play_t play) {
    Head<8> in(fileOf(play), present(treeOf(play).fileType));
    return {{in.u32(), in.u32()}, tableIn(in.tail(), 4, UINT32_MAX)};
}

Table downloadEntries(qz9_play_t play) {
    return tableIn(present(treeOf(play).downloadEntries), 8, UINT32_MAX);
}

Head<8> readEntry(qz9_play_t play, const Table& table, std::uint64_t n) {
    require(n <= table.count, notFound);
    return {fileOf(play), {table.offset + (n - 1) * table.width, table.width}};
}

bool hasBrand(qz9_play_t play, std::uint32_t brand) {
    const Table brands = readFileType(play).brands;
    require(brands.count != 0, notFound);
    for (std::uint64_t n = 1; n <= brands.count; ++n) {
        if (readEntry(play, brands, n).u32() == brand) {
            return true;
        }
    }
    return false;
}

Span findFileMeta(qz9_play_t play) {
    if (const auto& recorded = treeOf(play).meta) {
        return *recorded;
    }
    // The open may have stopped at the first fragment.
    File& file = fileOf(play);
    return contentOf(file, present(children(file, file.measure()).first(fourcc("meta"))));
}

const ItemLocations& itemLocations(void* meta) {
    return present(as<Meta>(meta).itemLocations);
}

} // namespace

qz9_retcode qz9_play_init(qz9_com_t com, void* file, const qz9_play_init_opt* options, qz9_play_t* play,
                          std::uint32_t* foundMask) {
    return call({com, file, options, play, foundMask}, [&] {
        Memory& memory = as<Memory>(com);
        memory.setBudget(options->memoryTotal, options->runtimePercentage, Play::cost);
        auto opened = make<Play, Play::cost>(memory, Pool::records, memory, file, *options);
        *foundMask = opened->tree().foundMask();
        *play = opened.release();
    });
}

qz9_retcode qz9_play_exit(qz9_play_t play) {
    return releaseHandle<Play>(play, play);
}

qz9_retcode qz9_play_get_ftyp_info(qz9_play_t play, qz9_play_ftyp_info* info) {
    return call({play, info}, [&] { *info = readFileType(play).info; });
}

qz9_retcode qz9_play_get_ftyp_compatible_brand_num(qz9_play_t play, std::uint32_t* count) {
    return call({play, count}, [&] { *count = readFileType(play).brands.count; });
}

qz9_retcode qz9_play_get_ftyp_compatible_brand(qz9_play_t play, std::uint32_t n, std::uint32_t* brand) {
    return call({play, n, brand}, [&] { *brand = readEntry(play, readFileType(play).brands, n).u32(); });
}

qz9_retcode qz9_play_has_compatible_brand(qz9_play_t play, std::uint32_t brand, std::uint32_t* found) {
    return call({play, found}, [&] { *found = hasBrand(play, brand); });
}

qz9_retcode qz9_play_get_bloc_info(qz9_play_t play, qz9_play_bloc_info* info) {
    return call({play, info}, [&] { *info = readBaseLocation(fileOf(play), present(treeOf(play).baseLocation)); });
}

qz9_retcode qz9_play_get_pdin_entry_num(qz9_play_t play, std::uint32_t* count) {
    return call({play, count}, [&] { *count = downloadEntries(play).count; });
}

qz9_retcode qz9_play_get_pdin_entry_info(qz9_play_t play, std::uint32_t n, qz9_play_pdin_entry_info* info) {
    return call({play, n, info}, [&] {
        auto in = readEntry(play, downloadEntries(play), n);
        *info = {in.u32(), in.u32()};
    });
}

qz9_retcode qz9_play_get_mvhd_info(qz9_play_t play, qz9_play_mvhd_info* info) {
    return call({play, info}, [&] { *info = readMovieHeader(fileOf(play), present(movieOf(play).header)); });
}

qz9_retcode qz9_play_get_mehd_info(qz9_play_t play, std::uint64_t* fragmentDuration) {
    return call({play, fragmentDuration}, [&] { *fragmentDuration = present(movieOf(play).fragmentDuration); });
}

qz9_retcode qz9_play_get_ainf_info(qz9_play_t play, qz9_play_ainf_info* info) {
    return call({play, info}, [&] { *info = present(movieOf(play).assetInformation); });
}

qz9_retcode qz9_play_get_iods_info(qz9_play_t play, qz9_play_iods_info* info) {
    return call({play, info}, [&] {
        *info = parseInitialObjectDescriptor(fileOf(play).load(present(movieOf(play).objectDescriptor)).cursor());
    });
}

qz9_retcode qz9_play_get_pssh_num(qz9_play_t play, std::uint32_t* count) {
    return call({play, count}, [&] { *count = countOf(movieOf(play).protectionSystems); });
}

qz9_retcode qz9_play_get_pssh_info(qz9_play_t play, std::uint32_t n, qz9_play_pssh_info* info) {
    return call({play, n, info}, [&] { *info = nth(movieOf(play).protectionSystems, n).info; });
}

qz9_retcode qz9_play_get_pssh_kid(qz9_play_t play, std::uint32_t n, std::uint32_t key, qz9_uuid* keyId) {
    return call({play, n, key, keyId}, [&] { *keyId = nth(nth(movieOf(play).protectionSystems, n).keyIds, key); });
}

qz9_retcode qz9_play_get_moov_box_info(qz9_play_t play, qz9_box_location* location) {
    return call({play, location}, [&] { *location = present(movieOf(play).location); });
}

qz9_retcode qz9_play_get_free_box_info(qz9_play_t play, qz9_box_location* location) {
    return call({play, location}, [&] { *location = present(movieOf(play).trailingFree); });
}

qz9_retcode qz9_play_get_mdri_box_info(qz9_play_t play, qz9_box_location* location) {
    return call({play, location}, [&] { *location = present(treeOf(play).mdri); });
}

qz9_retcode qz9_play_get_uuid_mtsd_box_info(qz9_play_t play, qz9_box_location* location) {
    return call({play, location}, [&] { *location = present(treeOf(play).mtsd); });
}

qz9_retcode qz9_play_get_uuid_fixed_box_info(qz9_play_t play, qz9_box_location* location) {
    return call({play, location}, [&] { *location = present(treeOf(play).fixedUuid); });
}

qz9_retcode qz9_play_get_track_num(qz9_play_t play, std::uint32_t* count) {
    return call({play, count}, [&] { *count = countOf(movieOf(play).tracks); });
}

qz9_retcode qz9_play_get_track_no_by_track_id(qz9_play_t play, std::uint32_t trackId, std::uint32_t* track) {
    return call({play, track}, [&] { *track = present(movieOf(play).findTrack(trackId)); });
}

qz9_retcode qz9_play_get_movie_media_duration(qz9_play_t play, std::uint32_t mode, std::uint64_t* duration) {
    return call({play, duration}, [&] { *duration = presentationDuration(playOf(play), mode != 0); });
}

qz9_retcode qz9_play_calc_movie_media_duration(qz9_play_t play, std::uint32_t mode, std::uint64_t* duration) {
    return call({play, duration}, [&] { *duration = mediaDuration(playOf(play), mode != 0); });
}

qz9_retcode qz9_play_get_meta(qz9_play_t play, qz9_com_container_type container, void** meta) {
    return call({play, meta}, [&] {
        const bool ofMovie = container == qz9_com_container_type::movie;
        require(ofMovie || container == qz9_com_container_type::file, invalidArgument);
        *meta = newHandle<Meta>(play, fileOf(play), ofMovie ? present(movieOf(play).meta) : findFileMeta(play));
    });
}

qz9_retcode qz9_play_release_meta(qz9_play_t play, void* meta) {
    return releaseHandle<Meta>(play, meta);
}

qz9_retcode qz9_play_get_meta_hdlr_info(qz9_play_t play, void* meta, qz9_play_hdlr_info* info) {
    return call({play, meta, info}, [&] { *info = present(as<Meta>(meta).handler); });
}

qz9_retcode qz9_play_get_meta_xml_info(qz9_play_t play, void* meta, qz9_span* text) {
    return call({play, meta, text}, [&] { *text = present(as<Meta>(meta).xml); });
}

qz9_retcode qz9_play_get_meta_iloc_info(qz9_play_t play, void* meta, qz9_play_iloc_info* info) {
    return call({play, meta, info}, [&] { *info = itemLocations(meta).info(); });
}

qz9_retcode qz9_play_get_meta_iloc_item_info(qz9_play_t play, void* meta, std::uint32_t item,
                                             qz9_play_iloc_item_info* info) {
    return call({play, meta, item, info}, [&] { *info = itemLocations(meta).item(item); });
}

qz9_retcode qz9_play_get_meta_iloc_extent_info(qz9_play_t play, void* meta, std::uint32_t item, std::uint32_t extent,
                                               qz9_play_iloc_extent_info* info) {
    return call({play, meta, item, extent, info}, [&] { *info = itemLocations(meta).extent(item, extent); });
}

qz9_retcode qz9_play_get_meta_idat_info(qz9_play_t play, void* meta, qz9_box_location* location) {
    return call({play, meta, location}, [&] { *location = present(as<Meta>(meta).itemData); });
}

qz9_retcode qz9_play_get_box_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, void** list) {
    return call({play, list, size >= 8}, [&] {
        *list = newHandle<BoxList>(play, listBoxes(fileOf(play), {offset, size}));
    });
}

qz9_retcode qz9_play_release_box_list(qz9_play_t play, void* list) {
    return releaseHandle<BoxList>(play, list);
}

qz9_retcode qz9_play_get_box_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count) {
    return call({play, list, count}, [&] { *count = countOf(as<BoxList>(list)); });
}

qz9_retcode qz9_play_get_box_list_entry_info(qz9_play_t play, void* list, std::uint32_t n, qz9_box_info* info) {
    return call({play, list, n, info}, [&] { *info = nth(as<BoxList>(list), n); });
}

} // namespace vexa
