/*
 * Checks the starting values of the default metadata record and the two ways to copy it. A copy
 * made through the abstract interface takes over some values only where the essence format uses
 * them, while the copy constructor keeps values regardless of the format. One helper fills a
 * source with telling values and copies it through the interface, and a table lists what should
 * arrive for each format.
 */
#include "vexa/formats/default_metadata.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

VEXADefaultMetadata copyThroughInterface(VEXAEssenceFormat::Enum format) {
    VEXADefaultMetadata source;
    source.essenceFormat = format;
    source.mpeg4StudioProfile = source.closedGOP = source.halfVerticalResolution = true;
    source.profileAndLevel = 7;
    source.sequenceParameterSetFlag = 0x30;
    source.ctuSize = 2;
    source.channelCount = 3;
    source.audioTrackChannelCounts = {3};
    source.audioSamplingRates = {{96000, 1}};
    // The cast selects the constructor that takes the interface. Without it, overload resolution
    // would pick the copy constructor and the format rules would not be tested.
    return VEXADefaultMetadata(static_cast<VEXAMasterMetadata&>(source));
}

TEST(DefaultMetadata, IsReadyToWriteOrBlankForReading) {
    VEXADefaultMetadata fresh;
    // The comparison stops at the first 16 bytes, which are fixed. The rest differs between
    // packages, as the next check shows.
    EXPECT_EQ(test::join({ByteSpan(fresh.getMaterialPackageUID().bytes).first(16)}),
              test::hex("060a2b34 01010105 01010d23 13000000"));
    EXPECT_NE(fresh.getMaterialPackageUID(), fresh.getSourcePackageUID());
    EXPECT_EQ(std::pair(fresh.getIndexSID(), fresh.getBodySID()), std::pair(1U, 2U));
    EXPECT_TRUE(fresh.getProductIdentification().productUID.isZero());

    // The argument 0 selects the blank form for reading, where identifiers and stream IDs are zero
    // and a duration of -1 means that none is known yet.
    VEXADefaultMetadata blank(0);
    EXPECT_EQ(blank.getSourcePackageUID(), UMID::zero());
    EXPECT_EQ(std::pair(blank.getIndexSID(), blank.getBodySID()), std::pair(0U, 0U));
    EXPECT_EQ(blank.getDuration(), -1);
}

TEST(DefaultMetadata, CopyingThroughTheInterfaceKeepsWhatTheFormatUses) {
    // The source holds true, 7 and 0x30, so false, 0x85 and 0xFF mark values that were not taken
    // over. The AES3 rows expect 3 status entries, one for each channel.
    const struct {
        VEXAEssenceFormat::Enum format;
        bool studio, gop;
        int profile, spsFlag;
        std::size_t statusCount;
    } cases[] = {
        {VEXAEssenceFormat::d10, false, false, 0x85, 0xFF, 0}, {VEXAEssenceFormat::dvAES3, false, false, 7, 0xFF, 3},
        {VEXAEssenceFormat::mpegWave, true, true, 7, 0xFF, 0}, {VEXAEssenceFormat::avcAES3, false, true, 7, 0x30, 3},
        {VEXAEssenceFormat::hevcAAC, false, true, 7, 0x30, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.format);
        const VEXADefaultMetadata copy = copyThroughInterface(row.format);
        EXPECT_EQ(copy.mpeg4StudioProfile, row.studio);
        EXPECT_EQ(copy.closedGOP, row.gop);
        // This shares the gop column because both flags are kept for the same formats in this
        // table.
        EXPECT_EQ(copy.halfVerticalResolution, row.gop);
        EXPECT_EQ(copy.profileAndLevel, row.profile);
        EXPECT_EQ(copy.sequenceParameterSetFlag, row.spsFlag);
        EXPECT_EQ(copy.fixedChannelStatusData, std::vector<AES3ChannelStatusData>(row.statusCount));
        EXPECT_EQ(copy.ctuSize, 2);
        EXPECT_EQ(copy.audioTrackChannelCounts, std::vector<std::uint32_t>{3});
        // The source gives a rate for one of its three channels; the other two arrive as 0/1.
        EXPECT_EQ(copy.audioSamplingRates, (std::vector<MXFRational>{{96000, 1}, {0, 1}, {0, 1}}));
    }
}

TEST(DefaultMetadata, TheCopyConstructorKeepsEverything) {
    VEXADefaultMetadata source;
    source.essenceFormat = VEXAEssenceFormat::d10;
    source.maxGOP = 12;
    EXPECT_EQ(VEXADefaultMetadata(source).maxGOP, 12);
}

} // namespace
} // namespace vexa
