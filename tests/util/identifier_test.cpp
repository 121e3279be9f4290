/*
 * Checks the value types that identify and date things: keys and their patterns, UUIDs, UMIDs,
 * rationals and timestamps. Most expectations compare with literal bytes or text, so byte order,
 * letter case and wildcard positions are fixed here. Fresh identifiers and the clock have no fixed
 * value, so for them the tests check the set bits, distinctness or a time window.
 */
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/util/klv_key_pattern.h"
#include "vexa/util/parse_error.h"
#include "vexa/util/rational.h"
#include "vexa/util/timestamp.h"
#include "vexa/util/uid_generator.h"
#include "vexa/util/umid.h"

#include <sstream>

namespace vexa {
namespace {

using test::hex;

constexpr auto key = "06.0e.2b.34.01.01.01.05.03.01.02.20.01.00.00.00"_ul;

TEST(KLVKey, OnlyTheVersionByteIsLeftOutOfComparisons) {
    for (std::size_t i = 0; i < 16; ++i) {
        // Raising byte 7 must give an equal key that is also not less, so that equality and order
        // agree when keys are sorted or looked up.
        const KLVKey larger = key.with(i, 0xFF);
        EXPECT_EQ(larger == key, i == 7) << i;
        EXPECT_EQ(key < larger, i != 7) << i;
    }
    // Earlier bytes outweigh later ones: 2 instead of 1 in byte 6 beats 0xFF in byte 15.
    EXPECT_LT(key.with(15, 0xFF), key.with(6, 2));
}

TEST(KLVKey, PrintsTheSameOnAnyStreamAndInParseErrors) {
    std::ostringstream stream;
    // The 10 shows that printing a key leaves the stream in decimal; with hex left on it would
    // come out as a letter.
    stream << key << ' ' << 10;
    EXPECT_EQ(stream.str(), "06.0E.2B.34.01.01.01.05.03.01.02.20.01.00.00.00 10");
    EXPECT_THROWS_TEXT(klvutil::checkParse(false, klvutil::invalidCoding, "bad", key), klvutil::parse_error,
                       "bad - " + toString(key));
    EXPECT_THROWS_TEXT(klvutil::checkParse(false, klvutil::invalidCoding, "bad", std::uint8_t{0xB}),
                       klvutil::parse_error, "bad - 0x0B");
    EXPECT_EQ(toString(klvutil::invalidBERLength), "4C4B0002-95D8-11E1-BBB2-109ADD4AC68C");
}

TEST(KLVKeyPattern, EachFormHasItsWildcards) {
    // Puts 0x7F into one byte of the label at a time and marks a dot where the pattern still
    // matches. This works as long as the label itself has no 0x7F, which would look like a
    // wildcard.
    const auto significantBytes = [](const KLVKeyPattern& pattern) {
        std::string marks;
        for (std::size_t i = 0; i < 16; ++i)
            marks += matchesKLVKey(pattern.label.with(i, 0x7F), pattern) ? '.' : 'x';
        return marks;
    };
    const Bytes shortSource = hex("06 0e 00 34");
    // Byte 7 and the zero bytes 13 to 15 are wildcards here. A length of 9 also frees what follows
    // byte 8, a zero inside a short source frees its own place, and a length of 255 gives the same
    // as all 16 bytes.
    EXPECT_EQ(significantBytes(KLVKeyPattern(key)), "xxxxxxx.xxxxx...");
    EXPECT_EQ(significantBytes(KLVKeyPattern(key, 9)), "xxxxxxx.x.......");
    EXPECT_EQ(significantBytes(KLVKeyPattern(shortSource.data(), 4)), "xx.x............");
    EXPECT_EQ(significantBytes(KLVKeyPattern(key.bytes.data(), 255)), "xxxxxxx.xxxxx...");
    EXPECT_EQ(significantBytes(privateKeyPattern), "xxxxxxxxxxx.xxxx");
    EXPECT_EQ(toString(privateKey(2)), "8A.39.08.00.46.78.03.1C.78.6D.4D.02.82.80.11.DE");
}

TEST(MXFUID, FreshOnesAreDistinctVersion4UUIDsInTextOrder) {
    const MXFUID uid;
    EXPECT_NE(uid, VEXADefaultUIDGenerator().generate());
    // The high four bits of byte 6 hold the UUID version, and the top two bits of byte 8 hold the
    // variant, binary 10.
    EXPECT_EQ(uid.bytes[6] >> 4, 4);
    EXPECT_EQ(uid.bytes[8] >> 6, 2);
    EXPECT_EQ(toString(makeUUID(0x0A0B0C0D, 0x0102, 0x0304, {5, 6, 7, 8, 9, 10, 11, 255})),
              "0a0b0c0d-0102-0304-0506-0708090a0bff");
}

TEST(UMID, FreshOnesCarryTheLabelOfTheirKind) {
    // The first 16 bytes are the 12-byte label, the length byte and the three-byte instance
    // number; the rest differs from one fresh UMID to the next.
    const auto head = [](const UMID& umid) { return Bytes(umid.bytes.begin(), umid.bytes.begin() + 16); };
    EXPECT_EQ(head(newUMID()), hex("060a2b34 01010105 0101 0f 23 13 000000"));
    EXPECT_NE(newUMID(), newUMID());

    UMID umid(0x0D, UMID::extended);
    setUMIDInstanceNumber(umid, 0xFF0102);
    EXPECT_CHECK_FAILS(setUMIDInstanceNumber(umid, 0x1000000), "valid UMID instance number");
    // The length byte counts what follows it: 0x33 is 51, or 64 less 13, where a basic UMID has
    // 0x13, or 32 less 13. The refused number needed a fourth byte and has left the earlier one in
    // place.
    EXPECT_EQ(head(umid), hex("060a2b34 01010105 0101 0d 23 33 ff0102"));
    EXPECT_EQ(umid.bytes.size(), 64U);

    // The kind is still extended while the bytes are now 32, so both calls must refuse, and do so
    // before writing a byte.
    umid.bytes.assign(32, 0);
    EXPECT_CHECK_FAILS(generateUMID(umid, 1), "valid UMID size");
    EXPECT_CHECK_FAILS(setUMIDInstanceNumber(umid, 1), "valid UMID size");
    EXPECT_EQ(umid.bytes, Bytes(32));
}

TEST(MXFRational, ComparesValuesNotFields) {
    EXPECT_EQ((MXFRational{2, 4}), (MXFRational{1, 2}));
    EXPECT_EQ((MXFRational{1, 0}), (MXFRational{7, 0}));
    EXPECT_NE((MXFRational{0, 0}), (MXFRational{0, 1}));
    // The cross product 65536 * 65536 is 2^32, which becomes 0 in 32 bits and would make these two
    // look equal.
    EXPECT_NE((MXFRational{65536, 1}), (MXFRational{0, 65536}));
}

TEST(Timestamp, CurrentTimeIsThatOfTheCLibrary) {
    const auto fields = [](const std::tm& t) {
        // Arrays compare from the first element on, so the year and the day of the year come first
        // to make the order that of time.
        return std::array{t.tm_year, t.tm_yday, t.tm_mon, t.tm_mday, t.tm_wday, t.tm_hour, t.tm_min, t.tm_sec};
    };
    std::tm now{};
    // One second of slack on each side keeps the test steady when the clock ticks between the
    // calls.
    const std::time_t earlier = std::time(nullptr) - 1;
    currentUTCTime(now);
    const std::time_t later = std::time(nullptr) + 1;
    EXPECT_LE(fields(*std::gmtime(&earlier)), fields(now));
    EXPECT_GE(fields(*std::gmtime(&later)), fields(now));
}

} // namespace
} // namespace vexa
