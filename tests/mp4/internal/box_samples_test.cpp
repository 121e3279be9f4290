/*
 * Checks how samples are located by time and by number, first through the sample tables of a track
 * and then through movie fragments. The tables describe five tiny samples whose times, sizes and
 * offsets can be worked out by hand, and fragments continue where they end, at time 40. Sessions
 * remember a current sample or fragment, which the group queries read, so the order of calls
 * matters in those tests. Several files declare huge counts or get a small memory budget, to show
 * that the reader works in windows and runs instead of loading everything.
 */
#include "support/box_builder.h"
#include "support/box_session.h"

namespace vexa::test::mp4 {
namespace {

/// Five samples in chunks of 2, 2 and 1, with the sizes left to the test.
const Data layout =
    table("stts", 2, {3, 10, 2, 5}) + table("stsc", 3, {1, 2, 1, 3, 1, 2}) + table("stco", 1, {100, 200, 300});
// The leading 0 means that the samples have sizes of their own, here 1 to 5. With the chunk
// offsets this puts the samples at 100, 101, 200, 203 and 300. They start at times 0, 10, 20, 30
// and 35.
const Data sizes = full("stsz", u32({0, 5, 1, 2, 3, 4, 5}));

Data withTables(const Data& tables, std::uint64_t duration = 40) {
    return movie(track({.duration = duration, .inStbl = tables}));
}

TEST(BoxSamples, EverySizeBoxGivesTheSameSamples) {
    // The sizes 1 to 5 in 32, 4, 8 and 16 bits. The 4-bit form fills its last byte with a spare
    // half, and the 16-bit form declares 99 entries but holds five, so sample 6 must still be
    // notFound.
    for (const Data& sizeBox :
         {sizes, full("stz2", u32({4, 5}) + u8({0x12, 0x34, 0x50})), full("stz2", u32({8, 5}) + u8({1, 2, 3, 4, 5})),
          full("stz2", u32({16, 99}) + u16({1, 2, 3, 4, 5}))}) {
        // The declared duration exceeds the table's, which must not move the last samples.
        Session s(withTables(layout + sizeBox + full("sdtp", "abcde"), 1000));
        s.use(1);
        EXPECT_EQ(s.get(qz9_play_get_common_sample_size, 1U), 0U);
        const auto last = s.sampleAt(1, 39);
        EXPECT_EQ(std::tuple(last.time, last.offset, last.size, last.sampleDescriptionIndex, last.dependency),
                  std::tuple(35U, 300U, 5U, 2U, 'e'));
        EXPECT_EQ(s.sampleAt(1, 30).offset, 203U);
        // Time 29 falls into sample 3, the first of chunk 2. Samples 3 and 4 remain, with 3 + 4
        // bytes and a duration of 10 + 5.
        const auto third = s.sampleAt(1, 29);
        EXPECT_EQ(std::tuple(third.restOfChunkSamples, third.restOfChunkSize, third.restOfChunkDuration),
                  std::tuple(2U, 7U, 15U));
        EXPECT_EQ(s.sampleAt(1, 40).result, notFound);
        EXPECT_EQ(s.code(qz9_play_get_sample_info_by_sampleno, 1U, 6U, 0U), notFound);
    }
}

TEST(BoxSamples, BrokenTablesGiveTheirCodes) {
    // A faulty table stands in front of the good one in layout, and the first of its kind is used.
    // The faults are: no sizes, chunk runs in falling order, two dependency entries for five
    // samples, times for one sample only, and a chunk at the top of the 64-bit range, where adding
    // the size of sample 1 overflows. The last case is no fault: its time runs add up to more than
    // 32 bits can count, yet sample 2 is still found.
    const std::pair<Data, qz9_retcode> cases[] = {
        {layout, malformed},
        {sizes + table("stsc", 3, {3, 2, 1, 1, 1, 1}) + layout, malformed},
        {sizes + layout + full("sdtp", "ab"), malformed},
        {sizes + table("stts", 2, {1, 10}) + layout, notFound},
        {sizes + full("co64", u32({3}) + u64({UINT64_MAX, 0, 0})) + layout, overflow},
        {sizes + table("stsc", 3, {1, 0x80000000, 1}) + table("stts", 2, {0xFFFFFFFF, 1, 9, 1}) + layout, ok},
    };
    for (const auto& [tables, result] : cases) {
        Session s(withTables(tables));
        s.use(1);
        EXPECT_EQ(s.code(qz9_play_get_sample_info_by_sampleno, 1U, 2U, 0U), result);
    }
}

TEST(BoxSamples, FindsTheNearestSyncSample) {
    Session s(withTables(layout + sizes + table("stss", 1, {2, 4})));
    s.use(1);
    std::uint32_t sample = 0;
    // Direction 0 searches backwards and 1 forwards, and the start itself does not count: nothing
    // follows sample 4 or precedes sample 2. The result is the sample's time, so sample 4 gives
    // 30. Going back from sample 1 is refused outright.
    EXPECT_EQ(s.get(qz9_play_get_sync_sampleno, 1U, 5U, 0U, &sample), 30U);
    EXPECT_EQ(s.get(qz9_play_get_sync_sampleno, 1U, 1U, 1U, &sample), 10U);
    EXPECT_EQ(sample, 2U);
    EXPECT_EQ(s.code(qz9_play_get_sync_sampleno, 1U, 4U, 1U, &sample), notFound);
    EXPECT_EQ(s.code(qz9_play_get_sync_sampleno, 1U, 2U, 0U, &sample), notFound);
    EXPECT_EQ(s.code(qz9_play_get_sync_sampleno, 1U, 1U, 0U, &sample), invalidArgument);
}

TEST(BoxSamples, FindsSyncSamplesBeyondBothEndsOfAWindowedTable) {
    constexpr std::uint32_t first = 10;
    constexpr std::uint32_t last = 4008;
    // 2000 entries make 8000 bytes, while the budget below grants the second pool 10 percent of
    // 40000, or 4000. The table can thus only be read in pieces.
    Data syncSamples;
    for (std::uint32_t sample = first; sample <= last; sample += 2) {
        syncSamples += u32({sample});
    }
    Session s(withTables(table("stts", 2, {5000, 1}) + full("stsz", u32({1, 5000})) +
                         full("stss", u32({syncSamples.size() / 4}) + syncSamples)),
              {40000, 10, 0, 0, 0});
    s.use(1);
    EXPECT_EQ(s.get(qz9_play_get_common_sample_size, 1U), 1U);
    // Each sample lasts 1, so sample n starts at n - 1. The searches begin after the last entry,
    // before the first and on an entry in the middle, where the neighbour on the wanted side must
    // be found.
    for (const auto& [from, direction, expected] :
         {std::array{5000U, 0U, last}, {1U, 1U, first}, {2000U, 1U, 2002U}, {2000U, 0U, 1998U}, {4500U, 0U, last}}) {
        std::uint32_t sample = 0;
        EXPECT_EQ(s.get(qz9_play_get_sync_sampleno, 1U, from, direction, &sample), expected - 1);
        EXPECT_EQ(sample, expected);
    }
    EXPECT_LT(s.host.largestBlock, syncSamples.size());
}

TEST(BoxSamples, ModeZeroFindsTheSampleThatEndsAtATime) {
    Session s(withTables(layout + sizes + table("stss", 1, {3})));
    s.use(1);
    std::uint32_t sync = 0;
    std::uint32_t sample = 0;
    // At the border 20, mode 0 gives sample 2, which ends there, and mode 1 gives sample 3, which
    // starts there. Mode 0 can therefore still answer for 40, the end of the track.
    for (const auto& [time, mode, expected] : {std::array{20U, 0U, 2U}, {20U, 1U, 3U}, {40U, 0U, 5U}}) {
        const std::uint64_t start = s.get(qz9_play_get_sampleno_by_mediatime, 1U, time, mode, &sync, &sample);
        EXPECT_EQ(std::pair(sample, sync == 1), std::pair(expected, expected == 3));
        std::uint64_t again = 0;
        // The way back returns the duration and writes the start, which must agree with the start
        // found from the time.
        EXPECT_EQ(s.get(qz9_play_get_mediatime_by_sampleno, 1U, sample, &again), expected == 5 ? 5U : 10U);
        EXPECT_EQ(again, start);
    }
    // No sample ends at 0, and none starts at 40.
    EXPECT_EQ(s.code(qz9_play_get_sampleno_by_mediatime, 1U, 0U, 0U, &sync, &sample), invalidArgument);
    EXPECT_EQ(s.code(qz9_play_get_sampleno_by_mediatime, 1U, 40U, 1U, &sync, &sample), notFound);
}

TEST(BoxSamples, ReportsGroupsAndAuxiliaryInformation) {
    const Data entry = visualEntry("encv", box("sinf", full("schm", "cenc" + u32({1}))));
    // The map covers four samples only: three in group 1 and one in no group. The first
    // description box declares 0xFFFFFFFF entries but holds one of 20 bytes, and 1 must be
    // reported.
    const Data groups = full("sbgp", "seig" + u32({2, 3, 1, 1, 0})) +
                        full("sgpd", "seig" + u32({0, 0xFFFFFFFF, 20, 0x108}) + Data(16, 'k'), version1) +
                        full("sgpd", "roll" + u32({1, 0}));
    Session s(withTables(descriptions(entry) + layout + sizes + groups +
                         full("saiz", u8({0}) + u32({5}) + u8({8, 9, 10, 11, 12})) +
                         full("saio", "cenc" + u32({0, 1, 1000}), 1)));
    s.use(1);
    // No sample has been looked up yet, so the group index is 0. After a lookup the same query
    // answers for that sample.
    EXPECT_EQ(s.get(qz9_play_get_sbgp_info, 1U, 1U).groupDescriptionIndex, 0U);
    // Sample 3 follows entries of 8 and 9 bytes, so its information starts at 1000 + 17. The
    // following size runs to the end of the chunk and includes the sample itself: 10 + 11 = 21.
    const auto aux = s.sampleAt(1, 20).aux;
    EXPECT_EQ(std::tuple(aux.flags, aux.type, aux.sampleInfoOffset, aux.sampleInfoSize, aux.followingSize),
              std::tuple(2U, fourcc("cenc"), 1017U, 10, 21U));
    EXPECT_EQ(s.get(qz9_play_get_sbgp_info, 1U, 1U).groupDescriptionIndex, 1U);
    // Sample 5 lies beyond the four that the map covers.
    s.sampleAt(1, 35);
    EXPECT_EQ(s.code(qz9_play_get_sbgp_info, 1U, 1U), notFound);
    EXPECT_EQ(s.get(qz9_play_get_sgpd_info, 1U, 1U).entryCount, 1U);
    EXPECT_EQ(s.get(qz9_play_get_vide_sgpd_entry_info, 1U, 1U, 1U).perSampleIvSize, 8);
    // The second description box is of type "roll", which this query does not decode. The audio
    // query is refused for the video track.
    EXPECT_EQ(s.code(qz9_play_get_vide_sgpd_entry_info, 1U, 2U, 1U), wrongKind);
    EXPECT_EQ(s.code(qz9_play_get_soun_sgpd_entry_info, 1U, 1U, 1U), wrongKind);
}

TEST(BoxSamples, AWalkOfTheWholeTimeTableLeavesNoCurrentSample) {
    // Samples 1 to 3 are in group 2, samples 4 and 5 in group 1.
    Session s(withTables(layout + sizes + full("sbgp", "seig" + u32({2, 3, 2, 2, 1}))));
    s.use(1);
    // Looks up sample 4, asks for a duration and returns the group index afterwards. An index of 0
    // means that the walk dropped the current sample, while the grouping type stays readable.
    const auto groupOfSample4After = [&](auto duration) {
        s.get(qz9_play_get_sample_info_by_sampleno, 1U, 4U, 0U);
        EXPECT_EQ(s.get(qz9_play_get_sbgp_info, 1U, 1U).groupDescriptionIndex, 1U);
        EXPECT_EQ(s.get(duration, 1U, 0U), 40U);
        const auto group = s.get(qz9_play_get_sbgp_info, 1U, 1U);
        EXPECT_EQ(group.groupingType, fourcc("seig"));
        return group.groupDescriptionIndex;
    };
    // The order of the three calls matters. The first has to walk and learns the duration, and the
    // second walks again even though it is known by then.
    EXPECT_EQ(groupOfSample4After(qz9_play_get_track_media_duration), 0U);
    EXPECT_EQ(groupOfSample4After(qz9_play_calc_track_media_duration), 0U);
    // A duration already known is answered without a walk.
    EXPECT_EQ(groupOfSample4After(qz9_play_get_track_media_duration), 1U);
}

TEST(BoxSamples, DecodesObjectDescriptorsAndRefusesSamplesBeyondTheFile) {
    // The identifier 3 sits in the top ten bits of its word. Descriptor 0x0A points to protection
    // descriptor 4, which arrives in a separate update, so the query has to match the two by that
    // number.
    const Data sample =
        descriptor(1, descriptor(0x11, u16({3 << 6}) + descriptor(0x0F, u16({9})) + descriptor(0x0A, u8({4})))) +
        descriptor(5, descriptor(0x0B, u8({4, 0, 6}) + "key"));
    // The media data comes first in the file, so the sample starts at 8, right after the box
    // header. The second sample claims 0xF0000000 bytes; it must fail without a buffer of that
    // size being allocated.
    Session s(box("mdat", sample) +
              withTables(table("stco", 1, {8}) + layout + full("stsz", u32({0, 2, sample.size(), 0xF0000000}))));
    s.use(1);
    void* odsm = s.get(qz9_play_get_odsm_sample, 1U, 1U);
    const auto object = s.get(qz9_play_get_odsm_od_info, odsm, 1U);
    EXPECT_EQ(std::pair(object.objectDescriptorId, object.esIdRef), std::pair(std::uint16_t{3}, 9U));
    qz9_play_ipmp_info ipmp{};
    EXPECT_EQ(s.get(qz9_play_get_odsm_od_ipmp_info, odsm, 1U, 1U, &ipmp), 1U);
    EXPECT_EQ(s.body(ipmp.dataLength, qz9_play_get_odsm_ipmp_body, odsm, 1U), "key");
    qz9_play_release_odsm_sample(s.play, odsm);
    EXPECT_EQ(s.code(qz9_play_get_odsm_sample, 1U, 2U), ioError);
    EXPECT_LT(s.host.largestBlock, 4096U);
}

const Data extends = box("mvex", full("trex", u32({1, 1, 10, 3, 0x10000})));

/// A movie whose tables end at time 40 and whose fragment samples last 10, have 3 bytes and are no sync samples.
Data fragmentedMovie(const Data& inTrak) {
    return movie(track({.duration = 40, .inStbl = layout + sizes + table("stss", 1, {5}), .inTrak = inTrak}) + extends);
}

// Namespace constants are built in the order of their definitions, so this one must stay below
// layout, sizes and extends.
const Data fragmented = fragmentedMovie({});

// The header carries only the track number. Without a base offset the data is counted from the
// start of the "moof" box.
Data fragment(const Data& children) {
    return box("moof", box("traf", full("tfhd", u32({1})) + children));
}

Data run(std::uint64_t samples) {
    return full("trun", u32({samples}));
}

// Flag 4 adds a word of flags for the first sample alone. Its 0 clears the non-sync bit that the
// track defaults set.
Data runStartingWithSync(std::uint64_t samples) {
    return full("trun", u32({samples, 0}), 4);
}

TEST(BoxFragments, CrossesBillionsOfSamplesARunAtATime) {
    constexpr std::uint64_t many = 4'000'000'000;
    // The file holds headers only, so no sample data may be needed. The empty run must be passed
    // over, and walking sample by sample would take billions of steps.
    Session s(fragmented + fragment(run(0) + run(many)) + fragment(runStartingWithSync(many)));
    s.use(1);
    EXPECT_EQ(s.get(qz9_play_calc_track_media_duration, 1U, 1U), 40 + 20 * many);
    // 5 * many after the start of the fragment is sample many / 2, and each sample before it has 3
    // bytes.
    EXPECT_EQ(s.sampleAt(1, 40 + 5 * many).offset, fragmented.size() + 3 * many / 2);
    const std::uint64_t second = 40 + 10 * many;
    // The only sync samples are the one at 35 in the tables and the first of the second fragment.
    // The search excludes its starting time, so from there it finds 35 backwards and nothing
    // forwards.
    EXPECT_EQ(s.get(qz9_play_get_sync_sample_mediatime, 1U, 36U, 1U, 1U), second);
    EXPECT_EQ(s.get(qz9_play_get_sync_sample_mediatime, 1U, 20 * many, 1U, 0U), second);
    EXPECT_EQ(s.get(qz9_play_get_sync_sample_mediatime, 1U, second, 1U, 0U), 35U);
    EXPECT_EQ(s.code(qz9_play_get_sync_sample_mediatime, 1U, second, 1U, 1U), notFound);
}

TEST(BoxFragments, BrokenFragmentsGiveTheirCodesAndLeaveNoCurrentSample) {
    // An offset of 0x80000000 is negative and points before the start of the file. The two runs
    // together count 0xFFFFFFFF samples, which is refused although a single run of 4,000,000,000
    // is accepted above. An empty "avcn" and a "trik" of version 1 fail with their own codes. With
    // a start time of 100, time 50 falls into the gap after the tables.
    const std::pair<Data, qz9_retcode> cases[] = {
        {full("trun", u32({1, 0})), ioError},
        {full("trun", u32({1, 0x80000000}), 1), overflow},
        {run(1) + run(0xFFFFFFFE), malformed},
        {box("avcn") + run(2), invalidArgument},
        {full("trik", "", version1) + run(2), malformed},
        {full("tfdt", u32({100})) + run(2), notFound},
    };
    for (const auto& [children, result] : cases) {
        Session s(fragmented + fragment(children));
        s.use(1);
        EXPECT_EQ(s.sampleAt(1, 50).result, result);
        // A lookup that failed must not leave a half-read fragment behind as the current one.
        EXPECT_EQ(s.code(qz9_play_get_traf_sbgp_num, 1U), wrongKind);
    }
}

TEST(BoxFragments, AWalkOfTheTablesKeepsTheCurrentFragment) {
    Session s(fragmented + fragment(full("sbgp", "tele" + u32({1, 2, 1})) + run(2)));
    s.use(1);
    EXPECT_EQ(s.sampleAt(1, 50).result, ok);
    // The last argument 0 limits the walk to the tables. It leaves the fragment alone, so its
    // group can still be read.
    EXPECT_EQ(s.get(qz9_play_calc_track_media_duration, 1U, 0U), 40U);
    EXPECT_EQ(s.get(qz9_play_get_traf_sbgp_info, 1U, 1U).groupDescriptionIndex, 1U);
}

TEST(BoxFragments, AnAccessPointGivesItsSampleItsTime) {
    const Data first = fragment(run(2));
    // The entry names run 2, sample 2 of the second fragment, its third sample in all. That sample
    // gets time 500, which puts the fragment's start at 480 and its end, four samples later, at
    // 520.
    const Data index = full("tfra", u32({1, 0, 1, 500, fragmented.size() + first.size()}) + u8({1, 2, 2}));
    // This trailer has no "mfro" to announce it at the end of the file, and the session is opened
    // with the third option set.
    Session s(fragmented + first + fragment(run(1) + run(3)) + box("mfra", index), {0, 0, 1, 0, 0});
    s.use(1);
    EXPECT_EQ(s.sampleAt(1, 505).offset, fragmented.size() + first.size() + 6);
    // The first fragment has no entry and still follows the tables, at 40.
    EXPECT_EQ(s.sampleAt(1, 45).time, 40U);
    EXPECT_EQ(s.get(qz9_play_calc_track_media_duration, 1U, 1U), 520U);
    EXPECT_EQ(qz9_play_unuse_track(s.play, 1), ok);
    EXPECT_EQ(s.get(qz9_play_get_track_media_duration, 1U, 0U), 40U);
}

/// An entry of "tfra" for the first sample of a fragment.
Data accessPoint(std::uint64_t time, std::uint64_t moofOffset) {
    return u32({time, moofOffset}) + u8({1, 1, 1});
}

Data trailer(const Data& points) {
    // An entry takes 11 bytes, two words and three single bytes, so the length of points gives the
    // count.
    const Data tfra = full("tfra", u32({1, 0, points.size() / accessPoint(0, 0).size()}) + points);
    // The stated size covers the whole box: the table, 8 bytes of "mfra" header and the 16 of
    // "mfro" itself.
    return box("mfra", tfra + full("mfro", u32({tfra.size() + 24})));
}

constexpr qz9_play_init_opt presentationTimes{0, 0, 0, 0, 1};

TEST(BoxFragments, PresentationTimesLoseTheEditAndCompositionOffsets) {
    const auto edits = [](Numbers values) { return box("edts", table("elst", 3, values)); };
    // An empty edit of 100, then the media from its start.
    const Data delayBy100 = edits({100, 0xFFFFFFFF, 0x10000, 40, 0, 0x10000});
    // The first sample has a composition offset of 20. Time 520 becomes 500, and two samples of 10
    // end at 520; with the delay, 620 leads to the same result. A point at 99 lies before the
    // delay of 100 and is dropped, so the fragment runs from 40 to 60. A point at 19 is smaller
    // than the offset and malformed. None of the results uses the 9000 that "tfdt" states.
    const std::tuple<Data, std::uint64_t, qz9_retcode, std::uint64_t> cases[] = {
        {"", 520, ok, 520},       {delayBy100, 620, ok, 520},
        {delayBy100, 99, ok, 60}, // The point is dropped, so the fragment follows the tables.
        {"", 19, malformed, 0},   {edits({7, 0, 0x10000}), 520, wrongKind, 0},
    };
    for (const auto& [inTrak, pointTime, result, duration] : cases) {
        const Data head = fragmentedMovie(inTrak);
        Session s(head + fragment(full("tfdt", u32({9000})) + full("trun", u32({2, 20, 0}), 0x800)) +
                      trailer(accessPoint(pointTime, head.size())),
                  presentationTimes);
        s.use(1);
        // The second attempt shows that neither a result nor an error changes once the index has
        // been read.
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::uint64_t found = 0;
            EXPECT_EQ(qz9_play_calc_track_media_duration(s.play, 1, 1, &found), result) << pointTime;
            EXPECT_EQ(found, duration);
        }
    }
}

TEST(BoxFragments, OnlyAnIndexedTrackMayDoWithoutSampleTables) {
    // The track has no tables that could give the fragment its start. The access point at 0
    // supplies it, and two samples of 10 give 20.
    const Data head = movie(track({}) + extends);
    Session indexed(head + fragment(run(2)) + trailer(accessPoint(0, head.size())));
    EXPECT_EQ(indexed.get(qz9_play_calc_movie_media_duration, 1U), 20U);
    EXPECT_EQ(Session(head + fragment(run(2))).code(qz9_play_calc_movie_media_duration, 1U), malformed);
}

TEST(BoxFragments, AThinnedAndUnsortedIndexStillShortensTheWalk) {
    constexpr std::uint64_t count = 500;
    Data file = fragmented;
    Data points;
    for (std::uint64_t i = 0; i < count; ++i) {
        // Inserting in front puts the latest entry first, so the times in the index fall.
        points.insert(0, accessPoint(40 + 10 * i, file.size()));
        file += fragment(run(1));
    }
    // The second pool gets 8000 bytes, 10 percent of 80000, and the index alone takes 5500.
    Session s(file + trailer(points), {80000, 10, 0, 0, 0});
    s.use(1);
    s.sampleAt(1, 40);
    // Going backwards makes each target lie before the current fragment. Fewer reads than there
    // are fragments means that the search did not start again from the first one.
    for (std::uint64_t i = count; i-- > 0;) {
        const std::uint64_t readsBefore = s.host.reads;
        EXPECT_EQ(s.sampleAt(1, 45 + 10 * i).offset, fragmented.size() + i * fragment(run(1)).size());
        EXPECT_LT(s.host.reads - readsBefore, count);
    }
    EXPECT_LT(s.host.largestBlock, points.size());
}

TEST(BoxFragments, TimesBeyond64BitsOverflow) {
    // The start still fits into 64 bits, but the end of the sample, 10 later, does not.
    Session late(fragmented + fragment(full("tfdt", u64({UINT64_MAX - 5}), version1) + run(1)));
    late.use(1);
    EXPECT_EQ(late.sampleAt(1, UINT64_MAX - 1).result, overflow);

    // Each edit fits by itself, and only the sum of the two durations overflows.
    const Data edit = u64({UINT64_MAX - 5, 0}) + u32({0x10000});
    Session edited(fragmentedMovie(box("edts", full("elst", u32({2}) + edit + edit, version1))));
    EXPECT_EQ(edited.code(qz9_play_get_movie_media_duration, 0U), overflow);
}

TEST(BoxFragments, ReportsSideInformation) {
    // All four entries have 16 bytes, and there is one offset for each of the two runs.
    const Data auxiliary = full("saiz", "cenc" + u32({0}) + u8({16}) + u32({4}), 1) +
                           full("saio", "cenc" + u32({0, 2, 100, 200}), 1) + full("senc", "", 2);
    // The first entry has no subsamples. The second has two, and the word 0x0501 in its last
    // record holds priority 5 and discardable 1.
    const Data subsamples = full("subs", u32({2, 1}) + u16({0}) + u32({2}) + u16({2, 7, 0, 0, 0, 8, 0x0501, 0, 0}));
    const Data groups = full("sbgp", "tele" + u32({2, 3, 0, 1, 1})) + full("sgpd", "tele" + u32({1}) + u8({0x80}));
    const Data avcn = box("avcn", u8({1, 66, 0, 30, 0xFF, 0xE1, 0, 2}) + "sp" + u8({0}));
    Session s(fragmented +
              fragment(auxiliary + subsamples + groups + avcn + full("trik", u8({0, 0, 0, 0x85})) + run(2) + run(2)));
    s.use(1);
    // Time 70 is the fourth sample, the second of the second run, so its information lies at 200 +
    // 16 from the start of the fragment. Its byte 0x85 holds picture type 2 in the top two bits
    // and dependency level 5 below.
    const auto aux = s.sampleAt(1, 70).aux;
    EXPECT_EQ(std::tuple(aux.flags, aux.pictureType, aux.dependencyLevel, aux.sencFlags, aux.sampleInfoOffset),
              std::tuple(7U, 2, 5, 2U, fragmented.size() + 216));
    const auto subsample = s.get(qz9_play_get_traf_subsample_info, 1U, 2U, 2U);
    EXPECT_EQ(std::tuple(subsample.size, subsample.priority, subsample.discardable), std::tuple(8U, 5, 1));
    EXPECT_EQ(s.code(qz9_play_get_traf_subsample_info, 1U, 1U, 1U), notFound);
    // The map leaves the first three samples without a group, so index 1 shows that the fourth is
    // current.
    EXPECT_EQ(s.get(qz9_play_get_traf_sbgp_info, 1U, 1U).groupDescriptionIndex, 1U);
    EXPECT_EQ(s.get(qz9_play_get_traf_vide_sgpd_entry_info, 1U, 1U, 1U).levelIndependentlyDecodable, 1);
    EXPECT_EQ(s.body(2, qz9_play_get_traf_avc1_sps_body, 1U, 1U), "sp");
}

} // namespace
} // namespace vexa::test::mp4
