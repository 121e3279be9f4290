/*
 * Sends whole trees of sets through the written header metadata and back, and checks which sets
 * that form refuses. The tests build a root with its children, let SetCoder write it to bytes and
 * read the single root again, then compare bytes, property maps or single values. On the way,
 * references become instance UIDs and properties become two-byte tags listed in a primer, so much
 * here concerns tags that clash and lengths that do not fit.
 */
#include "metadata/sets/set_table.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mca_labels.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"

#include <numeric>

namespace vexa {
namespace {

using test::propertyLabel;

// Turns a wrong class or a null pointer into a failed check, so callers can use the result at once
// without testing it.
template <typename T, typename Base>
std::shared_ptr<T> as(const std::shared_ptr<Base>& object) {
    auto result = std::dynamic_pointer_cast<T>(object);
    util::checkPresent(result, "object has the expected class");
    return result;
}

// The tests rely on this order: the group is sub-descriptor 0 and the channel is 1. The channel
// refers to the group by link ID, a plain value that no ownership keeps in step.
std::shared_ptr<SoundDescriptor> labelledSound() {
    const auto group = SoundfieldGroupLabelSubDescriptor::create();
    group->setTagSymbol(L"sgST");
    const auto channel = AudioChannelLabelSubDescriptor::create();
    channel->setSoundfieldGroup(group->getLinkID());
    auto sound = SoundDescriptor::create();
    sound->addGenericSubDescriptor(group);
    sound->addGenericSubDescriptor(channel);
    return sound;
}

TEST(DescriptorTree, SurvivesWritingAndReading) {
    const auto locator = NetworkLocator::create();
    locator->setURLString(L"file:///clip.mxf");
    const auto original = MultipleDescriptor::create();
    original->addLocator(TextLocator::create());
    original->addLocator(locator);
    original->addSubDescriptor(CDCIPictureDescriptor::create());
    original->addSubDescriptor(RGBAPictureDescriptor::create());
    original->addSubDescriptor(labelledSound());
    original->addSubDescriptor(ANCDataDescriptor::create());

    test::SetCoder coder;
    const Bytes bytes = coder.write(original);
    const auto copy = as<MultipleDescriptor>(coder.read(bytes));
    EXPECT_THAT(coder.reports(), testing::IsEmpty());
    // Equal bytes need more than equal values: instance UIDs, the order of the children and the
    // tags given to properties without one must all come out the same.
    EXPECT_EQ(coder.write(copy), bytes);
    EXPECT_EQ(as<NetworkLocator>(copy->getLocatorAt(1))->getURLString(), L"file:///clip.mxf");
    // Stops the test here if children are missing, since the next line reads index 2.
    ASSERT_EQ(copy->getSubDescriptorCount(), 4U);
    const auto sound = as<SoundDescriptor>(copy->getSubDescriptorAt(2));
    EXPECT_EQ(sound->getOwner(), copy);
    EXPECT_EQ(as<AudioChannelLabelSubDescriptor>(sound->getGenericSubDescriptorAt(1))->getSoundfieldGroup(),
              as<SoundfieldGroupLabelSubDescriptor>(sound->getGenericSubDescriptorAt(0))->getLinkID());
}

TEST(DescriptorTree, DynamicTagsAvoidTheFixedOnesOfTheirRange) {
    const auto picture = PictureDescriptor::create();
    // These two properties have fixed tags, 0x8041 and 0x8044, in the range from which dynamic
    // tags are taken.
    picture->setActiveHeight(804);
    picture->setActiveYOffset(138);
    // Enough properties without a tag of their own for the allocation to run past 0x8044.
    for (std::uint8_t number = 0; number < 0x50; ++number)
        picture->setDarkProperty(propertyLabel("01.0e.7f.00.00.00.00.00.00").with(15, number), {number});
    const auto multiple = MultipleDescriptor::create();
    multiple->addSubDescriptor(picture);
    multiple->addSubDescriptor(labelledSound());

    test::SetCoder coder;
    const Bytes bytes = coder.write(multiple);
    // A tag, a length of 4 and the value: 0x324 is 804, and 0x8a below is 138. Both properties
    // must keep their fixed tags although the allocation passes over them.
    EXPECT_THAT(test::asString(bytes), testing::HasSubstr(test::asString(test::hex("8041 0004 00000324"))));
    EXPECT_THAT(test::asString(bytes), testing::HasSubstr(test::asString(test::hex("8044 0004 0000008a"))));
    const auto copy = as<MultipleDescriptor>(coder.read(bytes));
    EXPECT_THAT(coder.reports(), testing::IsEmpty());
    // If a dark property had been given a tag already in use, reading would file its value under
    // another label, and the two maps would differ.
    EXPECT_EQ(coder.code(copy->getSubDescriptorAt(0)).properties, coder.code(picture).properties);
}

TEST(DescriptorTree, RefusesSetsThatAFileCannotHold) {
    test::SetCoder coder;
    const auto picture = PictureDescriptor::create();
    // Both classes use the same fixed tags for different labels; 0x800C, for one, is the required
    // decoding delay of each. A primer can give a tag only one meaning, so the two cannot share a
    // file.
    picture->addGenericSubDescriptor(AVCVideoSubDescriptor::create());
    picture->addGenericSubDescriptor(HEVCVideoSubDescriptor::create());
    EXPECT_CHECK_FAILS(coder.write(picture), "consistent primer entry");

    // Byte 4 of this key is 01, where the key of a local set has 02.
    EXPECT_CHECK_FAILS(coder.write(MP4VideoSubDescriptor::create()), "valid local set key");

    const auto profile = UlvoCamProfileSubDescriptor::create();
    // The key of this set has 0x53 in byte 5, which stands for two-byte lengths. They end at
    // 65,535, one less than the size used here.
    profile->setLensProfileInformation1({Bytes(65'536)});
    EXPECT_CHECK_FAILS(coder.write(profile), "enough octets");
}

TEST(LargeValues, LookUpTableSurvivesWritingAndReading) {
    MXFDataStream table{Bytes(100'000)};
    // The numbers wrap from 255 to 0, so the pattern repeats after 256 bytes and most shifts or
    // gaps would show.
    std::iota(table.bytes.begin(), table.bytes.end(), std::uint8_t{1});
    const auto look = UlvoLookControlSubDescriptor::create();
    look->setLUTData2(table);

    test::SetCoder coder;
    EXPECT_TRUE(as<UlvoLookControlSubDescriptor>(coder.read(coder.write(look)))->getLUTData2() == table);
    // This set is known with 0x13 in byte 5 only, the form with BER lengths, which is why 100,000
    // bytes fit.
    EXPECT_FALSE(coder.registry().canParse(coder.code(look).key.with(5, 0x53)));
}

TEST(LargeValues, TextSwitchesToBERLengthsWhenItMust) {
    test::SetCoder coder;
    // The last size that a two-byte length can hold and the first that it cannot. The key follows
    // the data: byte 5 is 0x53 for the former and 0x13 for the latter.
    for (const std::size_t size : {65'535U, 65'536U}) {
        const auto text = UTF8TextBasedSet::create();
        // The byte 0xFF never occurs in valid UTF-8, so the text survives only if it is carried as
        // it is, without validation or conversion.
        text->setUTF8TextData(std::string(size, '\xFF'));
        EXPECT_EQ(coder.code(text).key[5], size > 65'535 ? 0x13 : 0x53);
        const auto framework = TextBasedDMFramework::create();
        framework->setTextBasedObject(text);

        const auto copy = as<TextBasedDMFramework>(coder.read(coder.write(framework)));
        // Compared as a bool, so a mismatch does not print both long strings.
        EXPECT_TRUE(as<UTF8TextBasedSet>(copy->getTextBasedObject())->getUTF8TextData() == text->getUTF8TextData());
    }
    // Puts the BER form into the key of a small set, which by itself is coded with the other form,
    // to ask whether the parser side would know it.
    const auto accepts = [&](const auto& set) { return coder.registry().canParse(coder.code(set).key.with(5, 0x13)); };
    EXPECT_TRUE(accepts(UTF16TextBasedSet::create()));
    EXPECT_TRUE(accepts(GenericStreamTextBasedSet::create()));
    EXPECT_FALSE(accepts(TextBasedObject::create()));
}

TEST(TextBasedDMFramework, NeedsItsTextObject) {
    test::SetCoder coder;
    const auto framework = TextBasedDMFramework::create();
    // Coding and parsing treat the gap differently: coding without the text object fails a check,
    // while parsing only reports it and returns a framework whose getter gives null.
    EXPECT_CHECK_FAILS(coder.code(framework), "TextBasedDMFramework.textBasedObject is present");

    const auto text = TextBasedObject::create();
    framework->setTextBasedObject(text);
    MXFPrimedSet set = coder.code(framework);
    const KLVKey reference = propertyLabel("0d.06.01.01.04.05.41.01.00");
    EXPECT_EQ(set.key.bytes, "06.0e.2b.34.02.53.01.01.0d.01.04.01.04.01.01.00"_ul.bytes);
    EXPECT_EQ(set.properties.at(reference), externalize(text->getInstanceUID()));

    set.properties.erase(reference);
    EXPECT_EQ(coder.parseAs<TextBasedDMFramework>(set)->getTextBasedObject(), nullptr);
    EXPECT_THAT(coder.reports(), testing::ElementsAre(test::missing("TextBasedDMFramework.textBasedObject")));
}

} // namespace
} // namespace vexa
