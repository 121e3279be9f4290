/*
 * Feeds partition packs to the structure validator and compares its reports with expected lines.
 * Stream bundles the validator with its collaborators and a pack filled with acceptable defaults;
 * a test then overrides a few values and passes partitions through in file order. The validator
 * remembers what came before, so each table row gets a fresh Stream. Findings about the content
 * are collected as text in errors, whereas events in an impossible order fail a check instead.
 */
#include "validation/structure_validator.h"

#include "support/failure.h"
#include "support/recording_error_handler.h"
#include "vexa/formats/essence/containers.h"
#include "vexa/formats/essence/format_labels.h"
#include "vexa/mxf/structure/partition_key.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

using namespace essenceContainers;
using enum PartitionKind;
using Mode = VEXAValidationMode;
using Lines = std::vector<std::string>;
using testing::ElementsAre;

// Stream compares its container with this label to choose minor version 2; other containers get 3.
constexpr KLVKey d10 = "06.0e.2b.34.04.01.01.01.0d.01.03.01.02.01.01.01"_ul;

// Zero stands for no essence, no index and no header metadata, so {footer} alone describes a plain
// footer and {body, 0, 1} a partition with index only.
struct Partition {
    PartitionKind kind;
    std::uint32_t bodySID = 0;
    std::uint32_t indexSID = 0;
    std::uint64_t headerByteCount = 0;
};

// Construction already starts the stream, so a test can go straight to its first partition.
// Changes to pack still take effect afterwards, because the validator sees it only when a
// partition is entered.
struct Stream {
    explicit Stream(const KLVKey& container, Mode::Enum mode = Mode::detailed)
        : cross(mode), validator(next, cross, mode) {
        pack.minorVersion = container == d10 ? 2 : 3;
        pack.kagSize = 512;
        pack.operationalPattern = container == gwProxy ? gwProxyOperationalPattern : op1aLabel;
        pack.essenceContainers = {container};
        cross.setErrorHandler(&errors);
        validator.setErrorHandler(&errors);
        validator.startStream();
    }

    // Leaves the partition open. Use pass() unless the test is about what happens inside a
    // partition, since another one cannot be entered before endPartition().
    void enter(const Partition& partition) {
        pack.bodySID = partition.bodySID;
        pack.indexSID = partition.indexSID;
        pack.headerByteCount = partition.headerByteCount;
        validator.partitionPack(partitionPackKey(partition.kind, PartitionStatus::closedComplete), pack, 1024);
    }

    void pass(const Partition& partition) {
        enter(partition);
        validator.endPartition({});
    }

    MXFPartitionPack pack;
    RecordingErrorHandler errors;
    DullMXFStructureHandler next;
    // Members are initialized in the order of declaration, whatever the constructor's list says,
    // so next and cross must stay above the validator built from them. Keeping errors above both
    // also means it is destroyed after the objects that report to it.
    VEXACrossValidator cross;
    VEXAStructureValidator validator;
};

// The header names both a body and an index stream, which keeps the SID checks quiet and leaves
// the KAG as the only cause of a report. The same size can pass or fail by container: 1024 is
// accepted for D-10 but not for the AVC byte stream in basic mode.
TEST(StructureValidator, JudgesTheKAGByFamilyAndMode) {
    const std::string unsupported = "error 4C500007 unsupported KAG value";
    const std::tuple<KLVKey, Mode::Enum, std::uint32_t, Lines> cases[] = {
        {d10, Mode::detailed, 1024, {}},
        {d10, Mode::detailed, 0, {unsupported}},
        {d10, Mode::as11DPP, 1, {unsupported}},
        {avcByteStream, Mode::basic, 1024, {unsupported}},
        {avcByteStream, Mode::as11XML, 1, {}},
        {gwProxy, Mode::detailed, 0, {}},
        {gwProxy, Mode::detailed, 512, {unsupported}},
        {vc3, Mode::detailed, 1000, {"error 4C500007 incorrect KLV alignment"}},
    };
    for (const auto& [container, mode, kagSize, expected] : cases) {
        Stream stream(container, mode);
        stream.pack.kagSize = kagSize;
        stream.pass({header, 2, 1});
        EXPECT_EQ(stream.errors.reports, expected) << container << ' ' << kagSize;
    }
}

TEST(StructureValidator, JudgesTheOrderAndContentOfPartitions) {
    // Shared by two findings that differ in code: a repeated essence partition is reported against
    // the index SID, a repeated index partition against the body SID.
    const std::string alternate = " body partition packs should alternate between essence and index";
    // The first two rows fix the header limit to the byte: 0x4FFE00 (5242368) passes and 0x4FFE01
    // does not. In the AVC rows the index trails the essence: the first body has none, later ones
    // carry an index SID, and the last has index only, as in {body, 2}, {body, 2, 1}, {body, 0,
    // 1}. HEVC instead wants essence and index in separate, alternating partitions.
    const std::tuple<KLVKey, std::vector<Partition>, Lines> cases[] = {
        {d10, {{header, 2, 1, 0x4FFE00}, {footer}}, {}},
        {d10, {{header, 2, 1, 0x4FFE01}}, {"error 4C500008 unsupported headerByteCount value"}},
        {d10, {{header}}, {"error 4C500009 unexpected bodySID value", "error 4C50000A unexpected indexSID value"}},
        {d10, {{header, 2, 1}, {footer, 0, 1}}, {"warning 4C50000A non-zero indexSID value"}},
        {vc3, {{header}, {body, 2}}, {"error 4C500003 unexpected body partition"}},
        {proRes, {{header}, {body, 2}, {footer}, {footer}}, {"error 4C500003 unexpected footer partition"}},
        {rvel, {{header, 2, 1}, {footer, 0, 3}}, {"error 4C50000A unexpected indexSID value"}},
        {mpegVideo, {{header}, {body, 2, 0, 512}}, {"warning 4C500008 non-zero headerByteCount value"}},
        {avcByteStream, {{header}, {body, 2}, {body, 2, 1}, {body, 0, 1}, {footer}}, {}},
        {avcByteStream, {{header, 2}, {body, 2}}, {"error 4C500003 unexpected body partition"}},
        {avcByteStream, {{header}, {body, 2, 1}}, {"error 4C50000A non-zero indexSID value"}},
        {avcByteStream, {{header}, {body, 2}, {body, 2}}, {"error 4C50000A unexpected indexSID value"}},
        {avcByteStream,
         {{header}, {body, 2}, {body, 0, 1}, {body, 0, 1}},
         {"error 4C500009 only final body partition pack should have a zero bodySID"}},
        {avcByteStream,
         {{header}, {body, 2}, {footer}},
         {"error 4C500009 last body partition pack has non-zero bodySID value"}},
        {hevcByteStream.with(13, 0x1F),
         {{header, 1, 2}},
         {"warning 4C500009 unexpected bodySID value", "warning 4C50000A unexpected indexSID value",
          "error 4C500002 HEVC essence container is not frame wrapped byte stream"}},
        {hevcByteStream,
         {{header}, {body, 2}, {body, 2, 1}},
         {"error 4C500009 body partition packs should contain essence or index but not both"}},
        {hevcByteStream,
         {{header}, {body, 2}, {body, 2}, {body, 0, 1}, {body, 0, 1}},
         {"error 4C50000A" + alternate, "error 4C500009" + alternate}},
    };
    for (const auto& test : cases) {
        Stream stream(std::get<0>(test));
        // The stream is never ended here, so a row may stop before its footer without drawing the
        // missing footer error.
        for (const Partition& partition : std::get<1>(test))
            stream.pass(partition);
        // The row must remain a reference into the array, as its index is worked out from its
        // address.
        EXPECT_EQ(stream.errors.reports, std::get<2>(test)) << "case " << &test - cases;
    }
}

// Ends one stream four times: before any partition, inside the header, after the header with true,
// and after the header with false. Only the last reports the footer, so the calls before it must
// neither report nor use up the finding.
TEST(StructureValidator, MissesTheFooterOnlyOfAStreamThatRanToItsEnd) {
    Stream stream(d10);
    stream.validator.endStream(false);
    stream.enter({header, 2, 1});
    stream.validator.endStream(false);
    stream.validator.endPartition({});
    stream.validator.endStream(true);
    EXPECT_THAT(stream.errors.reports, testing::IsEmpty());
    stream.validator.endStream(false);
    EXPECT_THAT(stream.errors.reports, ElementsAre("error 4C500005 missing footer partition"));
}

// The order of these lines matters, because refused calls leave their mark: a header opens a fresh
// stream in the other tests, yet is refused here after the failed footer. The random index pack is
// then refused too, as the stream does not count as being between partitions.
TEST(StructureValidator, RefusesEventsOutOfOrder) {
    Stream stream(d10);
    EXPECT_CHECK_FAILS(stream.validator.endPartition({}), "valid state change, leaving MXF partition");
    EXPECT_CHECK_FAILS(stream.enter({footer}), "valid partition key");
    EXPECT_CHECK_FAILS(stream.enter({header}), "valid state change, entering MXF partition");
    EXPECT_CHECK_FAILS(stream.validator.randomIndexPack({}), "valid state, between MXF partitions");
}

} // namespace
} // namespace vexa::test
