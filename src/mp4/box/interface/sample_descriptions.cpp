#include "mp4/box/interface/sample_descriptions.h"

#include "mp4/box/descriptions/sample_entry.h"
#include "mp4/box/interface/call.h"

namespace vexa {

using namespace box;

namespace {

using enum qz9_sample_entry_kind;

const SampleEntry& entryOf(void* stsd, std::uint32_t n) {
    return nth(as<SampleDescriptions>(stsd).entries, n);
}

const AudioDetails& audioOf(void* stsd, std::uint32_t n) {
    return entryOf(stsd, n).details<AudioDetails>();
}

const Body& stereoDataOf(void* stsd, std::uint32_t n) {
    return present(entryOf(stsd, n).ofKind(avc).details<VisualDetails>().stereoData);
}

const Body& nalUnitOf(void* stsd, std::uint32_t n, std::uint32_t array, std::uint32_t unit) {
    return nth(nth(entryOf(stsd, n).hevc().arrays, array).units, unit);
}

const ElementaryStream& streamOf(void* stsd, std::uint32_t n) {
    return entryOf(stsd, n).ofKind(visual, audio, odsm).stream();
}

const List<Protection>& protectionsOf(void* stsd, std::uint32_t n) {
    return entryOf(stsd, n).ofKind(visual, avc, hevc, audio, subtitle).protections;
}

const AvcConfiguration& fragmentAvcOf(qz9_play_t play, std::uint32_t track) {
    return present(activeWithHandler(play, track, fourcc("vide")).currentFragment().side().avc);
}

void copyTexts(qz9_play_t play, const SubtitleDetails& details, const qz9_play_subt_strings& request) {
    const std::pair<Body, qz9_text_buffer> texts[] = {{details.xmlNamespace, request.xmlNamespace},
                                                      {details.schemaLocation, request.schemaLocation},
                                                      {details.mimeTypes, request.mimeTypes}};
    for (const auto& [text, room] : texts) {
        require(room.size == 0 || room.buffer != nullptr, invalidArgument);
    }
    for (const auto& [text, room] : texts) {
        if (room.size != 0) {
            copyBody(play, text, room.size, room.buffer);
        }
    }
}

} // namespace

qz9_retcode qz9_play_get_stsd(qz9_play_t play, std::uint32_t track, void** stsd) {
    return call({play, track, stsd}, [&] {
        const TrackTables& tables = playOf(play).active(track).tables();
        *stsd =
            newHandle<SampleDescriptions>(play, fileOf(play), present(tables.descriptions), tables.track.handlerType());
    });
}

qz9_retcode qz9_play_release_stsd(qz9_play_t play, void* stsd) {
    return releaseHandle<SampleDescriptions>(play, stsd);
}

qz9_retcode qz9_play_get_stsd_entry_num(qz9_play_t play, void* stsd, std::uint32_t* count) {
    return call({play, stsd, count}, [&] { *count = countOf(as<SampleDescriptions>(stsd).entries); });
}

qz9_retcode qz9_play_get_stsd_visual_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                       qz9_play_visual_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).detailedInfo<VisualDetails>(); });
}

qz9_retcode qz9_play_get_stsd_audio_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                      qz9_play_audio_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).detailedInfo<AudioDetails>(); });
}

qz9_retcode qz9_play_get_stsd_meta_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).ofKind(meta).info; });
}

qz9_retcode qz9_play_get_stsd_odsm_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).ofKind(odsm).info; });
}

qz9_retcode qz9_play_get_stsd_pkdt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).ofKind(pkdt).info; });
}

qz9_retcode qz9_play_get_stsd_bkdt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).ofKind(bkdt).info; });
}

qz9_retcode qz9_play_get_stsd_grap_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_grap_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).detailedInfo<GraphicsDetails>(); });
}

qz9_retcode qz9_play_get_stsd_tmcd_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_tmcd_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).detailedInfo<TimecodeDetails>(); });
}

qz9_retcode qz9_play_get_stsd_subt_sample_entry_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                     qz9_play_subt_sample_entry_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).detailedInfo<SubtitleDetails>(); });
}

qz9_retcode qz9_play_get_stsd_child_area_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_span* area) {
    return call({play, stsd, n, area}, [&] { *area = entryOf(stsd, n).ofKind(audio, meta, timecode).childArea; });
}

qz9_retcode qz9_play_get_stsd_subt_sample_entry_strings(qz9_play_t play, void* stsd, std::uint32_t n,
                                                        const qz9_play_subt_strings* request) {
    return call({play, stsd, n, request},
                [&] { copyTexts(play, entryOf(stsd, n).details<SubtitleDetails>(), *request); });
}

qz9_retcode qz9_play_get_stsd_subt_btrt_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_btrt_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(entryOf(stsd, n).details<SubtitleDetails>().bitRate); });
}

qz9_retcode qz9_play_get_stsd_grap_extension_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                  qz9_play_grap_extension_info* info) {
    return call({play, stsd, n, info},
                [&] { *info = present(entryOf(stsd, n).details<GraphicsDetails>().extension, wrongKind); });
}

qz9_retcode qz9_play_get_stsd_audio_srat_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                              std::uint32_t* samplingRate) {
    return call({play, stsd, n, samplingRate}, [&] { *samplingRate = present(audioOf(stsd, n).samplingRate); });
}

qz9_retcode qz9_play_get_stsd_audio_dac3_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_dac3_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(audioOf(stsd, n).dac3); });
}

qz9_retcode qz9_play_get_stsd_audio_dec3_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_dec3_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(audioOf(stsd, n).dec3); });
}

qz9_retcode qz9_play_get_stsd_audio_ddts_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_ddts_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(audioOf(stsd, n).ddts); });
}

qz9_retcode qz9_play_get_stsd_audio_fcfg_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_fcfg_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(audioOf(stsd, n).fcfg); });
}

qz9_retcode qz9_play_get_stsd_avc1_avcc_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_avcc_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).avc().info; });
}

qz9_retcode qz9_play_get_stsd_avc1_sps_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t* size) {
    return call({play, stsd, n, set, size}, [&] { *size = nth(entryOf(stsd, n).avc().sequenceSets, set).length(); });
}

qz9_retcode qz9_play_get_stsd_avc1_sps_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t size, void* buffer) {
    return call({play, stsd, n, set, buffer},
                [&] { copyBody(play, nth(entryOf(stsd, n).avc().sequenceSets, set), size, buffer); });
}

qz9_retcode qz9_play_get_stsd_avc1_pps_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t* size) {
    return call({play, stsd, n, set, size}, [&] { *size = nth(entryOf(stsd, n).avc().pictureSets, set).length(); });
}

qz9_retcode qz9_play_get_stsd_avc1_pps_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                            std::uint32_t size, void* buffer) {
    return call({play, stsd, n, set, buffer},
                [&] { copyBody(play, nth(entryOf(stsd, n).avc().pictureSets, set), size, buffer); });
}

qz9_retcode qz9_play_get_stsd_avc1_spsext_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                               std::uint32_t* size) {
    return call({play, stsd, n, set, size}, [&] { *size = nth(entryOf(stsd, n).avc().extensions(), set).length(); });
}

qz9_retcode qz9_play_get_stsd_avc1_spsext_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t set,
                                               std::uint32_t size, void* buffer) {
    return call({play, stsd, n, set, buffer},
                [&] { copyBody(play, nth(entryOf(stsd, n).avc().extensions(), set), size, buffer); });
}

qz9_retcode qz9_play_get_stsd_avc1_3dds_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* size) {
    return call({play, stsd, n, size}, [&] { *size = lengthOf(stereoDataOf(stsd, n)); });
}

qz9_retcode qz9_play_get_stsd_avc1_3dds_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size,
                                             void* buffer) {
    return call({play, stsd, n, buffer}, [&] { copyBody(play, stereoDataOf(stsd, n), size, buffer); });
}

qz9_retcode qz9_play_get_stsd_hvc1_hvcc_info(qz9_play_t play, void* stsd, std::uint32_t n, qz9_play_hvcc_info* info) {
    return call({play, stsd, n, info}, [&] { *info = entryOf(stsd, n).hevc().info; });
}

qz9_retcode qz9_play_get_stsd_hvc1_array_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                              qz9_play_hvcc_array_info* info) {
    return call({play, stsd, n, array, info}, [&] { *info = nth(entryOf(stsd, n).hevc().arrays, array).info; });
}

qz9_retcode qz9_play_get_stsd_hvc1_nal_unit_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                                 std::uint32_t unit, std::uint32_t* size) {
    return call({play, stsd, n, array, unit, size}, [&] { *size = nalUnitOf(stsd, n, array, unit).length(); });
}

qz9_retcode qz9_play_get_stsd_hvc1_nal_unit_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t array,
                                                 std::uint32_t unit, std::uint32_t size, void* buffer) {
    return call({play, stsd, n, array, unit, buffer},
                [&] { copyBody(play, nalUnitOf(stsd, n, array, unit), size, buffer); });
}

qz9_retcode qz9_play_get_stsd_esds_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* size) {
    return call({play, stsd, n, size}, [&] { *size = lengthOf(streamOf(stsd, n).body); });
}

qz9_retcode qz9_play_get_stsd_esds_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size,
                                        void* buffer) {
    return call({play, stsd, n, buffer}, [&] { copyBody(play, streamOf(stsd, n).body, size, buffer); });
}

qz9_retcode qz9_play_get_stsd_decoder_config_info(qz9_play_t play, void* stsd, std::uint32_t n,
                                                  qz9_play_decoder_config_info* info) {
    return call({play, stsd, n, info}, [&] { *info = present(streamOf(stsd, n).decoderConfiguration); });
}

qz9_retcode qz9_play_get_stsd_dsi_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t size, void* buffer) {
    return call({play, stsd, n, buffer}, [&] { copyBody(play, streamOf(stsd, n).specificInformation, size, buffer); });
}

qz9_retcode qz9_play_get_stsd_sinf_num(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t* count) {
    return call({play, stsd, n, count}, [&] { *count = countOf(protectionsOf(stsd, n)); });
}

qz9_retcode qz9_play_get_stsd_sinf_box_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                            qz9_box_location* location) {
    return call({play, stsd, n, sinf, location}, [&] { *location = nth(protectionsOf(stsd, n), sinf).location; });
}

qz9_retcode qz9_play_get_stsd_sinf_size(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                        std::uint32_t* size) {
    return call({play, stsd, n, sinf, size}, [&] { *size = nth(protectionsOf(stsd, n), sinf).body.length(); });
}

qz9_retcode qz9_play_get_stsd_sinf_body(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                        std::uint32_t size, void* buffer) {
    return call({play, stsd, n, sinf, buffer},
                [&] { copyBody(play, nth(protectionsOf(stsd, n), sinf).body, size, buffer); });
}

qz9_retcode qz9_play_get_stsd_sinf_frma_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             std::uint32_t* format) {
    return call({play, stsd, n, sinf, format},
                [&] { *format = present(nth(protectionsOf(stsd, n), sinf).originalFormat); });
}

qz9_retcode qz9_play_get_stsd_sinf_schm_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             qz9_play_schm_info* info) {
    return call({play, stsd, n, sinf, info}, [&] { *info = present(nth(protectionsOf(stsd, n), sinf).scheme); });
}

qz9_retcode qz9_play_get_stsd_sinf_scheme_uri(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                              std::uint32_t size, void* buffer) {
    return call({play, stsd, n, sinf, buffer},
                [&] { copyBody(play, nth(protectionsOf(stsd, n), sinf).schemeUri, size, buffer); });
}

qz9_retcode qz9_play_get_stsd_sinf_tenc_info(qz9_play_t play, void* stsd, std::uint32_t n, std::uint32_t sinf,
                                             qz9_play_tenc_info* info) {
    return call({play, stsd, n, sinf, info}, [&] { *info = present(nth(protectionsOf(stsd, n), sinf).encryption); });
}

qz9_retcode qz9_play_get_traf_avc1_avcc_info(qz9_play_t play, std::uint32_t track, qz9_play_avcc_info* info) {
    return call({play, track, info}, [&] { *info = fragmentAvcOf(play, track).info; });
}

qz9_retcode qz9_play_get_traf_avc1_sps_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                            std::uint32_t* size) {
    return call({play, track, set, size}, [&] { *size = nth(fragmentAvcOf(play, track).sequenceSets, set).length(); });
}

qz9_retcode qz9_play_get_traf_avc1_sps_body(qz9_play_t play, std::uint32_t track, std::uint32_t set, std::uint32_t size,
                                            void* buffer) {
    return call({play, track, set, buffer},
                [&] { copyBody(play, nth(fragmentAvcOf(play, track).sequenceSets, set), size, buffer); });
}

qz9_retcode qz9_play_get_traf_avc1_pps_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                            std::uint32_t* size) {
    return call({play, track, set, size}, [&] { *size = nth(fragmentAvcOf(play, track).pictureSets, set).length(); });
}

qz9_retcode qz9_play_get_traf_avc1_pps_body(qz9_play_t play, std::uint32_t track, std::uint32_t set, std::uint32_t size,
                                            void* buffer) {
    return call({play, track, set, buffer},
                [&] { copyBody(play, nth(fragmentAvcOf(play, track).pictureSets, set), size, buffer); });
}

qz9_retcode qz9_play_get_traf_avc1_spsext_size(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                               std::uint32_t* size) {
    return call({play, track, set, size}, [&] { *size = nth(fragmentAvcOf(play, track).extensions(), set).length(); });
}

qz9_retcode qz9_play_get_traf_avc1_spsext_body(qz9_play_t play, std::uint32_t track, std::uint32_t set,
                                               std::uint32_t size, void* buffer) {
    return call({play, track, set, buffer},
                [&] { copyBody(play, nth(fragmentAvcOf(play, track).extensions(), set), size, buffer); });
}

} // namespace vexa
