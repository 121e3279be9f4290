/*
 * Opens the input as an MP4 file and calls the C getters of the player on it, with arguments made
 * up from their parameter types. fuzz derives the session's settings from the input's size, then
 * goes through tracks and entry numbers and hands each pair to askEverything. That function lists
 * the getters, and Caller works out the arguments for each. Getters that need a handle run between
 * the call that makes it and the one that releases it. Return codes are ignored, so a getter may
 * refuse its arguments, but it must not crash on them.
 */
#include "target.h"

#include "support/box_session.h"

#include <array>

namespace vexa::test {
namespace {

/// Calls getters with arguments that it makes up from their types.
struct Caller {
    // Belongs to the session in fuzz, which outlives each Caller.
    qz9_play_t play;
    std::uint32_t track; ///< The first number of every call.
    std::uint32_t entry; ///< The other numbers, but for the size of a buffer.
    // The size of the input. Times entry, it gives 64-bit arguments at the start, exactly at the
    // end and at twice the size, for entries 0, 1 and 2.
    std::uint64_t fileSize;

    /// Gives the handle that the getter has made, if it makes one.
    template <typename... Parameters>
    void* ask(qz9_retcode (*getter)(void*, Parameters...), void* handle) const {
        // The tuple starts with the player's own void*, so the index sizeof...(Parameters) names
        // the last parameter. A void* there is taken for a buffer to fill, with its size in the
        // parameter before it.
        constexpr bool takesBuffer =
            std::is_same_v<std::tuple_element_t<sizeof...(Parameters), std::tuple<void*, Parameters...>>, void*>;
        // Each parameter has a slot of 128 times 8, so 1024 bytes, to point to. Getters of the
        // same signature share the slots, which are static and not cleared between calls, so
        // nothing may rely on what they hold.
        static std::array<std::uint64_t, 128> outputs[sizeof...(Parameters)];
        void* made = nullptr;
        std::size_t place = 0, numbers = 0;
        // Makes the argument for one parameter from its type and place. It counts places and
        // numbers as it goes, so it has to run once for each parameter, in order.
        const auto argument = [&]<typename T>(std::type_identity<T>) -> T {
            void* const output = outputs[place++].data();
            // The number of parameters after this one, as place has already moved on: 0 for the
            // last, 1 for the one before it.
            const std::size_t left = sizeof...(Parameters) - place;
            // Only an opener has a void** parameter; what it stores there becomes the result of
            // ask.
            if constexpr (std::is_same_v<T, void**>)
                return &made;
            else if constexpr (std::is_pointer_v<T>)
                return static_cast<T>(std::is_same_v<T, void*> && left != 0 ? handle : output);
            else if constexpr (sizeof(T) == sizeof(std::uint64_t))
                return static_cast<T>(numbers++ == 0 ? 0 : fileSize * entry);
            else
                return static_cast<T>(takesBuffer && left == 1 ? sizeof outputs[0] : numbers++ == 0 ? track : entry);
        };
        // The braces make the arguments evaluate from left to right, which the counters in the
        // lambda depend on. Parentheses would leave the order open.
        std::apply(getter, std::tuple<void*, Parameters...>{play, argument(std::type_identity<Parameters>())...});
        // Null if the getter has no void** parameter or left it alone, which is how open learns
        // that there is no handle.
        return made;
    }

    // The fold calls the getters in the order of the list and drops their results.
    void askAll(void* handle, auto... getters) const { (ask(getters, handle), ...); }

    // Makes a handle, asks the getters with it and releases it once. If the opener makes none,
    // neither the getters nor the release are called.
    void open(auto opener, auto release, auto... getters) const {
        if (void* const handle = ask(opener, nullptr)) {
            askAll(handle, getters...);
            release(play, handle);
        }
    }
};

// A new getter goes into the group whose handle it takes, or into the first list if it takes none.
void askEverything(const Caller& caller) {
    caller.askAll(
        nullptr, qz9_play_get_ftyp_info, qz9_play_get_ftyp_compatible_brand_num, qz9_play_get_ftyp_compatible_brand,
        qz9_play_has_compatible_brand, qz9_play_get_bloc_info, qz9_play_get_pdin_entry_num,
        qz9_play_get_pdin_entry_info, qz9_play_get_mvhd_info, qz9_play_get_mehd_info, qz9_play_get_ainf_info,
        qz9_play_get_iods_info, qz9_play_get_pssh_num, qz9_play_get_pssh_info, qz9_play_get_pssh_kid,
        qz9_play_get_moov_box_info, qz9_play_get_free_box_info, qz9_play_get_mdri_box_info,
        qz9_play_get_uuid_mtsd_box_info, qz9_play_get_uuid_fixed_box_info, qz9_play_get_track_num,
        qz9_play_get_track_no_by_track_id, qz9_play_get_movie_media_duration, qz9_play_calc_movie_media_duration,
        qz9_play_get_uuid_prof_entry_num, qz9_play_get_uuid_prof_vprf_info, qz9_play_get_uuid_prof_aprf_info,
        qz9_play_get_uuid_prof_bprf_info, qz9_play_get_uuid_prof_pprf_info, qz9_play_get_uuid_prof_fprf_info,
        qz9_play_get_uuid_prof_prex_info, qz9_play_get_uuid_prof_prex_body, qz9_play_get_uuid_lici_entry_num,
        qz9_play_get_uuid_lici_entry_info, qz9_play_get_traf_avc1_avcc_info, qz9_play_get_traf_avc1_sps_size,
        qz9_play_get_traf_avc1_sps_body, qz9_play_get_traf_avc1_pps_size, qz9_play_get_traf_avc1_pps_body,
        qz9_play_get_traf_avc1_spsext_size, qz9_play_get_traf_avc1_spsext_body, qz9_play_get_sbgp_num,
        qz9_play_get_sbgp_info, qz9_play_get_sgpd_num, qz9_play_get_sgpd_info, qz9_play_get_soun_sgpd_entry_info,
        qz9_play_get_subt_sgpd_entry_info, qz9_play_get_vide_sgpd_entry_info, qz9_play_get_traf_sbgp_num,
        qz9_play_get_traf_sbgp_info, qz9_play_get_traf_sgpd_num, qz9_play_get_traf_sgpd_info,
        qz9_play_get_traf_soun_sgpd_entry_info, qz9_play_get_traf_subt_sgpd_entry_info,
        qz9_play_get_traf_vide_sgpd_entry_info, qz9_play_get_sample_num, qz9_play_get_common_sample_size,
        qz9_play_get_sample_info_by_sampleno, qz9_play_get_sample_info_by_mediatime, qz9_play_get_sampleno_by_mediatime,
        qz9_play_get_mediatime_by_sampleno, qz9_play_get_sync_sampleno, qz9_play_get_sync_sample_mediatime,
        qz9_play_get_traf_subsample_entry_num, qz9_play_get_traf_subsample_count, qz9_play_get_traf_subsample_info,
        qz9_play_get_trak_box_info, qz9_play_get_tkhd_info, qz9_play_get_mdhd_info, qz9_play_get_hdlr_info,
        qz9_play_get_trex_info, qz9_play_get_media_header_type, qz9_play_get_vmhd_info, qz9_play_get_smhd_info,
        qz9_play_calc_track_media_duration, qz9_play_get_track_media_duration);
    // In each group the opener comes first, its matching release second and the getters after
    // them. Handles are plain void pointers, so the compiler would not notice a getter or release
    // put into the wrong group.
    caller.open(qz9_play_get_meta, qz9_play_release_meta, qz9_play_get_meta_hdlr_info, qz9_play_get_meta_xml_info,
                qz9_play_get_meta_iloc_info, qz9_play_get_meta_iloc_item_info, qz9_play_get_meta_iloc_extent_info,
                qz9_play_get_meta_idat_info);
    caller.open(qz9_play_get_box_list, qz9_play_release_box_list, qz9_play_get_box_list_entry_num,
                qz9_play_get_box_list_entry_info);
    caller.open(qz9_play_get_mtdf_info, qz9_play_release_mtdf, qz9_play_get_mtdf_entry_num,
                qz9_play_get_mtdf_entry_info, qz9_play_get_mtdf_entry_body, qz9_play_find_mtdf_entry);
    caller.open(qz9_play_get_mtdt_info, qz9_play_release_mtdt, qz9_play_get_mtdt_entry_num,
                qz9_play_get_mtdt_entry_info, qz9_play_get_mtdt_entry_body, qz9_play_get_mtdt_entry_list_info,
                qz9_play_get_mtdt_entry_list_item, qz9_play_get_mtdt_tag10_info, qz9_play_find_mtdt_entry);
    caller.open(qz9_play_get_mtsm_info, qz9_play_release_mtsm, qz9_play_get_mtsm_entry_num,
                qz9_play_get_mtsm_entry_info, qz9_play_get_mtsm_dref_entry_num, qz9_play_get_mtsm_dref_entry_info,
                qz9_play_get_mtsm_dref_entry_location, qz9_play_get_mtsm_dref_entry_name,
                qz9_play_get_mtsm_table_entry_num, qz9_play_get_mtsm_table_entry_info,
                qz9_play_get_mtsm_sample_entry_num, qz9_play_get_mtsm_sample_entry_type,
                qz9_play_get_mtsm_visual_sample_entry_info, qz9_play_get_mtsm_meta_sample_entry_info,
                qz9_play_get_mtsm_esds_size, qz9_play_get_mtsm_esds_body, qz9_play_get_mtsm_decoder_config_info,
                qz9_play_get_mtsm_dsi_body, qz9_play_get_mtsm_sinf_num, qz9_play_get_mtsm_sinf_size,
                qz9_play_get_mtsm_sinf_body, qz9_play_get_mtsm_sinf_frma_info);
    caller.open(qz9_play_get_private_uuid_list, qz9_play_release_private_uuid_list,
                qz9_play_get_private_uuid_list_entry_num, qz9_play_get_private_uuid_list_entry_info,
                qz9_play_find_private_uuid_list_entry);
    caller.open(qz9_play_get_uuid_list, qz9_play_release_uuid_list, qz9_play_get_uuid_list_entry_num,
                qz9_play_get_uuid_list_entry_info, qz9_play_find_uuid_list_entry);
    caller.open(qz9_play_get_stsd, qz9_play_release_stsd, qz9_play_get_stsd_entry_num,
                qz9_play_get_stsd_visual_sample_entry_info, qz9_play_get_stsd_audio_sample_entry_info,
                qz9_play_get_stsd_meta_sample_entry_info, qz9_play_get_stsd_odsm_sample_entry_info,
                qz9_play_get_stsd_pkdt_sample_entry_info, qz9_play_get_stsd_bkdt_sample_entry_info,
                qz9_play_get_stsd_grap_sample_entry_info, qz9_play_get_stsd_tmcd_sample_entry_info,
                qz9_play_get_stsd_subt_sample_entry_info, qz9_play_get_stsd_child_area_info,
                qz9_play_get_stsd_subt_btrt_info, qz9_play_get_stsd_grap_extension_info,
                qz9_play_get_stsd_audio_srat_info, qz9_play_get_stsd_audio_dac3_info, qz9_play_get_stsd_audio_dec3_info,
                qz9_play_get_stsd_audio_ddts_info, qz9_play_get_stsd_audio_fcfg_info, qz9_play_get_stsd_avc1_avcc_info,
                qz9_play_get_stsd_avc1_sps_size, qz9_play_get_stsd_avc1_sps_body, qz9_play_get_stsd_avc1_pps_size,
                qz9_play_get_stsd_avc1_pps_body, qz9_play_get_stsd_avc1_spsext_size, qz9_play_get_stsd_avc1_spsext_body,
                qz9_play_get_stsd_avc1_3dds_size, qz9_play_get_stsd_avc1_3dds_body, qz9_play_get_stsd_hvc1_hvcc_info,
                qz9_play_get_stsd_hvc1_array_info, qz9_play_get_stsd_hvc1_nal_unit_size,
                qz9_play_get_stsd_hvc1_nal_unit_body, qz9_play_get_stsd_esds_size, qz9_play_get_stsd_esds_body,
                qz9_play_get_stsd_decoder_config_info, qz9_play_get_stsd_dsi_body, qz9_play_get_stsd_sinf_num,
                qz9_play_get_stsd_sinf_box_info, qz9_play_get_stsd_sinf_size, qz9_play_get_stsd_sinf_body,
                qz9_play_get_stsd_sinf_frma_info, qz9_play_get_stsd_sinf_schm_info, qz9_play_get_stsd_sinf_scheme_uri,
                qz9_play_get_stsd_sinf_tenc_info);
    caller.open(qz9_play_get_odsm_sample, qz9_play_release_odsm_sample, qz9_play_get_odsm_od_num,
                qz9_play_get_odsm_od_info, qz9_play_get_odsm_od_ipmp_ptr, qz9_play_get_odsm_od_ipmp_info,
                qz9_play_get_odsm_ipmp_num, qz9_play_get_odsm_ipmp_info, qz9_play_get_odsm_ipmp_body);
    caller.open(qz9_play_get_elst, qz9_play_release_elst, qz9_play_get_mediatime_by_movietime,
                qz9_play_get_elst_entry_num, qz9_play_get_elst_entry_info);
    caller.open(qz9_play_get_dref, qz9_play_release_dref, qz9_play_get_dref_entry_num, qz9_play_get_dref_entry_info,
                qz9_play_get_dref_entry_location, qz9_play_get_dref_entry_name);
    caller.open(qz9_play_get_tref, qz9_play_release_tref, qz9_play_get_tref_track_id_num, qz9_play_get_tref_track_id);
}

} // namespace

void fuzz(ByteSpan input) {
    // The shift binds before the mask: a size of 13, binary 1101, has bits 0 and 2 set and bit 1
    // clear.
    const auto bit = [&](int number) { return static_cast<std::uint32_t>(input.size() >> number & 1); };
    // The settings depend on the size alone, so a mutation that keeps the size keeps them. A size
    // of 13 gives 20000, 50, 0, 0 and 1.
    const mp4::Session session(asString(input), {std::uint64_t{bit(0)} * 20000, bit(0) * 50, bit(1), 0, bit(2)});
    // A file that does not open gets no calls. The result of qz9_play_use_track is not looked at,
    // so the getters are asked about tracks 0 to 2 whether or not the file has them.
    for (std::uint32_t track = 0; session.opened == mp4::ok && track <= 2; ++track) {
        qz9_play_use_track(session.play, track);
        // With three tracks this makes nine rounds of askEverything, each asking for later entries
        // before earlier ones.
        for (const std::uint32_t entry : {2U, 1U, 0U})
            askEverything({session.play, track, entry, input.size()});
    }
}

} // namespace vexa::test
