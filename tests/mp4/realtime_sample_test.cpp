/*
 * Checks how the reader turns the realtime metadata samples of a clip into system metadata packs,
 * UMID items and KLV set items, and how it deals with damaged ones. Bytes of a sample are composed
 * by helpers, read through an OpenClip and compared with the recorded events and reports. The
 * outcomes fall into three groups: data delivered, damage reported while later samples still
 * arrive, and values that make the read throw. The sample under test often sits between two empty
 * ones, so that opening the file succeeds and the fault shows in readEssence.
 */
#include "support/failure.h"
#include "support/mp4_clip.h"
#include "vexa/util/parse_error.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

namespace vexa::test::mp4 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// The first length byte, 83, says that three length bytes follow; here they give 2, the size of
// "ab".
const Data goodSet = klvSet(u32({0x83000002}), "ab");
const std::string invalid = "error E10F0002 ";
// Has no severity or code in front because the same words occur both as an error and as a fatal
// report.
const std::string noKey = "realtime metadata sets don't start with a KLVKey";
const std::string lengthForm = invalid + "invalid realtime metadata set length form";

std::string hexOf(const Data& data) {
    return util::toHex(bytesOf(data));
}

/// The sample as edit unit 1, between two empty ones, so that it does not take part in the opening.
Clip around(const Data& sample) {
    return {.samples = {realtimeSample({}), sample, realtimeSample({})}};
}

TEST(Mp4Samples, AnyRangeGivesItsTimecodesUmidsAndSets) {
    // Even units get 32 bytes and odd ones 64, the two UMID sizes, each filled with the unit
    // number so that a mix-up of samples shows.
    const auto umid = [](unsigned unit) { return Data(unit % 2 == 0 ? 32 : 64, static_cast<char>(unit)); };
    const auto sets = [](unsigned unit) { return goodSet + klvSet(u32({0x83000001}), u8({unit})); };
    Clip clip;
    for (std::uint16_t unit = 0; unit < 4; ++unit)
        clip.samples.push_back(realtimeSample(ltcItem(unit) + realtimeItem(0xF002, umid(unit)), sets(unit), "trailer"));

    // Covers all 15 ranges within four units, including the empty ones and the one that starts at
    // the end. The "trailer" bytes of the samples must not turn up in any item.
    for (unsigned first = 0; first <= 4; ++first) {
        for (unsigned count = 0; first + count <= 4; ++count) {
            OpenClip file(clip);
            file.reader->readEssence(0, first, count);
            Lines packages{"start"};
            Lines items;
            for (unsigned unit = first; unit < first + count; ++unit) {
                packages.insert(packages.end(), {"[", "]"});
                items.insert(items.end(), {"system " + std::to_string(unit), "package 83=" + hexOf(umid(unit)),
                                           "picture 88=" + hexOf(sets(unit))});
                // Packs are counted from the start of the range, units from the start of the clip.
                // After the leading 81 come frames, seconds, minutes and hours, two decimal digits
                // per byte, for 10:20:30.
                EXPECT_EQ(util::toHex(file.got.system.packs.at(unit - first).userStamp.bytes),
                          hexOf(u8({0x81, unit, 0x30, 0x20, 0x10}) + zeros(12)));
            }
            packages.emplace_back("end");
            EXPECT_EQ(file.got.essence.events, packages);
            EXPECT_EQ(file.got.system.events, items);
            EXPECT_THAT(file.got.errors.reports, IsEmpty());
        }
    }
}

TEST(Mp4Samples, SystemMetadataDescribesTheClip) {
    // The middle sample has no bytes at all, unlike the first, which has a header without items.
    // It still gets its package, but no system pack, and the count goes on to 2.
    Clip clip{.samples = {realtimeSample({}), {}, realtimeSample(ltcItem(1))}};
    clip.tracks += uniformTrack("soun", {audioEntry("ipcm", {})}, 48000, 1);
    OpenClip file(clip);
    file.reader->readEssence(0);

    EXPECT_THAT(file.got.essence.events, ElementsAre("start", "[", "]", "[", "]", "[", "]", "end"));
    ASSERT_THAT(file.got.system.events, ElementsAre("system 0", "system 2"));
    MXFSDTICPSystemMetadata expected;
    expected.systemMetadataBitmap = 0x4C;
    expected.contentPackageRate = 0x04;
    std::ranges::copy(hex("06.0e.2b.34.04.01.01.03.0d.01.03.01.02.7f.01.00"), expected.essenceContainer.bytes.begin());
    EXPECT_EQ(file.got.system.packs[0], expected);
    // A timecode adds the bit 10 (hex) to the bitmap: 4C becomes 5C.
    EXPECT_EQ(file.got.system.packs[1].systemMetadataBitmap, 0x5C);
}

TEST(Mp4Samples, LtcBecomesATimecode) {
    // The three FF bytes show which flag bits are carried over and where to; 1 to 4 must come out
    // unchanged as the last four bytes.
    const Data flagsSet = u8({0xFF, 0xFF, 0xFF, 1, 2, 3, 4});
    // Flags share bytes with the digits: frame 29 with drop frame is 29 + 40 = 69 in hex. From 50
    // frames per second on, frames are counted in pairs, so 59 of 60 becomes 29 with a flag on the
    // seconds (30 to B0), and 49 of 50 becomes 24 with the flag on the hours (10 to 90). Of two
    // LTC items the later one wins, and surplus bytes after a timecode are ignored.
    const std::pair<Data, const char*> cases[] = {
        {ltcItem(29, 30, 0x01), "69302010 00000000"},
        {ltcItem(12, 24, 0x40), "92302010 00000000"},
        {ltcItem(0, 25, 0x00, flagsSet), "0030A0D0 01020304"},
        {ltcItem(0, 25, 0x20, flagsSet), "00B0A050 01020304"},
        {ltcItem(59, 60), "29B02010 00000000"},
        {ltcItem(49, 50), "24302090 00000000"},
        {ltcItem(1, 120), "80302010 00000000"},
        {ltcItem(1) + ltcItem(2), "02302010 00000000"},
        {realtimeItem(0xF001, ltcItem(3).substr(4) + "more"), "03302010 00000000"},
    };
    for (const auto& [items, timecode] : cases) {
        OpenClip file(around(realtimeSample(items)));
        file.reader->readEssence(0, 1);
        // Skips the leading 81 and compares the eight bytes after it. Converting the expected text
        // to bytes and back removes its space.
        EXPECT_EQ(util::toHex(ByteSpan(file.got.system.packs.at(0).userStamp.bytes).subspan(1, 8)),
                  util::toHex(hex(timecode)));
    }
}

TEST(Mp4Samples, DamageIsReportedAndTheNextSampleDelivered) {
    struct Case {
        Data sample;
        std::string report;
        // Counted from the start of the damaged sample. An item that begins right after the 8-byte
        // header has its length at 10 and its value at 12.
        std::int64_t position;
        // What the damaged unit still gives. Faults in the sample layout cost the whole pack,
        // while a bad item value or bad sets leave the pack but drop the sets, even a good one in
        // front.
        Lines delivered;
    };
    const Case cases[] = {
        {realtimeSample({}) + "x", invalid + "invalid realtime metadata sample data size", 6, {}},
        {u16({6, 0, 0, 2}), invalid + "invalid header size", 6, {}},
        {realtimeSample(umidItem('u') + "abc"), invalid + "invalid header size", 12, {}},
        {realtimeSample(u16({0xF001, 3}) + "ab"), invalid + "invalid length", 10, {}},
        {realtimeSample(realtimeItem(0xF001, zeros(15))), invalid + "invalid timecode value", 12, {"system 1"}},
        {realtimeSample(ltcItem(1) + realtimeItem(7, "?")),
         "warning E10F0001 unsupported realtime tag",
         28,
         {"system 1"}},
        {realtimeSample({}, goodSet + "not a key, but long enough"), invalid + noKey, 8, {"system 1"}},
        {realtimeSample({}, klvSet(u32({0x83FFFFFF}), "ab")), invalid + noKey, 8, {"system 1"}},
    };
    for (const auto& [sample, report, position, delivered] : cases) {
        SCOPED_TRACE(hexOf(sample));
        const Clip clip = around(sample);
        OpenClip file(clip);
        file.reader->readEssence(0, 1, 2);
        Lines expected = delivered;
        expected.emplace_back("system 2");
        EXPECT_EQ(file.got.system.events, expected);
        EXPECT_THAT(file.got.errors.reports, ElementsAre(report));
        // The 8 is the size of the empty sample that comes first.
        EXPECT_THAT(file.got.errors.positions, ElementsAre(clip.samplesOffset() + 8 + position));

        // Damage must be found even when nobody takes the system items, so the same report comes
        // once more.
        file.reader->setSDTICPSystemHandler(nullptr);
        file.reader->readEssence(0);
        EXPECT_THAT(file.got.errors.reports, ElementsAre(report, report));
    }
}

TEST(Mp4Samples, AShortReadSpoilsNoOtherSample) {
    const Data file = Clip{.samples = {realtimeSample({}), realtimeSample(umidItem('u'), goodSet)}}.bytes();
    // One missing byte hits the sets. Thirty go beyond the 22 bytes of the set (key 16, length 4,
    // data 2) and reach into the UMID.
    for (const auto& [cut, report] : {std::pair(1U, "read Sets Area failed"), {30U, "unsuccessful LTC or UMID read"}}) {
        OpenClip cutShort(file.substr(0, file.size() - cut));
        cutShort.reader->readEssence(0, 1);
        cutShort.got.system.events.clear();
        // With a start but no count a single edit unit is read, so the cut sample is not touched
        // again and its report stays the only one.
        cutShort.reader->readEssence(0, 0);
        EXPECT_THAT(cutShort.got.errors.reports, ElementsAre(invalid + report));
        EXPECT_THAT(cutShort.got.system.events, ElementsAre("system 0"));
    }
}

TEST(Mp4Samples, OtherLengthFormsAreReportedOncePerReadAndAMissingMarkerIsRepaired) {
    // Lengths in two other valid forms, 82 with two length bytes and a single plain byte. They are
    // delivered as they stand.
    const Data others = klvSet(u8({0x82, 0, 1}), "a") + klvSet(u8({2}), "bc");
    const Data sample = realtimeSample({}, others + klvSet(u32({256}), Data(256, 'v')) + goodSet);
    // Adding the marker cannot help here: the length says 3 but only two bytes follow.
    const Data hopeless = realtimeSample({}, klvSet(u32({3}), "ab"));
    OpenClip file(Clip{.samples = {sample, hopeless}});
    file.reader->initialize();
    EXPECT_THAT(file.got.errors.reports, IsEmpty());

    file.reader->readEssence(0);
    // The length 00000100 becomes 83000100; nothing else in the sets changes.
    const Data repaired = others + klvSet(u32({0x83000100}), Data(256, 'v')) + goodSet;
    EXPECT_THAT(file.got.system.events, ElementsAre("system 0", "picture 88=" + hexOf(repaired), "system 1"));
    file.reader->readEssence(0, 0);
    // The first read reports the length form once despite three odd sets, and the second read
    // reports it again.
    EXPECT_THAT(file.got.errors.reports, ElementsAre(lengthForm, invalid + noKey, lengthForm));
}

// Unlike the damage above, these values end the read with an exception. A frame number of 40 is
// too large for the tens digit, which shares its byte with flags, and 256 does not fit a byte at
// all.
TEST(Mp4Samples, SenselessValuesThrow) {
    const auto read = [](const Data& sample) { OpenClip(around(sample)).reader->readEssence(0); };
    EXPECT_CHECK_FAILS(read(realtimeSample(umidItem('u', 33))), "valid UMID size");
    EXPECT_CHECK_FAILS(read(realtimeSample(ltcItem(40))), "valid timecode tens");
    EXPECT_CHECK_FAILS(read(realtimeSample(ltcItem(0, 25, 0x80))), "valid timecode sub frames");
    EXPECT_CHECK_FAILS(read(realtimeSample(ltcItem(0, 25 * 256))), "valid timecode sub frames");
    EXPECT_CHECK_FAILS(read(realtimeSample({}, klvSet(u8({0}), "a"))), "successful get()");
    EXPECT_THROW(read(realtimeSample(ltcItem(256))), boost::numeric::positive_overflow);
    EXPECT_THROW(read(realtimeSample({}, klvSet({}, {}))), klvutil::parse_error);

    // Here not even the first set starts with a key. That is fatal, whereas the same fault behind
    // a good set is a mere error.
    OpenClip file(around(realtimeSample({}, Data(20, 'x'))));
    file.reader->initialize();
    EXPECT_THROWS_TEXT(file.reader->readEssence(0), std::runtime_error, noKey);
    EXPECT_THAT(file.got.errors.reports, ElementsAre("fatal E10F0002 " + noKey));
    // The exception leaves the pass open, so a handler gets no end call for it.
    EXPECT_EQ(file.got.errors.passesStarted, file.got.errors.passesEnded + 1);
}

} // namespace
} // namespace vexa::test::mp4
