/*
 * Sends event sequences through `MXFStructureValidator` and compares its error reports with the
 * expected ones, while a recorder behind it shows that events are passed on. `Structure` holds a
 * description of a whole file that raises no report as built. A test spoils a field or two, and
 * `send` then plays the file as a reader would, with a locator that tells the validator the
 * current stream position. A second test covers calls in an order that the validator reports or
 * refuses.
 */
#include "vexa/mxf/structure/structure_validator.h"

#include "mxf/sample_file.h"
#include "vexa/klv/input_stream.h"

namespace vexa::test::sample {
namespace {

/// The structure of a sound file, for a test to spoil. Partitions are 1000 bytes apart and packs take 100.
struct Structure {
    std::uint64_t runIn = 0;
    std::array<KLVKey, 4> keys{headerKey, bodyKey, bodyKey, footerKey};
    std::array<MXFPartitionPack, 4> packs;
    // Body SID and byte offset of each partition; the constructor copies them into the packs, so
    // the list and the packs agree until a test changes one of them.
    std::vector<MXFRandomIndexEntry> randomIndex{{0, 0}, {2, 1000}, {2, 2000}, {0, 3000}};
    bool stopped = false;

    Structure() {
        for (std::size_t i = 0; i < packs.size(); ++i) {
            packs[i].kagSize = 100;
            packs[i].bodySID = randomIndex[i].bodySID;
            packs[i].thisPartition = randomIndex[i].byteOffset;
            packs[i].previousPartition = i == 0 ? 0 : randomIndex[i - 1].byteOffset;
            packs[i].operationalPattern = "06.0e.2b.34.04.01.01.01.0d.01.02.01.10.00.00.00"_ul;
        }
        // The first body partition holds 100 bytes of metadata and 200 of index. Of its 1,000
        // bytes, 1000 - 100 - 100 - 200 = 600 are left for essence, and that is the body offset of
        // the next partition with the same body SID.
        packs[1].headerByteCount = 100;
        packs[1].indexByteCount = 200;
        packs[1].indexSID = 1;
        packs[2].bodyOffset = 600;
        // In the footer this is its own offset; the other packs leave it 0, which is accepted.
        packs[3].footerPartition = 3000;
    }

    void send(MXFStructureValidator& validator) const {
        InputLocator locator;
        locator.setStreampos(toPosition(runIn));
        validator.setLocator(&locator);
        validator.runIn(runIn);
        validator.startStream();
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // The position is that just after the pack. Less the 100 bytes of the pack and the
            // run-in it gives 1000 * i, the value that `thisPartition` is held against.
            locator.setStreampos(toPosition(runIn + 1000 * i + 100));
            validator.partitionPack(keys[i], packs[i], 100);
            validator.endPartition(keys[i]);
        }
        // An empty list stands for a file without a random index, so no event is sent for it.
        if (!randomIndex.empty())
            validator.randomIndexPack(randomIndex);
        validator.endStream(stopped);
    }
};

TEST(StructureValidator, ReportsEachFaultAndPassesEverythingOn) {
    using S = Structure;
    // The packs start out as version 1.2. Versions 1.2 and 1.3 pass, 1.1 is an error, 1.4 a mere
    // warning, and another major version is an error.
    const std::string implemented = " (implemented 1.2-1.3)";
    // Each spoiler works on a fresh structure. Some cases bring several reports: a footer key in
    // third place has a footer offset that does not match, a body SID that should be 0, and a
    // partition after it. A run-in alone is fine, but not with a generalized operational pattern.
    // A missing random index is accepted when the header gives the footer's position or when the
    // stream was stopped.
    const std::pair<void (*)(S&), Lines> cases[] = {
        {[](S&) {}, {}},
        {[](S& s) { s.runIn = 7; }, {}},
        {[](S& s) { s.runIn = 7, s.packs[0].operationalPattern[12] = 1, s.packs[0].operationalPattern[13] = 3; },
         {"error 4C4C0002 generalized operational pattern with run-in"}},
        {[](S& s) { s.keys[0] = bodyKey; }, {"error 4C4C0103 missing header partition"}},
        {[](S& s) { s.keys[1] = headerKey; }, {"error 4C4C0103 unexpected header partition"}},
        {[](S& s) { s.keys[2] = footerKey; },
         {"warning 4C4C0106 incorrect footerPartition", "warning 4C4C0108 non-zero bodySID in footer",
          "error 4C4C0103 unexpected partition"}},
        {[](S& s) { s.packs[0].minorVersion = 3; }, {}},
        {[](S& s) { s.packs[0].minorVersion = 1; }, {"error 4C4C0202 earlier version - 1.1" + implemented}},
        {[](S& s) { s.packs[0].minorVersion = 4; }, {"warning 4C4C0202 later version - 1.4" + implemented}},
        {[](S& s) { s.packs[0].minorVersion = 300; }, {"error 4C4C0201 invalid version - 1.300" + implemented}},
        {[](S& s) { s.packs[0].majorVersion = 2; }, {"error 4C4C0201 incompatible version - 2.2" + implemented}},
        {[](S& s) { s.packs[1].thisPartition = 1; }, {"warning 4C4C0104 incorrect thisPartition"}},
        {[](S& s) { s.packs[2].previousPartition = 0; }, {"warning 4C4C0105 incorrect previousPartition"}},
        {[](S& s) { s.packs[0].footerPartition = 3000, s.packs[2].footerPartition = 3001; },
         {"warning 4C4C0106 inconsistent footerPartition", "warning 4C4C0106 incorrect previous footerPartition"}},
        {[](S& s) { s.packs[1].bodyOffset = 1; }, {"error 4C4C0109 incorrect bodyOffset"}},
        {[](S& s) { s.packs[2].bodyOffset = 0; }, {"error 4C4C0109 incorrect bodyOffset"}},
        {[](S& s) { s.packs[0].bodyOffset = 1; }, {"warning 4C4C0108 inconsistent bodySID and bodyOffset"}},
        {[](S& s) { s.packs[0].headerByteCount = 50; },
         {"warning 4C4C0004 headerByteCount is not a multiple of kagSize"}},
        {[](S& s) { s.packs[0].indexByteCount = 50; },
         {"warning 4C4C0005 indexByteCount is not a multiple of kagSize",
          "warning 4C4C0107 inconsistent indexSID and indexByteCount"}},
        {[](S& s) { s.packs[0].indexSID = 1; }, {"warning 4C4C0107 inconsistent indexSID and indexByteCount"}},
        {[](S& s) { s.randomIndex.pop_back(); }, {"warning 4C4C0006 incorrect random index value"}},
        {[](S& s) { s.randomIndex.clear(); },
         {"error 4C4C0003 missing random index or non-zero footerPartition in the header partition pack"}},
        {[](S& s) { s.randomIndex.clear(), s.packs[0].footerPartition = 3000; }, {}},
        {[](S& s) { s.randomIndex.clear(), s.stopped = true; }, {}},
    };
    // One validator serves all cases, so nothing may carry over from one stream to the next.
    RecordingStructureHandler next;
    MXFStructureValidator validator(next);
    for (const auto& [spoil, expected] : cases) {
        Structure structure;
        spoil(structure);
        RecordingErrorHandler errors;
        validator.setErrorHandler(&errors);
        // The recorder also serves all cases, and the count below is for one stream.
        next.events.clear();
        structure.send(validator);
        EXPECT_EQ(errors.reports, expected);
        // Twelve events: run-in, start, two for each of the four partitions, random index and end.
        // The number holds for the spoiled structures too, so a report does not hold an event
        // back.
        EXPECT_EQ(next.events.size(), structure.randomIndex.empty() ? 11u : 12u);
    }
}

TEST(StructureValidator, ReportsAMisplacedRandomIndexAndRefusesImpossibleOrders) {
    DullMXFStructureHandler next;
    RecordingErrorHandler errors;
    MXFStructureValidator validator(next);
    validator.setErrorHandler(&errors);
    // A partition before the stream has started breaks the order of calls, which fails a check and
    // adds no report.
    EXPECT_CHECK_FAILS(validator.partitionPack(headerKey, {}, 0), "before partition");
    validator.startStream();
    EXPECT_CHECK_FAILS(validator.endPartition(headerKey), "MXF structure validator in partition");
    // A random index ahead of any partition and a partition after it are faults that a file can
    // contain. They are reported and the validator goes on, so the body partition is open
    // afterwards.
    validator.randomIndexPack({{0, 0}});
    validator.partitionPack(bodyKey, {}, 0);
    // While the body partition is open, a random index is refused, and so is an end that names
    // another kind of partition.
    EXPECT_CHECK_FAILS(validator.randomIndexPack({}), "MXF structure validator before random index");
    EXPECT_CHECK_FAILS(validator.endPartition(footerKey), "MXF structure validator key is header or body partition");
    EXPECT_EQ(errors.reports, (Lines{"error 4C4C0003 unexpected random index", "error 4C4C0003 unexpected partition"}));
}

} // namespace
} // namespace vexa::test::sample
