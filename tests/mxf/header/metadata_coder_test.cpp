/*
 * Checks the bytes and the call order of the metadata coder. A shared primer maps three tags to
 * labels; sets are given by label, and a helper passes them through the coder between start and
 * end and returns the stream. Tests of misuse expect a failed check that names the broken rule.
 */
#include "vexa/mxf/header/metadata_coder.h"

#include "mxf/sample_file.h"
#include "vexa/util/value_coder.h"

namespace vexa::test::sample {
namespace {

constexpr KLVKey darkLabel = "06.0e.2b.34.01.01.01.01.0e.00.00.00.00.00.00.01"_ul;
constexpr KLVKey setKey = prefaceKey.with(14, 0x30);

const MXFPrimer primer{{0x8000, darkLabel}, {0x3B05, versionLabel}, {0x3C0A, instanceUIDLabel}};
const Bytes primerPack = element(primerPackKey, join({hex("00000003 00000012 8000"), darkLabel.bytes, hex("3B05"),
                                                      versionLabel.bytes, hex("3C0A"), instanceUIDLabel.bytes}));

Bytes code(const std::vector<MXFPrimedSet>& sets) {
    StreamRecorder output;
    MXFMetadataCoder coder(output);
    coder.startMetadata();
    coder.primer(primer);
    for (const MXFPrimedSet& set : sets)
        coder.primedSet(set);
    coder.endMetadata();
    return output.streams.at(0);
}

TEST(MXFMetadataCoder, CodesHintedPropertiesFirstAndPrivateOnesNever) {
    MXFPrimedSet set{setKey, {{darkLabel, {}}, {versionLabel, hex("0103")}, {instanceUIDLabel, hex("AA")}}};
    set.properties[setOrderHintKey] = hex("FF");
    // Unhinted items are not in tag order: 3C0A precedes 3B05. The hint property is neither coded
    // nor refused, though the primer has no tag for it.
    EXPECT_EQ(code({set}), join({primerPack, element(setKey, hex("3C0A 0001 AA 3B05 0002 0103 8000 0000"))}));

    // The hint moves darkLabel to the front. pictureKey is skipped because the set lacks it, and
    // naming a private key does not get it coded.
    set.properties[propertyOrderHintKey] = externalize(std::vector{pictureKey, darkLabel, setOrderHintKey});
    EXPECT_EQ(code({set}), join({primerPack, element(setKey, hex("8000 0000 3C0A 0001 AA 3B05 0002 0103"))}));

    // These labels differ in byte 7 alone and still count as a repetition.
    set.properties[propertyOrderHintKey] = externalize(std::vector{darkLabel, darkLabel.with(7, 2)});
    EXPECT_CHECK_FAILS(code({set}), "no repeated properties in primed set order hint");
    EXPECT_CHECK_FAILS(code({{setKey, {{pictureKey, {}}}}}), "valid primed set property key");
    EXPECT_CHECK_FAILS(code({{setKey.with(5, 0x03), {}}}), "supported primed set tag type");
}

TEST(MXFMetadataCoder, BERItemLengthsLeaveTheFormOfLaterSetsAlone) {
    const KLVKey berKey = setKey.with(5, 0x13);
    // 127 fits the one-byte BER form 7F; 128 does not and takes 83 with three length bytes.
    EXPECT_EQ(code({{berKey, {{instanceUIDLabel, Bytes(128)}, {darkLabel, Bytes(127)}}}, {setKey, {}}}),
              join({primerPack, element(berKey, join({hex("3C0A 83000080"), Bytes(128), hex("8000 7F"), Bytes(127)})),
                    element(setKey, {})}));
}

TEST(MXFMetadataCoder, AlignsThePrefaceFromVersion13On) {
    // A three-byte version such as 010300 does not trigger alignment. With it, the 82-byte primer
    // pack is followed by 430 bytes of fill, so the preface starts at 512.
    const std::pair<const char*, bool> cases[] = {{"0103", true}, {"0104", true}, {"0102", false}, {"010300", false}};
    for (const auto& [text, aligned] : cases) {
        const Bytes version = hex(text);
        const Bytes item = join({hex("3B05"), externalize(static_cast<std::uint16_t>(version.size())), version});
        EXPECT_EQ(code({{prefaceKey, {{versionLabel, version}}}}),
                  join({primerPack, aligned ? fill(512 - primerPack.size()) : Bytes(), element(prefaceKey, item)}))
            << text;
    }
}

TEST(MXFMetadataCoder, KeepsEventsInOrderAndTagsConsistentAcrossBlocks) {
    DullKLVHandler output;
    MXFMetadataCoder coder(output);
    coder.startMetadata();
    EXPECT_CHECK_FAILS(coder.startMetadata(), "metadata coder state is before start");
    EXPECT_CHECK_FAILS(coder.primedSet({}), "metadata coder state is before primed set");
    // The exact repeat passes and the third entry fails. The primer still counts as given, so
    // another is refused below.
    EXPECT_CHECK_FAILS(coder.primer({{1, darkLabel}, {1, darkLabel}, {1, versionLabel}}),
                       "metadata coder consistent primer tag -> key");
    EXPECT_CHECK_FAILS(coder.primer({}), "metadata coder state is before primer");
    coder.endMetadata();
    coder.startMetadata();
    // Tags bind across blocks: darkLabel had tag 1 in the first.
    EXPECT_CHECK_FAILS(coder.primer({{2, darkLabel}}), "metadata coder consistent primer key -> tag");
}

TEST(MXFFormatMetadataCoder, PutsTheStaticPrimerFirst) {
    DullKLVHandler output;
    MXFPrimer entries = primer;
    MXFFormatMetadataCoder(output).extendPrimer(entries);
    ASSERT_EQ(entries.size(), 126u);
    // The 123 static entries go in front; the caller's three stay last, even where they repeat a
    // static one.
    EXPECT_EQ(entries.front(), primer.back());
    EXPECT_EQ(MXFPrimer(entries.begin() + 123, entries.end()), primer);
    EXPECT_EQ(staticPrimerByTag().size(), 123u);
    EXPECT_EQ(staticPrimerByLabel().size(), 123u);
}

} // namespace
} // namespace vexa::test::sample
