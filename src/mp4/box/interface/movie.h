#pragma once

#include "mp4/box/interface/types.h"

namespace vexa {

/// How a file is opened. All zero means no budget, a short walk and decoding times in "tfra".
struct qz9_play_init_opt {
    std::uint64_t memoryTotal;       ///< The budget in bytes; 0 for none.
    std::uint32_t runtimePercentage; ///< The share of the budget for pool 2.
    std::uint32_t walkOption;        ///< 0 ends the walk over the top-level boxes at the first "moof".
    std::uint32_t reserved;
    std::uint32_t fragmentOption; ///< 1 takes the times in "tfra" as presentation times and ignores "tfdt".
};

/// The bits of the mask that tells which boxes qz9_play_init found.
namespace qz9_found {
inline constexpr std::uint32_t mehd = 0x1;
inline constexpr std::uint32_t trex = 0x2;
inline constexpr std::uint32_t moof = 0x4;
inline constexpr std::uint32_t mfra = 0x8;
inline constexpr std::uint32_t ftyp = 0x10;
inline constexpr std::uint32_t prof = 0x20;
inline constexpr std::uint32_t moov = 0x40;
inline constexpr std::uint32_t iods = 0x80;
inline constexpr std::uint32_t lici = 0x100;
inline constexpr std::uint32_t mtsd = 0x200;
inline constexpr std::uint32_t fixedUuid = 0x400;
inline constexpr std::uint32_t mdri = 0x800;
inline constexpr std::uint32_t pssh = 0x1000;
inline constexpr std::uint32_t trailingFree = 0x2000;
inline constexpr std::uint32_t pdin = 0x4000;
inline constexpr std::uint32_t bloc = 0x8000;
inline constexpr std::uint32_t ainf = 0x10000;
inline constexpr std::uint32_t movieMeta = 0x20000;
inline constexpr std::uint32_t fileMeta = 0x40000;
} // namespace qz9_found

/// Which "meta" box is meant.
enum class qz9_com_container_type : std::uint32_t { file = 1, movie = 2 };

/// The file type box.
struct qz9_play_ftyp_info {
    std::uint32_t majorBrand;
    std::uint32_t minorVersion;
};

/// The movie header.
struct qz9_play_mvhd_info {
    std::uint64_t creationTime;
    std::uint64_t modificationTime;
    std::uint32_t timescale;
    std::uint64_t duration;
    qz9_fixed16 rate;
    qz9_fixed8 volume;
    qz9_matrix matrix;
    std::uint32_t nextTrackId;
};

/// The asset information box.
struct qz9_play_ainf_info {
    std::uint32_t flags;
    std::uint32_t profileVersion;
    qz9_span assetId;
};

/// The initial object descriptor and the track of its first ES_ID_Inc.
struct qz9_play_iods_info {
    std::uint16_t objectDescriptorId;
    std::uint8_t includeInlineProfileLevel;
    std::uint8_t odProfileLevel;
    std::uint8_t sceneProfileLevel;
    std::uint8_t audioProfileLevel;
    std::uint8_t visualProfileLevel;
    std::uint8_t graphicsProfileLevel;
    std::uint32_t trackId;
};

/// A protection system specific header.
struct qz9_play_pssh_info {
    std::uint8_t version;
    qz9_uuid systemId;
    std::uint32_t keyIdCount;
    qz9_span data;
    qz9_span box;
};

/// The base location box.
struct qz9_play_bloc_info {
    std::array<std::uint8_t, 256> baseLocation;
    std::array<std::uint8_t, 256> purchaseLocation;
};

/// An entry of the progressive download information.
struct qz9_play_pdin_entry_info {
    std::uint32_t rate;
    std::uint32_t initialDelay;
};

/// The handler of a track or a "meta" box; its name stays in the file.
struct qz9_play_hdlr_info {
    std::uint32_t handlerType;
    qz9_span name;
};

/// The head of an item location box; sizes are field widths in bytes.
struct qz9_play_iloc_info {
    std::uint8_t version;
    std::uint8_t offsetSize;
    std::uint8_t lengthSize;
    std::uint8_t baseOffsetSize;
    std::uint8_t indexSize;
    std::uint32_t itemCount;
};

/// An item of an item location box.
struct qz9_play_iloc_item_info {
    std::uint16_t itemId;
    std::uint8_t constructionMethod;
    std::uint16_t dataReferenceIndex;
    std::uint64_t baseOffset;
    std::uint32_t extentCount;
};

/// An extent of an item.
struct qz9_play_iloc_extent_info {
    std::uint64_t index;
    std::uint64_t offset;
    std::uint64_t length;
};

/// Starts the budget of `com` afresh and opens `file`, which is only ever passed to the file callbacks.
qz9_retcode qz9_play_init(qz9_com_t com, void* file, const qz9_play_init_opt* options, qz9_play_t* play,
                          std::uint32_t* foundMask);
/// Closes the file. Handles are not released by this.
qz9_retcode qz9_play_exit(qz9_play_t play);

/// The major brand and minor version.
qz9_retcode qz9_play_get_ftyp_info(qz9_play_t play, qz9_play_ftyp_info* info);
/// The number of compatible brands.
qz9_retcode qz9_play_get_ftyp_compatible_brand_num(qz9_play_t play, std::uint32_t* count);
/// The n-th compatible brand.
qz9_retcode qz9_play_get_ftyp_compatible_brand(qz9_play_t play, std::uint32_t n, std::uint32_t* brand);
/// 1 when the brand is among the compatible ones, else 0; `notFound` when there are none.
qz9_retcode qz9_play_has_compatible_brand(qz9_play_t play, std::uint32_t brand, std::uint32_t* found);
/// The base and purchase locations.
qz9_retcode qz9_play_get_bloc_info(qz9_play_t play, qz9_play_bloc_info* info);
/// The number of progressive download entries.
qz9_retcode qz9_play_get_pdin_entry_num(qz9_play_t play, std::uint32_t* count);
/// The n-th progressive download entry.
qz9_retcode qz9_play_get_pdin_entry_info(qz9_play_t play, std::uint32_t n, qz9_play_pdin_entry_info* info);

/// The movie header.
qz9_retcode qz9_play_get_mvhd_info(qz9_play_t play, qz9_play_mvhd_info* info);
/// The duration that the movie extends header declares.
qz9_retcode qz9_play_get_mehd_info(qz9_play_t play, std::uint64_t* fragmentDuration);
/// The asset information.
qz9_retcode qz9_play_get_ainf_info(qz9_play_t play, qz9_play_ainf_info* info);
/// The initial object descriptor; `malformed` when "iods" has none, or one without an ES_ID_Inc.
qz9_retcode qz9_play_get_iods_info(qz9_play_t play, qz9_play_iods_info* info);
/// The number of "pssh" boxes in the movie.
qz9_retcode qz9_play_get_pssh_num(qz9_play_t play, std::uint32_t* count);
/// The n-th "pssh" box.
qz9_retcode qz9_play_get_pssh_info(qz9_play_t play, std::uint32_t n, qz9_play_pssh_info* info);
/// A key ID of the n-th "pssh" box.
qz9_retcode qz9_play_get_pssh_kid(qz9_play_t play, std::uint32_t n, std::uint32_t key, qz9_uuid* keyId);

/// Where "moov" lies.
qz9_retcode qz9_play_get_moov_box_info(qz9_play_t play, qz9_box_location* location);
/// Where the "free" box lies that ends "moov".
qz9_retcode qz9_play_get_free_box_info(qz9_play_t play, qz9_box_location* location);
/// Where "mdri" lies.
qz9_retcode qz9_play_get_mdri_box_info(qz9_play_t play, qz9_box_location* location);
/// Where the private MTSD box lies.
qz9_retcode qz9_play_get_uuid_mtsd_box_info(qz9_play_t play, qz9_box_location* location);
/// Where the "uuid" box of type 508E0CF1-2186-4CCF-AAB2-6344D2498006 lies.
qz9_retcode qz9_play_get_uuid_fixed_box_info(qz9_play_t play, qz9_box_location* location);

/// The number of tracks.
qz9_retcode qz9_play_get_track_num(qz9_play_t play, std::uint32_t* count);
/// The number of the first track with this ID.
qz9_retcode qz9_play_get_track_no_by_track_id(qz9_play_t play, std::uint32_t trackId, std::uint32_t* track);
/// The longest presentation of a track, edits applied, in the movie timescale. A mode other than 0 includes the
/// fragments, for which "mehd" is believed when there is one.
qz9_retcode qz9_play_get_movie_media_duration(qz9_play_t play, std::uint32_t mode, std::uint64_t* duration);
/// The longest media of a track in the movie timescale. A mode other than 0 includes the fragments.
qz9_retcode qz9_play_calc_movie_media_duration(qz9_play_t play, std::uint32_t mode, std::uint64_t* duration);

/// Reads a "meta" box into a new handle.
qz9_retcode qz9_play_get_meta(qz9_play_t play, qz9_com_container_type container, void** meta);
/// Frees a meta handle.
qz9_retcode qz9_play_release_meta(qz9_play_t play, void* meta);
/// The handler of the "meta" box.
qz9_retcode qz9_play_get_meta_hdlr_info(qz9_play_t play, void* meta, qz9_play_hdlr_info* info);
/// Where the text of its "xml " box lies.
qz9_retcode qz9_play_get_meta_xml_info(qz9_play_t play, void* meta, qz9_span* text);
/// The head of its item locations.
qz9_retcode qz9_play_get_meta_iloc_info(qz9_play_t play, void* meta, qz9_play_iloc_info* info);
/// One of its items.
qz9_retcode qz9_play_get_meta_iloc_item_info(qz9_play_t play, void* meta, std::uint32_t item,
                                             qz9_play_iloc_item_info* info);
/// One extent of an item.
qz9_retcode qz9_play_get_meta_iloc_extent_info(qz9_play_t play, void* meta, std::uint32_t item, std::uint32_t extent,
                                               qz9_play_iloc_extent_info* info);
/// Where its "idat" box lies.
qz9_retcode qz9_play_get_meta_idat_info(qz9_play_t play, void* meta, qz9_box_location* location);

/// Lists the boxes of a range of at least 8 bytes in a new handle.
qz9_retcode qz9_play_get_box_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, void** list);
/// Frees a box list.
qz9_retcode qz9_play_release_box_list(qz9_play_t play, void* list);
/// The number of boxes listed.
qz9_retcode qz9_play_get_box_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count);
/// The n-th box listed.
qz9_retcode qz9_play_get_box_list_entry_info(qz9_play_t play, void* list, std::uint32_t n, qz9_box_info* info);

} // namespace vexa
