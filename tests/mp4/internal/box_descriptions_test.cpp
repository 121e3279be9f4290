/*
 * Feeds hand-built sample entries and private boxes to the reader and checks what its query
 * functions decode. Sample entries go through Described, which wraps one entry in a one-track
 * movie, puts the track in use and fetches the handle that the queries take. The private box tests
 * open a Session directly and follow handles and indexes from one box to the next. Many input
 * bytes pack several bit fields with differing values, so that a wrong shift or offset shows up in
 * the result.
 */
#include "support/box_builder.h"
#include "support/box_session.h"

namespace vexa::test::mp4 {
namespace {

/// A file with one sample entry, and the handle on it.
struct Described : Session {
    // The track is put in use before its descriptions are fetched. The outcome is stored in result
    // rather than asserted, because the test of malformed entries expects this fetch to fail.
    Described(const Data& handlerType, const Data& entry)
        : Session(movie(track({.handlerType = handlerType, .inStbl = descriptions(entry)}))) {
        use(1);
        result = qz9_play_get_stsd(play, 1, &stsd);
    }
    // The release runs whatever result says, so stsd starts as null for the case where the fetch
    // fails. The base class is destroyed after this body, so play still exists here.
    ~Described() { qz9_play_release_stsd(play, stsd); }

    void* stsd = nullptr;
    qz9_retcode result;
};

// Six reserved bytes and the 16-bit data reference index 1, the eight bytes that open a sample
// entry.
const Data entryHead = zeros(6) + u16({1});
// Flag 0x40 in descriptor 3 announces a URL, so a length byte and "u" must be skipped before
// descriptor 4. There 0x15 holds stream type 5 in its upper six bits, followed by the 24-bit
// buffer size 9, the maximum bit rate 8 and the average 7.
const Data esds =
    full("esds", descriptor(3, u8({0, 1, 0x40, 1, 'u'}) +
                                   descriptor(4, u8({0x40, 0x15, 0, 0, 9}) + u32({8, 7}) + descriptor(5, "dsi"))));

// One SPS and one PPS, each behind a 16-bit length. The last four bytes are the extension that
// some profiles carry: 0xFE gives chroma format 2 in its low two bits, 0xFA and 0xF9 give depths 2
// and 1 in their low three, and 0 counts the SPS extensions.
Data avcC(std::uint8_t profile) {
    return box("avcC",
               u8({1, profile, 0, 40, 0xFF, 0xE1, 0, 3}) + "sps" + u8({1, 0, 2}) + "pp" + u8({0xFE, 0xFA, 0xF9, 0}));
}

TEST(BoxDescriptions, ReadsAvcAndItsProtection) {
    // Flag 1 on "schm" says that a URI follows. The word 0x108 in "tenc" ends in the bytes 1 and
    // 8, the protection flag and the size of the initialization vector.
    const Data sinf = box("sinf", box("frma", "avc1") + full("schm", "cenc" + u32({1}) + "uri", 1) +
                                      box("schi", full("tenc", u32({0x108}) + zeros(16))));
    // The entry is typed "encv", and its kind must come out as avc through the original format
    // "avc1" in "sinf".
    Described s("vide", visualEntry("encv", avcC(122) + esds + sinf + privateBox("3DDS", "3d")));
    const auto visual = s.get(qz9_play_get_stsd_visual_sample_entry_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(visual.kind, visual.width, visual.height, visual.depth),
              std::tuple(qz9_sample_entry_kind::avc, 64, 48, 24));
    const auto avc = s.get(qz9_play_get_stsd_avc1_avcc_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(avc.hasExtension, avc.chromaFormat, avc.bitDepthLumaMinus8, avc.bitDepthChromaMinus8),
              std::tuple(1U, 2, 2, 1));
    EXPECT_EQ(s.body(2, qz9_play_get_stsd_avc1_pps_body, s.stsd, 1U, 1U), "pp");
    EXPECT_EQ(s.body(2, qz9_play_get_stsd_avc1_3dds_body, s.stsd, 1U), "3d");
    // An "esds" box is present in this entry, but the query goes by the entry's kind, which is
    // avc.
    EXPECT_EQ(s.code(qz9_play_get_stsd_esds_size, s.stsd, 1U), wrongKind);
    EXPECT_EQ(s.get(qz9_play_get_stsd_sinf_frma_info, s.stsd, 1U, 1U), fourcc("avc1"));
    // Three URI bytes are stored and a length of 4 is reported, one more than the text itself.
    EXPECT_EQ(s.get(qz9_play_get_stsd_sinf_schm_info, s.stsd, 1U, 1U).uriLength, 4U);
    EXPECT_EQ(s.get(qz9_play_get_stsd_sinf_tenc_info, s.stsd, 1U, 1U).perSampleIvSize, 8);
    // The same trailing bytes under profile 244 are not offered as an extension, while profile 122
    // above reports one.
    Described unextended("vide", visualEntry("avc1", avcC(244)));
    EXPECT_EQ(unextended.code(qz9_play_get_stsd_avc1_spsext_size, unextended.stsd, 1U, 1U), wrongKind);
}

TEST(BoxDescriptions, ReadsHevc) {
    // 0x22 packs tier 1 and profile 2. The six bytes from 0xB0 to 1 form the 48-bit constraint
    // flags. 0x4F splits into frame rate mode 1, one temporal layer, the nesting bit and length
    // size 3.
    const Data fields =
        u8({1, 0x22, 0x20, 0, 0, 0, 0xB0, 0, 0, 0, 0, 1, 153, 0xF0, 0x12, 0xFD, 0xFE, 0xFA, 0xFB, 0, 25, 0x4F});
    // The box declares two arrays but ends after the first, and the expected count is the 1 that
    // is there. In 0xA1 the top bit marks the array as complete and the low six bits give NAL unit
    // type 33.
    Described s("vide", visualEntry("hvc1", box("hvcC", fields + u8({2, 0xA1, 0, 1, 0, 3}) + "sps")));
    const auto h = s.get(qz9_play_get_stsd_hvc1_hvcc_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(h.tierFlag, h.profileIdc, h.constraintIndicatorFlags, h.levelIdc, h.minSpatialSegmentationIdc,
                         h.chromaFormat, h.bitDepthChromaMinus8, h.temporalLayerCount, h.lengthSizeMinusOne,
                         h.arrayCount),
              std::tuple(1, 2, 0xB00000000001U, 153, 0x12, 2, 3, 1, 3, 1U));
    EXPECT_EQ(s.get(qz9_play_get_stsd_hvc1_array_info, s.stsd, 1U, 1U).nalUnitType, 33);
    EXPECT_EQ(s.body(3, qz9_play_get_stsd_hvc1_nal_unit_body, s.stsd, 1U, 1U, 1U), "sps");
}

TEST(BoxDescriptions, ReadsAudioConfigurations) {
    // The "srat" box says 96000 while the expected rate stays 48000: the box is only reported
    // through hasSrat and does not replace the rate of the entry header.
    Described s("soun", audioEntry("mp4a", esds + full("srat", u32({96000})) + box("dac3", u8({0x50, 0x3D, 0xE0})) +
                                               box("dec3", u8({0x0C, 0, 0x20, 0x0F, 0x03, 0x02})) +
                                               box("ddts", zeros(12) + u8({24, 0x43, 0x24, 0x01, 0x0A, 0, 15, 0})) +
                                               box("fcfg", u32({1}) + u8({0x23, 0x80}))));
    const auto audio = s.get(qz9_play_get_stsd_audio_sample_entry_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(audio.channelCount, audio.sampleSize, audio.sampleRate.integer, audio.hasSrat),
              std::tuple(2, 16, 48000, 1U));
    const auto config = s.get(qz9_play_get_stsd_decoder_config_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(config.streamType, config.bufferSizeDb, config.averageBitRate), std::tuple(5, 9U, 7U));
    EXPECT_EQ(s.body(config.specificInfoLength, qz9_play_get_stsd_dsi_body, s.stsd, 1U), "dsi");
    // The 24 bits 0x503DE0 split into 01, 01000, 000, 111, 1, 01111 and padding, which gives 1, 8,
    // a skipped 0, 7, 1 and 15.
    const auto dac3 = s.get(qz9_play_get_stsd_audio_dac3_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(dac3.fscod, dac3.bsid, dac3.acmod, dac3.lfeon, dac3.bitRateCode), std::tuple(1, 8, 7, 1, 15));
    // The data rate takes 13 bits, so 0x0C00 shifted right by three is 384. The channel location
    // has nine bits: the last bit of 0x03 and all of 0x02 make 0x102.
    const auto dec3 = s.get(qz9_play_get_stsd_audio_dec3_info, s.stsd, 1U);
    EXPECT_EQ(std::tuple(dec3.dataRate, dec3.bsid, dec3.dependentSubstreams, dec3.channelLocation),
              std::tuple(384, 16, 1, 0x102));
    // After the sample depth 24, 0x43 starts with frame duration 1. The next bytes, 0x24010A, hold
    // core layout 9 in six bits, core size 16 in fourteen, one downmix bit and representation type
    // 2 in three.
    const auto ddts = s.get(qz9_play_get_stsd_audio_ddts_info, s.stsd, 1U);
    EXPECT_EQ(
        std::tuple(ddts.frameDuration, ddts.coreLayout, ddts.coreSize, ddts.representationType, ddts.channelLayout),
        std::tuple(1, 9, 16, 2, 15));
    EXPECT_EQ(s.get(qz9_play_get_stsd_audio_fcfg_info, s.stsd, 1U).topBits, 2);
}

TEST(BoxDescriptions, ReadsTheOtherKinds) {
    // Three zero bytes end three strings: "ns" and two empty ones.
    Described subt("subt", box("stpp", entryHead + "ns" + zeros(3) + box("btrt", u32({1, 2, 3}))));
    char name[3];
    // Only the first string is requested. Its buffer of three bytes just fits "ns" and the
    // terminator.
    const qz9_play_subt_strings request{{3, name}, {}, {}};
    EXPECT_EQ(qz9_play_get_stsd_subt_sample_entry_strings(subt.play, subt.stsd, 1, &request), ok);
    EXPECT_STREQ(name, "ns");
    EXPECT_EQ(subt.get(qz9_play_get_stsd_subt_btrt_info, subt.stsd, 1U).averageBitRate, 3U);
    Described tmcd("tmcd", box("tmcd", entryHead + u32({0, 1, 30000, 1001}) + u8({30, 0}) + "rest"));
    EXPECT_EQ(tmcd.get(qz9_play_get_stsd_tmcd_sample_entry_info, tmcd.stsd, 1U).numberOfFrames, 30);
    EXPECT_EQ(tmcd.get(qz9_play_get_stsd_child_area_info, tmcd.stsd, 1U).size, 4U);
    // Most values equal their own byte offset in the entry. The head takes eight bytes, so the
    // first number sits at 8, and 0x1C00 puts the byte 28 at offset 28. A field read from the
    // wrong place thus names where it came from.
    Described grap("GRAP", box("grap", entryHead + u16({8, 0, 12, 14, 16, 18, 20, 22, 24, 26, 0x1C00, 0}) +
                                           box("3STP", u8({0x23}) + u16({4, 5, 6}))));
    const auto g = grap.get(qz9_play_get_stsd_grap_sample_entry_info, grap.stsd, 1U);
    EXPECT_EQ(std::tuple(g.at8, g.at12, g.at20.low, g.at28), std::tuple(8, 12, 22, 28));
    EXPECT_EQ(grap.get(qz9_play_get_stsd_grap_extension_info, grap.stsd, 1U).parameters[2], 6);
}

TEST(BoxDescriptions, AMalformedEntryFailsThemAll) {
    // Among the faults: a visual entry of 77 bytes where the fixed part needs 78, an SPS of
    // declared length 9 with one byte left, a "stvi" that announces nine bytes and ends, a
    // descriptor length spread over five bytes where four is the limit, and one terminated string
    // where three are due.
    const std::pair<Data, Data> cases[] = {
        {"vide", box("avc1", zeros(77))},
        {"vide", visualEntry("avc1", box("avcC", u8({1, 66, 0, 0, 0, 1, 0, 9, 0})))},
        {"vide", visualEntry("resv", box("rinf", box("schi", full("stvi", u32({0, 0, 9})))))},
        {"soun", audioEntry("mp4a", full("esds", u8({3, 0x80, 0x80, 0x80, 0x80, 0})))},
        {"subt", box("stpp", entryHead + "ns" + zeros(1))},
        {"BKDT", box("bkdt", zeros(11))}};
    for (const auto& [handlerType, entry] : cases) {
        EXPECT_EQ(Described(handlerType, entry).result, malformed);
    }
}

TEST(BoxPrivate, ReadsProfilesAndListsUuidBoxes) {
    // "VPRF" carries no count: the first six numbers are words and the last four are pairs of
    // 16-bit halves, so 0x100020 becomes 0x10 and 0x20. "FPRF" is present but too bare to be
    // counted, as the expected 0 shows.
    const Data profiles = full("VPRF", u32({1, 2, 3, 4, 5, 6, 7, 8, 9, 0x100020})) +
                          full("PREX", "APRF" + u32({1, 2}) + "body") + full("FPRF", zeros(8));
    Session s(privateBox("PROF", u32({0, 2}) + profiles) + privateBox("LICI", box("abcd")) +
              box("uuid", Data(16, 'u')));
    const auto counts = s.get(qz9_play_get_uuid_prof_entry_num);
    EXPECT_EQ(std::tuple(counts.vprf, counts.prex, counts.fprf), std::tuple(1U, 1U, 0U));
    const auto video = s.get(qz9_play_get_uuid_prof_vprf_info, 1U);
    EXPECT_EQ(std::tuple(video.words[5], video.pairs[3].high, video.pairs[3].low), std::tuple(6U, 0x10, 0x20));
    // The buffer is one byte larger than the content, and the "?" shows that this query leaves the
    // excess untouched. A buffer that is too small gives outOfMemory.
    EXPECT_EQ(s.body(5, qz9_play_get_uuid_prof_prex_body, 1U), "body?");
    char small[3];
    EXPECT_EQ(qz9_play_get_uuid_prof_prex_body(s.play, 1, 3, small), outOfMemory);
    EXPECT_EQ(s.get(qz9_play_get_uuid_lici_entry_info, 1U).type, fourcc("abcd"));
    // The list spans the whole file and takes any type. "LICI" is its second entry, and its
    // payload of 8 bytes is the bare header of "abcd".
    void* list = s.get(qz9_play_get_private_uuid_list, 0U, s.host.file.size(), qz9_any);
    std::uint32_t index = 0;
    EXPECT_EQ(s.get(qz9_play_find_private_uuid_list_entry, list, 1U, fourcc("LICI"), &index).location.payload.size, 8U);
    EXPECT_EQ(index, 2U);
    qz9_play_release_private_uuid_list(s.play, list);
    // This list counts only the box with the plain user type, not the two private boxes before it.
    list = s.get(qz9_play_get_uuid_list, 0U, s.host.file.size());
    EXPECT_EQ(s.get(qz9_play_get_uuid_list_entry_num, list), 1U);
    qz9_uuid userType;
    userType.fill('u');
    EXPECT_EQ(s.get(qz9_play_find_uuid_list_entry, list, 1U, &userType, &index).userType, userType);
    EXPECT_EQ(index, 1U);
    userType.fill('v');
    EXPECT_EQ(s.code(qz9_play_find_uuid_list_entry, list, 1U, &userType, &index), notFound);
    qz9_play_release_uuid_list(s.play, list);
}

TEST(BoxPrivate, FollowsPairsIntoMetadataStreams) {
    // 0x8123 is a flag in the top bit and the number 0x123 below it. The fourth and fifth words of
    // the payload, 42 and 1, are the pair that leads into the stream.
    const Data entries = u16({1}) + metadataEntry(3, 0x8123, 0x0101, u32({5, 0, 9, 42, 1, 0}));
    // The stream header repeats the 42 of the pair, and the pair's 1 picks the first row, 6, 7, 8.
    // An empty "dinf" stands before the one with the reference, so a reader that stopped at the
    // first would miss it.
    const Data stream = full("MTHD", u32({1, 2, 42, 0, 0})) + full("MDST", u32({1, 6, 7, 8, 0, 0})) + box("dinf") +
                        box("dinf", full("dref", u32({1}) + full("url ", "at"))) +
                        descriptions(visualEntry("encv", esds + box("sinf", box("frma", "PNG "))));
    Session s(movie(privateBox("USMT", box("MTDT", entries) + box("MTDF", entries) + box("MTSM", stream))));
    void* mtdt = s.get(qz9_play_get_mtdt_info, 0U, 0U);
    void* mtdf = s.get(qz9_play_get_mtdf_info, 0U);
    void* mtsm = s.get(qz9_play_get_mtsm_info);
    std::uint32_t index = 0;
    EXPECT_EQ(s.get(qz9_play_get_mtdt_entry_info, mtdt, 1U).flag, 1);
    EXPECT_EQ(s.get(qz9_play_find_mtdf_entry, mtdf, 1U, 3U, qz9_any, qz9_any_second_field, &index).firstField, 0x123);
    EXPECT_EQ(s.get(qz9_play_get_mtdt_entry_list_info, mtdt, 1U).pairCount, 1U);
    const auto pair = s.get(qz9_play_get_mtdt_entry_list_item, mtdt, 1U, 1U);
    EXPECT_EQ(std::pair(pair.first, pair.second), std::pair(42U, 1U));
    EXPECT_EQ(s.code(qz9_play_get_mtdt_entry_list_item, mtdt, 1U, 0U), invalidArgument);
    EXPECT_EQ(s.code(qz9_play_get_mtdt_entry_list_item, mtdt, 1U, 2U), notFound);
    EXPECT_EQ(s.get(qz9_play_get_mtsm_table_entry_by_mtdt, mtdt, 1U, 1U, mtsm, &index), (qz9_word_triple{6, 7, 8}));
    EXPECT_EQ(s.body(3, qz9_play_get_mtsm_dsi_body, mtsm, 1U, 1U), "dsi");
    EXPECT_EQ(s.body(3, qz9_play_get_mtsm_dref_entry_location, mtsm, 1U, 1U), "at" + zeros(1));
    EXPECT_EQ(s.get(qz9_play_get_mtsm_sinf_frma_info, mtsm, 1U, 1U, 1U), fourcc("PNG "));
    qz9_play_release_mtsm(s.play, mtsm);
    qz9_play_release_mtdf(s.play, mtdf);
    qz9_play_release_mtdt(s.play, mtdt);
}

TEST(BoxPrivate, OnlyPresentedTracksCountForTheMovieDuration) {
    // The entry of type 1 comes first, so the reader has to search for the entry of type 10 that
    // holds the value.
    const auto marked = [](std::uint32_t value) {
        return privateBox("USMT", box("MTDT", u16({2}) + metadataEntry(1, 0, 0, zeros(20)) +
                                                  metadataEntry(10, 0x55C4, 0, u32({value, 0, 0}))));
    };
    // Only the track marked 1 counts. The longer ones, marked 2 or handled by "odsm", are left
    // out, and the result is 100.
    Session s(movie(track({.duration = 100, .inTrak = marked(1)}) + track({.duration = 200, .inTrak = marked(2)}) +
                    track({.handlerType = "odsm", .duration = 300})));
    EXPECT_EQ(s.get(qz9_play_calc_movie_media_duration, 0U), 100U);
}

} // namespace
} // namespace vexa::test::mp4
