/*
 * Checks the coding of the structural packs and the recognition of partition keys. The pack tests
 * compare hand-written bytes with decoded fields in both directions, then shorten, lengthen or
 * mislabel the bytes to see which check fails.
 */
#include "mxf/sample_file.h"

namespace vexa::test::sample {
namespace {

TEST(PartitionKey, IsToldByKindStatusAndVersion) {
    // Byte 7, counted from 0, is the version, and 9 is as good as 1 there. Byte 13 tells the kind:
    // 2 for header, 3 for body, 4 for footer.
    EXPECT_TRUE(isHeaderPartitionKey(headerKey.with(7, 9)));
    EXPECT_TRUE(isBodyPartitionKey(bodyKey));
    EXPECT_TRUE(isFooterPartitionKey(footerKey));
    EXPECT_FALSE(isHeaderPartitionKey(bodyKey) || isBodyPartitionKey(footerKey) || isFooterPartitionKey(headerKey));
    // Byte 14 is the status from 1 to 4, where the even values mean closed.
    for (std::uint8_t status = 1; status <= 4; ++status)
        EXPECT_EQ(isClosedPartitionKey(bodyKey.with(14, status)), status % 2 == 0);

    // Each key has one byte out of range: version 0, kind 1 or 5, status 0 or 5, or a change in a
    // byte that is fixed. The last one is the key of another pack.
    for (const KLVKey& key : {bodyKey.with(7, 0), bodyKey.with(12, 2), bodyKey.with(13, 1), bodyKey.with(13, 5),
                              bodyKey.with(14, 0), bodyKey.with(14, 5), bodyKey.with(15, 1), randomIndexPackKey}) {
        EXPECT_FALSE(isPartitionPackKey(key)) << key;
        EXPECT_CHECK_FAILS(isClosedPartitionKey(key), "valid partition key");
    }
}

TEST(PartitionPack, HasTheStandardLayout) {
    // The numbers differ from field to field, so two swapped fields would show. The high byte of
    // the body offset reveals a value cut to 32 bits.
    const Bytes value = join({hex("0001 0003 00000200 0000000000000004 0000000000000005 0000000000000006"
                                  "0000000000000007 0000000000000008 00000009 010000000000000A 0000000B"),
                              prefaceKey.bytes, hex("00000001 00000010"), pictureKey.bytes});
    const MXFPartitionPack pack(value);
    EXPECT_EQ((std::vector<std::uint64_t>{pack.majorVersion, pack.minorVersion, pack.kagSize, pack.thisPartition,
                                          pack.previousPartition, pack.footerPartition, pack.headerByteCount,
                                          pack.indexByteCount, pack.indexSID, pack.bodyOffset, pack.bodySID}),
              (std::vector<std::uint64_t>{1, 3, 512, 4, 5, 6, 7, 8, 9, 0x010000000000000A, 11}));
    EXPECT_EQ(pack.operationalPattern, prefaceKey);
    EXPECT_EQ(pack.essenceContainers, std::vector{pictureKey});

    // Starts with a stray byte to show that coding replaces what the buffer held.
    Bytes coded = hex("FF");
    externalizePartitionPack(coded, pack, true);
    EXPECT_EQ(coded, value);
    EXPECT_CHECK_FAILS(MXFPartitionPack(join({value, hex("00")})), "valid external length");
}

TEST(PartitionPack, AValueThatEndsEarlyLeavesTheFieldsReadWhole) {
    const Bytes fixed = join({hex("0001 0003 00000200 0000000000000004 0000000000000005 0000000000000006"
                                  "0000000000000007 0000000000000008 00000009 000000000000000A 0000000B"),
                              prefaceKey.bytes});
    MXFPartitionPack pack;
    // The old list of three must give way to what is read. The value promises two labels but holds
    // one and two bytes of the next, so one remains, and the fields ahead of it keep their new
    // values despite the failure.
    pack.essenceContainers = {prefaceKey, prefaceKey, prefaceKey};
    EXPECT_CHECK_FAILS(
        internalizePartitionPack(join({fixed, hex("00000002 00000010"), pictureKey.bytes, hex("060e")}), pack),
        "successful read()");
    EXPECT_EQ(pack.kagSize, 512u);
    EXPECT_EQ(pack.operationalPattern, prefaceKey);
    EXPECT_EQ(pack.essenceContainers, std::vector{pictureKey});
}

TEST(RandomIndexPack, EndsInItsOverallLength) {
    const std::vector<MXFRandomIndexEntry> entries{{0, 0}, {2, 0x100000001}};
    // Two entries of 12 bytes, the second with an offset that needs more than 32 bits.
    const Bytes listed = hex("00000000 0000000000000000 00000002 0000000100000001");
    const Bytes value = join({listed, hex("00000030")});
    Bytes coded;
    // With a length field of one byte the pack takes 16 + 1 + 24 + 4 = 45 bytes, or 0x2D.
    externalizeRandomIndexPack(coded, entries, 1, true);
    EXPECT_EQ(coded, join({listed, hex("0000002D")}));

    // Form 0x83 means a length field of four bytes, 48 or 0x30 in all, and form 0 means one byte.
    // With 0x84 the pack would take 49, which its last field contradicts. Without that field, 24
    // bytes are not a whole number of entries plus 4.
    EXPECT_EQ(internalizeRandomIndexPack(value, 0x83), entries);
    EXPECT_EQ(internalizeRandomIndexPack(coded, 0), entries);
    EXPECT_CHECK_FAILS(internalizeRandomIndexPack(value, 0x84), "correct RIP overall length");
    EXPECT_CHECK_FAILS(internalizeRandomIndexPack(value, 0x80), "valid BER length form");
    EXPECT_CHECK_FAILS(internalizeRandomIndexPack(listed, 0x83), "valid RIP external length");
}

} // namespace
} // namespace vexa::test::sample
