/*
 * Checks the bit reader and the start code search on inputs whose bits are known, given as hex or
 * as syntax elements that bits() turns into bytes. A read that runs out still returns a value, so
 * the tests ask good() after it to tell success from failure. The last test has no fixed answers
 * and compares findStartCode with std::search instead.
 */
#include "codec/bitstream/nal_reader.h"
#include "codec/syntax_writer.h"
#include "support/failure.h"

#include <algorithm>
#include <array>

namespace vexa::test {
namespace {

NALReader readerOf(const Bytes& bytes, std::int64_t limit = NALReader::noLimit) {
    return {bytes.data(), bytes.data() + bytes.size(), limit};
}

TEST(BitStream, RemovesEmulationPrevention) {
    // A 03 is dropped after exactly two zero bytes, even as the last byte, and the count of zeros
    // starts afresh behind it, so 00000300000300 loses both. In 00000303 the second 03 is payload,
    // and after three zeros the 03 stays.
    for (const auto& [coded, plain] : {std::pair{"00000301", "000001"},
                                       {"00000303", "000003"},
                                       {"00000003", "00000003"},
                                       {"00000300000300", "0000000000"},
                                       {"0003000003", "00030000"}}) {
        const Bytes bytes = hex(coded);
        NALReader reader = readerOf(bytes);
        Bytes delivered;
        for (auto byte = reader.read<std::uint8_t>(8); reader.good(); byte = reader.read<std::uint8_t>(8))
            delivered.push_back(byte);
        EXPECT_EQ(delivered, hex(plain)) << coded;
    }
}

TEST(BitStream, ReadsFieldsAndCodesToTheLastBit) {
    const Bytes bytes = join({hex("A6 42 BF"), bits("ue:4294967294 u64:81985529216486895 1 u8:90")});
    NALReader reader = readerOf(bytes);
    EXPECT_EQ(reader.read_ue(), 0U);
    EXPECT_EQ(reader.read_ue(), 1U);
    EXPECT_EQ(reader.read_se(), -1);
    EXPECT_EQ(reader.read_se(), 2);
    EXPECT_EQ(reader.read_ue(), 4U);
    EXPECT_EQ(reader.position(), 17U);
    reader.skip(7);
    EXPECT_EQ(reader.read_ue(), 0xFFFFFFFEU);
    EXPECT_EQ(reader.read(64), 0x0123456789ABCDEFU);
    // Skips the single 1 and the upper half of 0x5A (u8:90), which leaves the four bits 1010.
    // Asking for eight then yields just those, right-aligned as 0xA, and spoils the reader.
    reader.skip(5);
    EXPECT_TRUE(reader.good());
    EXPECT_EQ(reader.read(8), 0xAU);
    EXPECT_FALSE(reader.good());
}

TEST(BitStream, OverlongOrUnfinishedCodeSpoilsTheReader) {
    for (const Bytes& bytes : {bits("0*32 1*64"), Bytes(100), Bytes(2), bits("0000 0001")}) {
        NALReader reader = readerOf(bytes);
        EXPECT_EQ(reader.read_ue(), 0U);
        // Behind the 32 zeros of the first input plenty of bits remain, so there good() is false
        // because of the code, not for want of data.
        reader.skip(8);
        EXPECT_FALSE(reader.good());
    }
}

TEST(BitStream, FindsPatternsSeeksAndKeepsToItsLimit) {
    const Bytes bytes = hex("FF 00 00 00 01 42 00 00 01 43");
    NALReader reader = readerOf(bytes);
    reader.skip(3);
    EXPECT_TRUE(reader.find(startCodePattern, startCodeMask));
    EXPECT_EQ(reader.read_byte(), 0x42);
    reader.seek(0, util::seek_direction::begin);
    EXPECT_TRUE(reader.find(0x00000143, 0xFFFFFFFF));
    EXPECT_EQ(reader.position(), 80U);
    EXPECT_CHECK_FAILS(reader.seek(1, util::seek_direction::end), "valid seek");
    EXPECT_CHECK_FAILS(reader.seek(-11, util::seek_direction::cursor), "valid seek");
    EXPECT_CHECK_FAILS(reader.seek(0, util::seek_direction{3}), "valid seek direction");
    EXPECT_TRUE(reader.good());
    EXPECT_FALSE(reader.find(startCodePattern, startCodeMask));
    EXPECT_FALSE(reader.good());

    // Four bytes end before the 01 of the start code. Seeking back clears the failure, and 40 bits
    // asked for yield the 32 within the limit.
    NALReader limited = readerOf(bytes, 4);
    EXPECT_FALSE(limited.find(startCodePattern, startCodeMask));
    EXPECT_FALSE(limited.good());
    limited.seek(0, util::seek_direction::begin);
    EXPECT_TRUE(limited.good());
    EXPECT_EQ(limited.read(40), 0xFF000000U);
    EXPECT_FALSE(limited.good());
}

TEST(StartCode, SearchAgreesWithAPlainOneOnEveryShortRun) {
    constexpr std::array<std::uint8_t, 3> code{0, 0, 1};
    for (unsigned size = 1, runCount = 3; size <= 8; ++size, runCount *= 3) {
        for (unsigned run = 0; run < runCount; ++run) {
            Bytes bytes;
            // Writes run in base 3, lowest digit first and filled up with zeros to size: run 9 of
            // size 3 gives 00 00 01.
            for (unsigned rest = run; bytes.size() < size; rest /= 3)
                bytes.push_back(static_cast<std::uint8_t>(rest % 3));
            const std::uint8_t* begin = bytes.data();
            const std::uint8_t* match = std::search(begin, begin + size, code.begin(), code.end());
            ASSERT_EQ(findStartCode(begin, begin + size), match == begin + size ? nullptr : match + 3);
        }
    }
}

} // namespace
} // namespace vexa::test
