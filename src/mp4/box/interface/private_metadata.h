#pragma once

/// \file
/// The private "uuid" boxes: PROF and LICI in the file, USMT in the movie and in each track. The library knows their
/// layout and leaves their meaning to the caller.

#include "mp4/box/interface/sample_entry_records.h"
#include "mp4/box/interface/track.h"

namespace vexa {

/// How many entries of each type PROF holds.
struct qz9_play_prof_entry_num {
    std::uint32_t fprf;
    std::uint32_t vprf;
    std::uint32_t aprf;
    std::uint32_t bprf;
    std::uint32_t pprf;
    std::uint32_t prex;
};

/// A video profile.
struct qz9_play_vprf_info {
    std::array<std::uint32_t, 6> words; ///< Payload bytes 4 to 27.
    std::array<qz9_word_pair, 4> pairs; ///< Payload bytes 28 to 43.
};

/// The words of an audio profile.
using qz9_play_aprf_info = std::array<std::uint32_t, 8>;

/// The words of a BPRF or PPRF profile, or of an MDST entry.
using qz9_word_triple = std::array<std::uint32_t, 3>;

/// A profile extension.
struct qz9_play_prex_info {
    std::uint32_t type;
    std::array<std::uint32_t, 2> words; ///< 0 unless the type is VPRF or APRF.
    std::uint32_t bodySize;
};

/// An entry of an MTDF item.
struct qz9_play_mtdf_entry_info {
    std::uint32_t tag;
    std::uint16_t firstField;
    std::uint16_t secondField;
    std::uint32_t valueLength;
};

/// An entry of an MTDT item.
struct qz9_play_mtdt_entry_info {
    std::uint32_t tag;
    std::uint8_t flag;
    std::uint16_t firstField;
    std::uint16_t secondField;
    std::uint32_t valueLength;
};

/// The head of the pair table that an MTDT entry holds.
struct qz9_play_mtdt_list_info {
    std::uint32_t value;
    std::uint32_t pairCount;
};

/// A pair of such a table.
struct qz9_play_mtdt_list_item {
    std::uint32_t first;
    std::uint32_t second;
};

/// The value of the MTDT entry with tag 10. The fields are named for their offsets in the value.
struct qz9_play_mtdt_tag10_info {
    std::uint32_t at0;
    std::uint16_t at4;
    std::uint16_t at6;
};

/// The MTHD header of an MTSM item.
struct qz9_play_mtsm_entry_info {
    std::uint64_t first;
    std::uint64_t second;
    std::uint32_t id; ///< What the pairs of MTDT entries refer to.
};

/// A "uuid" box that is not private.
struct qz9_play_uuid_entry_info {
    qz9_span box;
    qz9_uuid userType;
    qz9_span payload;
};

/// Matches every first field, and every code of a private box.
inline constexpr std::int32_t qz9_any = -1;

/// Matches every second field.
inline constexpr std::uint32_t qz9_any_second_field = 0xFFFFFFFF;

/// Counts the entries of PROF.
qz9_retcode qz9_play_get_uuid_prof_entry_num(qz9_play_t play, qz9_play_prof_entry_num* counts);
/// The n-th VPRF entry.
qz9_retcode qz9_play_get_uuid_prof_vprf_info(qz9_play_t play, std::uint32_t n, qz9_play_vprf_info* info);
/// The n-th APRF entry.
qz9_retcode qz9_play_get_uuid_prof_aprf_info(qz9_play_t play, std::uint32_t n, qz9_play_aprf_info* info);
/// The n-th BPRF entry.
qz9_retcode qz9_play_get_uuid_prof_bprf_info(qz9_play_t play, std::uint32_t n, qz9_word_triple* info);
/// The n-th PPRF entry.
qz9_retcode qz9_play_get_uuid_prof_pprf_info(qz9_play_t play, std::uint32_t n, qz9_word_triple* info);
/// The n-th FPRF entry.
qz9_retcode qz9_play_get_uuid_prof_fprf_info(qz9_play_t play, std::uint32_t n, std::uint32_t* word);
/// The n-th PREX entry.
qz9_retcode qz9_play_get_uuid_prof_prex_info(qz9_play_t play, std::uint32_t n, qz9_play_prex_info* info);
/// Reads its body straight into the buffer, which is not cleared; too small a buffer gives `outOfMemory`.
qz9_retcode qz9_play_get_uuid_prof_prex_body(qz9_play_t play, std::uint32_t n, std::uint32_t size, void* buffer);

/// The number of boxes in LICI.
qz9_retcode qz9_play_get_uuid_lici_entry_num(qz9_play_t play, std::uint32_t* count);
/// The n-th box in LICI.
qz9_retcode qz9_play_get_uuid_lici_entry_info(qz9_play_t play, std::uint32_t n, qz9_box_info* info);

/// Reads the MTDF item of a track, or of the movie for track 0, into a new handle.
qz9_retcode qz9_play_get_mtdf_info(qz9_play_t play, std::uint32_t track, void** mtdf);
/// Frees an MTDF item.
qz9_retcode qz9_play_release_mtdf(qz9_play_t play, void* mtdf);
/// The number of its entries.
qz9_retcode qz9_play_get_mtdf_entry_num(qz9_play_t play, void* mtdf, std::uint32_t* count);
/// The n-th entry.
qz9_retcode qz9_play_get_mtdf_entry_info(qz9_play_t play, void* mtdf, std::uint32_t n, qz9_play_mtdf_entry_info* info);
/// The value of the n-th entry.
qz9_retcode qz9_play_get_mtdf_entry_body(qz9_play_t play, void* mtdf, std::uint32_t n, std::uint32_t size,
                                         void* buffer);
/// The first entry from number `start` on with this tag and these fields.
qz9_retcode qz9_play_find_mtdf_entry(qz9_play_t play, void* mtdf, std::uint32_t start, std::uint32_t tag,
                                     std::int32_t firstField, std::uint32_t secondField, std::uint32_t* index,
                                     qz9_play_mtdf_entry_info* info);

/// Reads the MTDT item of a track, or of the movie for track 0, into a new handle. Values of more than `loadLimit`
/// bytes stay in the file until they are asked for.
qz9_retcode qz9_play_get_mtdt_info(qz9_play_t play, std::uint32_t track, std::uint32_t loadLimit, void** mtdt);
/// Frees an MTDT item.
qz9_retcode qz9_play_release_mtdt(qz9_play_t play, void* mtdt);
/// The number of its entries.
qz9_retcode qz9_play_get_mtdt_entry_num(qz9_play_t play, void* mtdt, std::uint32_t* count);
/// The n-th entry.
qz9_retcode qz9_play_get_mtdt_entry_info(qz9_play_t play, void* mtdt, std::uint32_t n, qz9_play_mtdt_entry_info* info);
/// The value of the n-th entry.
qz9_retcode qz9_play_get_mtdt_entry_body(qz9_play_t play, void* mtdt, std::uint32_t n, std::uint32_t size,
                                         void* buffer);
/// The pair table of the n-th entry; `invalidArgument` unless its second field is 0x0101.
qz9_retcode qz9_play_get_mtdt_entry_list_info(qz9_play_t play, void* mtdt, std::uint32_t n,
                                              qz9_play_mtdt_list_info* info);
/// One pair of that table.
qz9_retcode qz9_play_get_mtdt_entry_list_item(qz9_play_t play, void* mtdt, std::uint32_t n, std::uint32_t pair,
                                              qz9_play_mtdt_list_item* item);
/// The first entry with tag 10, first field 0x55C4 and second field 0, and its value.
qz9_retcode qz9_play_get_mtdt_tag10_info(qz9_play_t play, void* mtdt, std::uint32_t* index,
                                         qz9_play_mtdt_entry_info* entry, qz9_play_mtdt_tag10_info* info);
/// The first entry from number `start` on with this tag and these fields.
qz9_retcode qz9_play_find_mtdt_entry(qz9_play_t play, void* mtdt, std::uint32_t start, std::uint32_t tag,
                                     std::int32_t firstField, std::uint32_t secondField, std::uint32_t* index,
                                     qz9_play_mtdt_entry_info* info);

/// Reads the MTSM items of the movie into a new handle. Below, `n` is the number of an item.
qz9_retcode qz9_play_get_mtsm_info(qz9_play_t play, void** mtsm);
/// Frees MTSM items.
qz9_retcode qz9_play_release_mtsm(qz9_play_t play, void* mtsm);
/// The number of items.
qz9_retcode qz9_play_get_mtsm_entry_num(qz9_play_t play, void* mtsm, std::uint32_t* count);
/// The header of an item.
qz9_retcode qz9_play_get_mtsm_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, qz9_play_mtsm_entry_info* info);
/// The number of its data references.
qz9_retcode qz9_play_get_mtsm_dref_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count);
/// One of its data references.
qz9_retcode qz9_play_get_mtsm_dref_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                              qz9_play_dref_entry_info* info);
/// The location of a "url " or "urn " reference.
qz9_retcode qz9_play_get_mtsm_dref_entry_location(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                  std::uint32_t size, void* buffer);
/// The name of a "urn " reference.
qz9_retcode qz9_play_get_mtsm_dref_entry_name(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                              std::uint32_t size, void* buffer);
/// The number of its MDST entries.
qz9_retcode qz9_play_get_mtsm_table_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count);
/// One of its MDST entries.
qz9_retcode qz9_play_get_mtsm_table_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                               qz9_word_triple* info);
/// The item and the MDST entry that a pair of an MTDT entry names.
qz9_retcode qz9_play_get_mtsm_table_entry_by_mtdt(qz9_play_t play, void* mtdt, std::uint32_t entry, std::uint32_t pair,
                                                  void* mtsm, std::uint32_t* n, qz9_word_triple* info);
/// The number of its sample entries.
qz9_retcode qz9_play_get_mtsm_sample_entry_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t* count);
/// 1 for a plain visual entry, 5 for a meta entry, else 0.
qz9_retcode qz9_play_get_mtsm_sample_entry_type(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                std::uint32_t* type);
/// A plain visual entry.
qz9_retcode qz9_play_get_mtsm_visual_sample_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n,
                                                       std::uint32_t entry, qz9_play_visual_sample_entry_info* info);
/// A meta entry.
qz9_retcode qz9_play_get_mtsm_meta_sample_entry_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                     qz9_play_sample_entry_info* info);
/// The size of the descriptors in the "esds" box of a plain visual entry.
qz9_retcode qz9_play_get_mtsm_esds_size(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t* size);
/// The bytes of those descriptors.
qz9_retcode qz9_play_get_mtsm_esds_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t size, void* buffer);
/// The decoder configuration among them.
qz9_retcode qz9_play_get_mtsm_decoder_config_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                                  qz9_play_decoder_config_info* info);
/// The bytes of its decoder-specific information.
qz9_retcode qz9_play_get_mtsm_dsi_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                       std::uint32_t size, void* buffer);
/// The number of "sinf" boxes of a plain visual or meta entry.
qz9_retcode qz9_play_get_mtsm_sinf_num(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                       std::uint32_t* count);
/// The size of the payload of one of them.
qz9_retcode qz9_play_get_mtsm_sinf_size(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t sinf, std::uint32_t* size);
/// The bytes of that payload.
qz9_retcode qz9_play_get_mtsm_sinf_body(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                        std::uint32_t sinf, std::uint32_t size, void* buffer);
/// The format of the entry before it was protected.
qz9_retcode qz9_play_get_mtsm_sinf_frma_info(qz9_play_t play, void* mtsm, std::uint32_t n, std::uint32_t entry,
                                             std::uint32_t sinf, std::uint32_t* format);

/// Lists the private boxes with a code, or all for qz9_any, in a range of at least 24 bytes in a new handle.
qz9_retcode qz9_play_get_private_uuid_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, std::int64_t code,
                                           void** list);
/// Frees a list of private boxes.
qz9_retcode qz9_play_release_private_uuid_list(qz9_play_t play, void* list);
/// The number of boxes listed.
qz9_retcode qz9_play_get_private_uuid_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count);
/// The n-th box listed.
qz9_retcode qz9_play_get_private_uuid_list_entry_info(qz9_play_t play, void* list, std::uint32_t n, qz9_box_info* info);
/// The first box from number `start` on with this code.
qz9_retcode qz9_play_find_private_uuid_list_entry(qz9_play_t play, void* list, std::uint32_t start, std::uint32_t code,
                                                  std::uint32_t* index, qz9_box_info* info);

/// Lists the "uuid" boxes that are not private in a range of at least 24 bytes in a new handle.
qz9_retcode qz9_play_get_uuid_list(qz9_play_t play, std::uint64_t offset, std::uint64_t size, void** list);
/// Frees a list of "uuid" boxes.
qz9_retcode qz9_play_release_uuid_list(qz9_play_t play, void* list);
/// The number of boxes listed.
qz9_retcode qz9_play_get_uuid_list_entry_num(qz9_play_t play, void* list, std::uint32_t* count);
/// The n-th box listed.
qz9_retcode qz9_play_get_uuid_list_entry_info(qz9_play_t play, void* list, std::uint32_t n,
                                              qz9_play_uuid_entry_info* info);
/// The first box from number `start` on with this user type.
qz9_retcode qz9_play_find_uuid_list_entry(qz9_play_t play, void* list, std::uint32_t start, const qz9_uuid* userType,
                                          std::uint32_t* index, qz9_play_uuid_entry_info* info);

} // namespace vexa
