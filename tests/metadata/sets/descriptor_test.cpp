/*
 * Tests how descriptor objects start out, how they take damaged input and how their lists behave,
 * all at the level of single coded sets. A typical test builds an object, lets SetCoder turn it
 * into a map from property label to bytes, edits that map by hand and parses it again. It then
 * compares the reports and the resulting object with what the edit should cause. Parsing clears
 * the earlier reports, so they have to be checked before the next parse.
 */
#include "metadata/sets/set_table.h"
#include "vexa/metadata/descriptive/as11_uk_dpp_framework.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/locators.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mca_labels.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

namespace vexa {
namespace {

using test::hex;
using test::invalid;
using test::missing;
using test::propertyLabel;
using testing::ElementsAre;

// Shared by three rows below that break the same value at three depths: the count of arrays, the
// count of units in an array and the count of bytes in a unit.
constexpr auto parameterSetsLabel = "0e.0f.6f.ee.15.87.00.00.02";

TEST(Sets, StartWithTheirInitialValues) {
    const auto picture = PictureDescriptor::create();
    EXPECT_EQ(picture->getFrameLayout(), 255);
    EXPECT_THAT(picture->getVideoLineMap(), ElementsAre(0, 0));
    // Eight zero bytes are a numerator and a denominator of zero, so the sample rate starts as
    // 0/0, whereas the audio sampling rate starts as 0/1.
    EXPECT_EQ(externalize(picture->getSampleRate()), Bytes(8));
    EXPECT_EQ(externalize(SoundDescriptor::create()->getAudioSamplingRate()), hex("00000000 00000001"));
    EXPECT_NE(MCALabelSubDescriptor::create()->getLinkID(), MCALabelSubDescriptor::create()->getLinkID());

    // The clock is read before and after create(), so the completion date has to lie between the
    // two readings. Comparing coded bytes follows time because the year comes first and numbers
    // are big-endian.
    const Bytes before = externalize(currentTimestamp());
    const auto programme = AS11UKDPPFramework::create();
    EXPECT_GE(externalize(programme->getCompletionDate()), before);
    EXPECT_LE(externalize(programme->getCompletionDate()), externalize(currentTimestamp()));
    EXPECT_EQ(programme->getSecondaryAudioLanguage(), L"zxx");
    EXPECT_EQ(programme->getTertiaryAudioLanguage(), L"zxx");
}

TEST(Sets, ReportDamageFromTheirOwnLevelDownAndKeepTheRest) {
    const auto original = AES3AudioDescriptor::create();
    original->setAuxiliaryBitsMode(3);
    original->setBlockAlign(6);
    original->setChannelCount(2);
    const KLVKey userData = propertyLabel("05.04.02.05.01.05.00.00.00");
    original->setDarkProperty(userData, hex("c0ffee"));
    test::SetCoder coder;
    MXFPrimedSet set = coder.code(original);
    const KLVKey blockStartOffset = propertyLabel("05.04.02.03.02.03.00.00.00");
    // Three kinds of damage at three class levels: a value that ends too early, one with a byte
    // too many after it, and a required property that is gone.
    set.properties[blockStartOffset] = hex("01");
    set.properties[propertyLabel("05.04.02.03.02.01.00.00.00")].push_back(0);
    set.properties.erase(propertyLabel("04.04.02.03.01.04.00.00.00"));

    const auto parsed = coder.parseAs<AES3AudioDescriptor>(set);
    // The order matters: the most derived class reports first and its bases follow.
    EXPECT_THAT(coder.reports(), ElementsAre(invalid("AES3AudioDescriptor.blockStartOffset", "successful get()"),
                                             invalid("WaveAudioDescriptor.blockAlign", "valid external length"),
                                             missing("SoundDescriptor.locked")));
    // A damaged optional property ends up absent. It must not turn into a dark property either, or
    // the broken bytes would be written out again.
    EXPECT_FALSE(parsed->hasBlockStartOffset());
    EXPECT_FALSE(parsed->hasDarkProperty(blockStartOffset));
    // The refused block align reads as 0 and not as the 6 set above, while its undamaged
    // neighbours keep their values.
    EXPECT_EQ(parsed->getBlockAlign(), 0);
    EXPECT_EQ(parsed->getAuxiliaryBitsMode(), 3);
    EXPECT_EQ(parsed->getChannelCount(), 2U);
    EXPECT_EQ(parsed->getDarkProperty(userData), hex("c0ffee"));
}

// The rows promise more than they hold. For example, "ffffffff 00000010" announces 4,294,967,295
// elements of 16 bytes and then ends; a decoder that reserved room for the count first would ask
// for about 64 GiB.
TEST(Sets, RefuseCountsThatTheirValuesCannotHold) {
    const struct {
        std::shared_ptr<MetadataRoot> object;
        const char* name;
        const char* label;
        const char* value;
        // Rows whose elements are blocks of bytes, such as 16-byte references, run dry in read();
        // the others run dry in get(), which is the default here.
        const char* condition = "successful get()";
    } cases[] = {
        {MultipleDescriptor::create(), "GenericDescriptor.locators", "02.06.01.01.04.06.03.00.00", "ffffffff 00000010",
         "successful read()"},
        {MultipleDescriptor::create(), "GenericDescriptor.genericSubDescriptors", "09.06.01.01.04.06.10.00.00",
         "ffffffff 00000010", "successful read()"},
        {MultipleDescriptor::create(), "MultipleDescriptor.subDescriptors", "04.06.01.01.04.06.0b.00.00",
         "ffffffff 00000010", "successful read()"},
        {RGBAPictureDescriptor::create(), "RGBAPictureDescriptor.palette", "02.04.01.05.03.08.00.00.00",
         "ffffffff 00000001 0a"},
        {HEVCVideoSubDescriptor::create(), "HEVCVideoSubDescriptor.tileWidthMinus1", "0e.04.01.06.06.02.19.00.00",
         "ffffffff 00000002 0005"},
        {AES3AudioDescriptor::create(), "AES3AudioDescriptor.fixedChannelStatusData", "05.04.02.05.01.03.00.00.00",
         "ffffffff 00000018 01", "successful read()"},
        {MP4VideoSubDescriptor::create(), "MP4VideoSubDescriptor.parameterSets", parameterSetsLabel,
         "ffffffff 21 00 00000000"},
        {MP4VideoSubDescriptor::create(), "MP4VideoSubDescriptor.parameterSets", parameterSetsLabel,
         "00000001 21 00 ffffffff 00000000 00000001"},
        {MP4VideoSubDescriptor::create(), "MP4VideoSubDescriptor.parameterSets", parameterSetsLabel,
         "00000001 21 00 00000001 ffffffff 00000001 67"},
    };
    test::SetCoder coder;
    for (const auto& row : cases) {
        const MXFPrimedSet intact = coder.code(row.object);
        MXFPrimedSet damaged = intact;
        damaged.properties[propertyLabel(row.label)] = hex(row.value);
        // The refused value has to leave no trace: the parsed object codes to the same map as the
        // new one, with no partly filled list in it.
        EXPECT_EQ(coder.code(coder.parse(damaged)).properties, intact.properties) << row.name;
        EXPECT_THAT(coder.reports(), ElementsAre(invalid(row.name, row.condition)));
    }
}

// Three arrays go in and two come out. The second array of type 22 replaces the first, so aa and
// bb vanish, and type 21 moves to the front. Its flag 02 becomes 01, and its two elements of two
// bytes, 67ff and 42ff, keep their first byte only, which gives 67 42 with element size 1.
TEST(MP4ParameterSets, AreSortedByTypeAndKeepTheLaterOfTwoArrays) {
    const auto sets = internalize<MP4ParameterSets>(hex("00000003"
                                                        "22 00 00000002 00000001 00000001 aa 00000001 00000001 bb"
                                                        "21 02 00000001 00000002 00000002 67ff 42ff"
                                                        "22 01 00000001 00000001 00000001 68"));
    EXPECT_EQ(externalize(sets), hex("00000002"
                                     "21 01 00000001 00000002 00000001 67 42"
                                     "22 01 00000001 00000001 00000001 68"));
}

TEST(MultipleDescriptor, CodesItsThreeListsAsReferencesInOrder) {
    const auto multiple = MultipleDescriptor::create();
    const auto sound = SoundDescriptor::create();
    const auto picture = PictureDescriptor::create();
    const auto label = MCALabelSubDescriptor::create();
    const auto locator = TextLocator::create();
    multiple->addSubDescriptor(sound);
    multiple->insertSubDescriptorAt(0, picture);
    multiple->addGenericSubDescriptor(label);
    multiple->addLocator(locator);

    test::SetCoder coder;
    const MXFPropertyMap properties = coder.code(multiple).properties;
    // Children come out list by list, those of the base class first, and not in the order of the
    // calls above. Inserting at index 0 puts the picture before the sound.
    EXPECT_THAT(coder.registry().code(multiple).second, ElementsAre(locator, label, picture, sound));
    const auto expectList = [&](std::uint16_t tag, const char* tail, const std::vector<MXFUID>& targets) {
        const auto entry = *coder.registry().getSetPrimer(typeid(MultipleDescriptor)).find(propertyLabel(tail));
        // Finding the label only shows that the map holds the two keys equivalent, so the bytes
        // are compared as well.
        EXPECT_EQ(entry.first.bytes, propertyLabel(tail).bytes);
        EXPECT_EQ(entry.second, tag);
        EXPECT_EQ(properties.at(entry.first), externalize(targets));
    };
    expectList(0x2F01, "02.06.01.01.04.06.03.00.00", {locator->getInstanceUID()});
    // Tag 0 means that the property has no fixed tag.
    expectList(0, "09.06.01.01.04.06.10.00.00", {label->getInstanceUID()});
    expectList(0x3F01, "04.06.01.01.04.06.0b.00.00", {picture->getInstanceUID(), sound->getInstanceUID()});
}

TEST(GenericDescriptor, TellsAnAbsentListFromAnEmptyOne) {
    const KLVKey locators = propertyLabel("02.06.01.01.04.06.03.00.00");
    const auto descriptor = SoundDescriptor::create();
    const auto locator = NetworkLocator::create();
    EXPECT_CHECK_FAILS(descriptor->getLocatorCount(), "GenericDescriptor.locators is present");
    // With no list, index 1 lies past the end. The refused insertion must not leave an empty list
    // behind, as the next line checks.
    EXPECT_CHECK_FAILS(descriptor->insertLocatorAt(1, locator), "valid GenericDescriptor.locators index");
    EXPECT_FALSE(descriptor->hasLocators());

    test::SetCoder coder;
    descriptor->addLocator(locator);
    descriptor->removeLocatorAt(0);
    const MXFPrimedSet set = coder.code(descriptor);
    // Removing the last locator keeps the list, which is coded as count 0 and element size 16. On
    // parsing, an empty list counts as absent, so the difference is lost there.
    EXPECT_EQ(set.properties.at(locators), hex("00000000 00000010"));
    EXPECT_FALSE(coder.parseAs<SoundDescriptor>(set)->hasLocators());

    // This works because removeLocatorAt gave up ownership of the locator. removeLocators drops
    // the whole list but leaves the locator owned, so the next attempt to add it fails.
    descriptor->addLocator(locator);
    descriptor->removeLocators();
    EXPECT_FALSE(coder.code(descriptor).properties.contains(locators));
    EXPECT_CHECK_FAILS(descriptor->addLocator(locator), "object is not owned");
    // A null entry is accepted when it is added and is only refused when the set is coded.
    descriptor->addLocator(nullptr);
    EXPECT_CHECK_FAILS(coder.code(descriptor), "GenericDescriptor.locator is present");
}

} // namespace
} // namespace vexa
