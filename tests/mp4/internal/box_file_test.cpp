/*
 * Checks the reader at the level of the file, the movie and the track headers: time conversion,
 * memory budget, opening, box lists, item locations, edits and references. Each test builds a
 * small file in memory, opens a Session on it and compares the answers with values placed in the
 * bytes. Headers can be asked for as soon as the file is open, while details from inside a track's
 * media, and its edit list, need the track to be in use first. Handles are released before their
 * variable is reused or the test ends.
 */
#include "support/box_builder.h"
#include "support/box_session.h"

namespace vexa::test::mp4 {
namespace {

TEST(BoxCommon, ConvertsDatesAndRescalesTimes) {
    Session s(movie({}));
    // Times count seconds from the start of 1904. The last row lies exactly 400 Gregorian years
    // later, 146097 days of 86400 seconds, and no longer fits into 32 bits. Each row is converted
    // in both directions.
    const std::pair<qz9_com_date, std::uint64_t> dates[] = {{{1904, 1, 1, 0, 0, 0}, 0},
                                                            {{1970, 1, 1, 0, 0, 0}, 2082844800},
                                                            {{2000, 2, 29, 1, 2, 3}, 3034630923},
                                                            {{2304, 1, 1, 0, 0, 0}, 12622780800}};
    std::uint64_t value = 0;
    qz9_com_date back{};
    for (const auto& [date, seconds] : dates) {
        EXPECT_EQ(qz9_com_convert_date_to_mp4time(s.com, &date, &value), ok);
        EXPECT_EQ(value, seconds);
        EXPECT_EQ(qz9_com_convert_mp4time_to_date(s.com, seconds, &back), ok);
        EXPECT_EQ(std::memcmp(&back, &date, sizeof date), 0);
    }
    // In turn: a year before the epoch, 29 February in a common year, month 0 and hour 24.
    for (const qz9_com_date bad :
         {qz9_com_date{1900, 1, 1, 0, 0, 0}, {2001, 2, 29, 0, 0, 0}, {2001, 0, 1, 0, 0, 0}, {2001, 1, 1, 24, 0, 0}}) {
        EXPECT_EQ(qz9_com_convert_date_to_mp4time(s.com, &bad, &value), invalidArgument);
    }
    // 2^42 seconds are about 139000 years, more than the conversion accepts.
    EXPECT_EQ(qz9_com_convert_mp4time_to_date(s.com, std::uint64_t{1} << 42, &back), overflow);
    // The arguments are the value, its old scale and its new scale. Doubling the largest value
    // overflows, and an old scale of 0 would be a division by zero.
    EXPECT_EQ(qz9_com_rescale_time(UINT64_MAX, 1, 2, &value), overflow);
    EXPECT_EQ(qz9_com_rescale_time(1, 0, 2, &value), invalidArgument);
    // Value times scale exceeds 64 bits here although the result fits, so the intermediate product
    // must not be what decides on overflow.
    EXPECT_EQ(qz9_com_rescale_time(UINT64_MAX, 90000, 90000, &value), ok);
    EXPECT_EQ(value, UINT64_MAX);
}

TEST(BoxCommon, DividesTheBudget) {
    // The second option is a percentage, so 101 is refused. A total of UINT64_MAX is refused too.
    EXPECT_EQ(Session(movie({}), {100000, 101, 0, 0, 0}).opened, invalidArgument);
    EXPECT_EQ(Session(movie({}), {UINT64_MAX, 100, 0, 0, 0}).opened, invalidArgument);
    // 25 percent of 20000 gives the second pool 5000 bytes and leaves 15000 for the first. That is
    // enough for one track in use but not for two.
    Session s(movie(track({}) + track({.id = 2})), {20000, 25, 0, 0, 0});
    s.use(1);
    EXPECT_EQ(qz9_play_use_track(s.play, 2), outOfMemory);
    // Track 2 failed to come into use, so there is nothing to undo. Once track 1 is given back,
    // the second pool must be empty again.
    EXPECT_EQ(qz9_play_unuse_track(s.play, 2), wrongKind);
    EXPECT_EQ(qz9_play_unuse_track(s.play, 1), ok);
    qz9_com_memory_info info{};
    EXPECT_EQ(qz9_com_get_memory_info(s.com, &info), ok);
    EXPECT_EQ(std::tuple(info.pool1.limit, info.pool2.limit, info.pool2.used), std::tuple(15000U, 5000U, 0U));
}

TEST(BoxFile, OpenJudgesHeadersAndTheTrailer) {
    // The smallest trailer is 24 bytes: 8 for the "mfra" header and 16 for "mfro", which states
    // that total.
    const Data fragments = movie({}) + box("moof");
    // Size 0 means up to the end of the file, and a 64-bit size beyond the end or seven stray
    // bytes are tolerated. Sizes below the header's own length, 5 and 12, are malformed, as are a
    // "uuid" one byte short of its user type and a "bloc" of 1023 bytes instead of 1024. In the
    // mask, 0x40 stands for the movie, 0x4 for fragments and 0x8 for the trailer. A "mfro" of
    // version 1 or with size 3 merely hides the trailer, but a trailer that is found must be well
    // formed.
    const std::tuple<Data, qz9_retcode, std::uint32_t> cases[] = {
        {u32({0}) + "ftyp" + zeros(9), ok, 0x10},
        {u32({1}) + "ftyp" + u64({1000}), ok, 0x10},
        {box("ftyp") + zeros(7), ok, 0x10},
        {u32({5}) + "ftyp", malformed, 0},
        {u32({1}) + "ftyp" + u64({12}), malformed, 0},
        {box("uuid", zeros(15)), malformed, 0},
        {full("bloc", zeros(1023)), malformed, 0},
        {movie(box("mvex", full("trex", zeros(20)))), malformed, 0},
        {movie(box("free") + box("skip")), ok, 0x40},
        {box("moof") + movie({}), ok, 0x4},
        {fragments + box("mfra", full("mfro", u32({24}))), ok, 0x4C},
        {fragments + box("mfra", full("mfro", u32({24}), version1)), ok, 0x44},
        {fragments + box("mfra", full("mfro", u32({3}))), ok, 0x44},
        {fragments + box("mfra", box("tfra") + full("mfro", u32({32}))), malformed, 0},
    };
    for (const auto& [file, result, mask] : cases) {
        const Session s(file);
        EXPECT_EQ(std::pair(s.opened, s.mask), std::pair(result, mask)) << testing::PrintToString(file);
    }
}

TEST(BoxFile, AnswersForFileAndMovieBoxes) {
    // The first 16 bits, 0x0050, hold the identifier 1 in ten bits, a clear URL flag and then the
    // flag for inline profiles. The five profile bytes end with graphics, 5, and the inner
    // descriptor names track 7.
    const Data iods = full("iods", descriptor(0x10, u8({0, 0x50, 1, 2, 3, 4, 5}) + descriptor(0x0E, u32({7}))));
    // The data length claims 99 bytes, but the box ends after three, and 3 is the size reported.
    const Data pssh = full("pssh", zeros(16) + u32({1}) + Data(16, 'k') + u32({99}) + "abc", version1);
    const Data extends = box("mvex", full("mehd", u32({77})) + full("trex", u32({5, 1, 2, 3, 4})));
    Session s(box("ftyp", "isom" + u32({2}) + "mp42avc1") + full("pdin", u32({1, 2, 3, 4})) +
              full("bloc", "b" + zeros(1023)) +
              movie(track({.id = 5}) + iods + pssh + extends + full("ainf", u32({6}) + "id", 1) + box("free")) +
              box("mdri") + privateBox("MTSD", "xy") + box("uuid", u64({0x508E0CF121864CCF, 0xAAB26344D2498006})));
    EXPECT_EQ(s.mask, 0x1FEF3U & ~0x120U);
    EXPECT_EQ(s.get(qz9_play_get_ftyp_compatible_brand, 2U), fourcc("avc1"));
    EXPECT_EQ(s.code(qz9_play_get_ftyp_compatible_brand, 3U), notFound);
    EXPECT_EQ(s.code(qz9_play_get_ftyp_compatible_brand, 0U), invalidArgument);
    // "isom" is only the major brand. It is not repeated in the list of compatible brands, so the
    // answer is 0.
    EXPECT_EQ(s.get(qz9_play_has_compatible_brand, fourcc("isom")), 0U);
    EXPECT_EQ(s.get(qz9_play_get_pdin_entry_info, 2U).initialDelay, 4U);
    EXPECT_EQ(s.get(qz9_play_get_bloc_info).baseLocation[0], 'b');
    EXPECT_EQ(s.get(qz9_play_get_mvhd_info).nextTrackId, 9U);
    EXPECT_EQ(s.get(qz9_play_get_ainf_info).assetId.size, 2U);
    const auto object = s.get(qz9_play_get_iods_info);
    EXPECT_EQ(std::tuple(object.objectDescriptorId, object.includeInlineProfileLevel, object.graphicsProfileLevel,
                         object.trackId),
              std::tuple(1, 1, 5, 7U));
    EXPECT_EQ(s.get(qz9_play_get_pssh_info, 1U).data.size, 3U);
    EXPECT_EQ(s.get(qz9_play_get_pssh_kid, 1U, 1U)[15], 'k');
    EXPECT_EQ(s.get(qz9_play_get_uuid_mtsd_box_info).payload.size, 2U);
    // Queries take track numbers, which are positions counted from 1, so the track with identifier
    // 5 is number 1.
    EXPECT_EQ(s.get(qz9_play_get_track_no_by_track_id, 5U), 1U);
    EXPECT_EQ(s.get(qz9_play_get_trex_info, 1U).sampleSize, 3U);
    EXPECT_EQ(s.get(qz9_play_get_mdhd_info, 1U).language, 0x15C4);
    // With the last argument 1, the duration is the 77 of "mehd".
    EXPECT_EQ(s.get(qz9_play_get_movie_media_duration, 1U), 77U);
}

TEST(BoxFile, ReadsTrackHeadersAndListsBoxes) {
    // Version 1 widens the two times and the duration to 64 bits, which moves every later field.
    // The 32 zero bytes and the 9 form the nine words of the matrix, and the 16-bit pairs are
    // fixed-point numbers such as 1920 and 1.
    const Data tkhd = full("tkhd",
                           u64({1, 2}) + u32({3, 0}) + u64({4, 0}) + u16({5, 6, 0x0708, 0}) + zeros(32) + u32({9}) +
                               u16({1920, 1, 1080, 2}),
                           version1 | 7);
    Session s(movie(box("trak", tkhd + box("mdia", box("minf", full("vmhd", u16({1, 2, 3, 4}))))) +
                    track({.inMinf = full("smhd", u8({1, 2, 0, 0}))})));
    const auto h = s.get(qz9_play_get_tkhd_info, 1U);
    EXPECT_EQ(std::tuple(h.flags, h.modificationTime, h.trackId, h.duration, h.alternateGroup, h.volume.fraction,
                         h.matrix[8], h.width.integer, h.height.fraction),
              std::tuple(7U, 2U, 3U, 4U, 6, 8, 9U, 1920, 2));
    // The track exists but is not in use yet, so its media headers are refused, whereas "tkhd" was
    // readable above. Once in use, a header that the track lacks gives notFound.
    EXPECT_EQ(s.code(qz9_play_get_vmhd_info, 1U), wrongKind);
    s.use(1);
    s.use(2);
    EXPECT_EQ(s.get(qz9_play_get_vmhd_info, 1U).opColor[2], 4);
    EXPECT_EQ(s.code(qz9_play_get_smhd_info, 1U), notFound);
    EXPECT_EQ(s.get(qz9_play_get_smhd_info, 2U).balance.fraction, 2);

    const qz9_span inTrak = s.get(qz9_play_get_trak_box_info, 1U).payload;
    void* list = s.get(qz9_play_get_box_list, inTrak.offset, inTrak.size);
    const qz9_box_info second = s.get(qz9_play_get_box_list_entry_info, list, 2U);
    // "tkhd" is the first child, so the second starts right after its whole length.
    EXPECT_EQ(std::pair(second.type, second.location.box.offset),
              std::pair(fourcc("mdia"), inTrak.offset + tkhd.size()));
    EXPECT_EQ(s.code(qz9_play_get_box_list_entry_info, list, 3U), notFound);
    qz9_play_release_box_list(s.play, list);
}

TEST(BoxFile, FindsMetaBehindFragmentsAndReadsItemLocations) {
    // The digits of 0x4804 are field widths in bytes: offset 4, length 8, base offset 0 and index
    // 4. The box declares two items but holds one, and 1 is reported.
    const Data items = u16({0x4804, 2}) + u16({7, 1, 0, 1}) + u32({3, 40}) + u64({50});
    // All field widths are 0, so 65535 extents take no bytes at all. Memory must not grow with
    // such a count, which the limit on the largest block checks below.
    const Data emptyExtents = u16({0, 1}) + u16({7, 0, 65535});
    Session s(movie(full("meta", full("iloc", emptyExtents))) + box("moof") +
              full("meta", handler("nrtm") + full("xml ", "<a/>") + full("iloc", items, version1)));
    void* meta = s.get(qz9_play_get_meta, qz9_com_container_type::file);
    const qz9_span xml = s.get(qz9_play_get_meta_xml_info, meta);
    EXPECT_EQ(s.host.file.substr(xml.offset, xml.size), "<a/>");
    EXPECT_EQ(s.get(qz9_play_get_meta_iloc_info, meta).itemCount, 1U);
    EXPECT_EQ(s.get(qz9_play_get_meta_iloc_item_info, meta, 1U).constructionMethod, 1);
    const auto extent = s.get(qz9_play_get_meta_iloc_extent_info, meta, 1U, 1U);
    EXPECT_EQ(std::tuple(extent.index, extent.offset, extent.length), std::tuple(3U, 40U, 50U));
    qz9_play_release_meta(s.play, meta);
    meta = s.get(qz9_play_get_meta, qz9_com_container_type::movie);
    EXPECT_EQ(s.get(qz9_play_get_meta_iloc_extent_info, meta, 1U, 65535U).length, 0U);
    EXPECT_LT(s.host.largestBlock, 4096U);
    qz9_play_release_meta(s.play, meta);
}

TEST(BoxFile, MapsEditsAndListsReferences) {
    // An empty edit of 1000, marked by media time -1, then one of 5000 that starts at media time
    // 200. Together they last 6000.
    const Data edits = box("edts", table("elst", 3, {1000, 0xFFFFFFFF, 0x10000, 5000, 200, 0x10000}));
    const Data dref = box("dinf", full("dref", u32({2}) + full("url ", "", 1) + full("urn ", "n" + zeros(1) + "loc")));
    Session s(
        movie(track({.timescale = 48000, .inMinf = dref, .inTrak = edits + box("tref", box("cdsc", u32({4, 5})))})));
    EXPECT_EQ(s.get(qz9_play_get_movie_media_duration, 0U), 6000U);
    EXPECT_EQ(s.code(qz9_play_get_elst, 1U), wrongKind);
    s.use(1);
    void* elst = s.get(qz9_play_get_elst, 1U);
    // One movie unit is 48 media units. At 1500, 500 units into the second edit, the result is 500
    // * 48 + 200 = 24200. Mode 0 counts 1000 as the end of the empty edit. Past the last edit,
    // 7000 is just scaled to 336000.
    for (const auto& [mode, time, empty, media] :
         {std::array{1U, 500U, 1U, 0U}, {0U, 1000U, 1U, 0U}, {1U, 1500U, 0U, 24200U}, {1U, 7000U, 0U, 336000U}}) {
        // The 9 is neither of the expected flags, so a call that leaves the flag unwritten fails
        // the test.
        std::uint32_t flag = 9;
        EXPECT_EQ(s.get(qz9_play_get_mediatime_by_movietime, 1U, elst, mode, time, &flag), media);
        EXPECT_EQ(flag, empty);
    }
    void* references = s.get(qz9_play_get_dref, 1U);
    char small[3];
    // This query fills the rest of the buffer with zeros. It needs room for a terminator, so three
    // bytes are too few for "loc".
    EXPECT_EQ(s.body(5, qz9_play_get_dref_entry_location, references, 2U), "loc" + zeros(2));
    EXPECT_EQ(qz9_play_get_dref_entry_location(s.play, references, 2, 3, small), invalidArgument);
    // The "url " entry has an empty location, hence notFound. Names belong to "urn " entries,
    // hence wrongKind.
    EXPECT_EQ(qz9_play_get_dref_entry_location(s.play, references, 1, 3, small), notFound);
    EXPECT_EQ(qz9_play_get_dref_entry_name(s.play, references, 1, 3, small), wrongKind);
    void* tref = s.get(qz9_play_get_tref, 1U, fourcc("cdsc"));
    EXPECT_EQ(s.get(qz9_play_get_tref_track_id, tref, 2U), 5U);
    qz9_play_release_tref(s.play, tref);
    qz9_play_release_dref(s.play, references);
    qz9_play_release_elst(s.play, elst);
}

} // namespace
} // namespace vexa::test::mp4
