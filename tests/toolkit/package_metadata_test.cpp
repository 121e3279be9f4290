/*
 * Checks the byte layout of essence marks and of the package metadata that carries them, in both
 * directions. Marks are KLV items with a one-byte or a two-byte character form, and the expected
 * bytes are spelled out as key, length and value.
 */
#include "vexa/toolkit/package_metadata.h"

#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/util/parse_error.h"

namespace vexa {
namespace {

using test::hex;
using test::join;

const std::string narrowKey = "060e2b34 01010105 0301020a 02000000";
const std::string wideKey = "060e2b34 01010105 0301020a 02010000";

TEST(EssenceMark, IsOneKLVItemInTheShortestOfTwoForms) {
    EXPECT_EQ(createVEXAPackageKLVMetadata(std::string("ab")), hex(narrowKey + "02 6162"));
    EXPECT_EQ(createVEXAPackageKLVMetadata(std::wstring(L"ab")), hex(wideKey + "04 00610062"));
    EXPECT_EQ(createVEXAPackageKLVMetadata(std::string(127, 'a')), join({hex(narrowKey + "7f"), Bytes(127, 'a')}));
    // A length up to 127 takes one byte. From 128 on it takes 83 and three bytes, which end at
    // 16777215, so the string of 1 << 24 characters below is refused.
    EXPECT_EQ(createVEXAPackageKLVMetadata(std::string(128, 'a')),
              join({hex(narrowKey + "83 000080"), Bytes(128, 'a')}));
    EXPECT_EQ(createVEXAPackageKLVMetadata(std::string()), Bytes());
    EXPECT_CHECK_FAILS(createVEXAPackageKLVMetadata(std::string(1 << 24, 'a')), "enough subsequent octets");
}

TEST(EssenceMark, TheLastOneAmongOtherItemsIsRead) {
    const std::string other = "060e2b34 01010101 01010101 01010101 01 ff";
    // The narrow mark comes after the wide one and wins. Its byte e9 is widened with its sign and
    // becomes FFE9.
    EXPECT_EQ(parseVEXAPackageKLVMetadata(hex(wideKey + "02 0041" + narrowKey + "02 61e9" + other)), L"a\uFFE9");
    EXPECT_EQ(parseVEXAPackageKLVMetadata(hex(other + wideKey + "02 0041")), L"A");
    EXPECT_EQ(parseVEXAPackageKLVMetadata(hex(other)), L"");
    // A length of eight ff bytes must end in a parse error and not wrap around to something that
    // seems to fit.
    EXPECT_THROW(parseVEXAPackageKLVMetadata(hex(narrowKey + "88 ffffffffffffffff 61")), klvutil::parse_error);
}

TEST(PackageMetadata, HoldsTheUMIDAndTheKLVItems) {
    UMID umid(0x0D, UMID::extended);
    MXFSystemItems items = createVEXAPackageMetadata(umid, {1, 2});
    EXPECT_EQ(items, (MXFSystemItems{{0x83, umid.bytes}, {0x88, {1, 2}}}));
    // Parsing passes over an item of another type.
    items.push_back({0x81, {9}});
    EXPECT_EQ(parseVEXAPackageMetadata(items), std::pair(umid, Bytes{1, 2}));
    EXPECT_EQ(parseVEXAPackageMetadata({}), std::pair(UMID::zero(), Bytes()));

    EXPECT_CHECK_FAILS(parseVEXAPackageMetadata({{0x83, Bytes(33)}}), "valid UMID size");
    umid.bytes.resize(32);
    EXPECT_CHECK_FAILS(createVEXAPackageMetadata(umid, {}), "valid UMID size");
}

} // namespace
} // namespace vexa
