/*
 * Checks how a registry finds the factory for a set key or an object type and what it remembers.
 * canParse and canCode search the listed factories and store the match under both key and type;
 * getType, getSetKey, parse and code depend on such a search and fail without one. The remaining
 * tests fix the list of standard set keys and the switch to BER lengths for long values.
 */
#include "metadata/model/fixtures.h"
#include "vexa/metadata/structure/identification_factory.h"
#include "vexa/metadata/structure/preface.h"

namespace vexa::test {
namespace {

/// Prefaces under a key of their own.
class PrivatePrefaceFactory : public SetFactory<Preface, MetadataObjectFactory> {
public:
    PrivatePrefaceFactory() : SetFactory(setKey(0x7F)) {}
};

TEST(ModelFactory, ASearchStoresItsWinnerUnderTheKeyAndTheType) {
    ListedModelFactory prefaces(
        {std::make_shared<PrivatePrefaceFactory>(), std::make_shared<MXFFormatMetadataModelFactory>()});
    // Only the second factory knows this key. The search also stores the key for the type, so
    // getSetKey answers 0x2F although the factory listed first would code a preface under 0x7F.
    ASSERT_TRUE(prefaces.canParse(setKey(0x2F)));
    EXPECT_EQ(prefaces.getSetKey(typeid(Preface)), setKey(0x2F));

    ListedModelFactory slates({std::make_shared<SlateFactory>(), std::make_shared<SlateFactory>(setKey(0x09))});
    ASSERT_TRUE(slates.canParse(setKey(0x09)));
    EXPECT_EQ(slates.getSetKey(typeid(Slate)), setKey(0x09));
}

TEST(ModelFactory, AnApplicationsRegistryListsItsFactoriesWithAPlainMemberFunction) {
    class PrefaceRegistry : public MXFMetadataModelFactory {
    protected:
        // Counts how often the registry goes through its list. It returns a reference, so the list
        // is a member and not a local.
        const MetadataFactories& getFactories() override {
            ++asked;
            return factories_;
        }

    public:
        int asked = 0;

    private:
        MetadataFactories factories_ = makeFactories<PrivatePrefaceFactory, MXFFormatMetadataModelFactory>();
    } registry;
    ASSERT_TRUE(registry.canParse(setKey(0x7F)));
    EXPECT_TRUE(registry.getType(setKey(0x7F)) == typeid(Preface));
    ASSERT_TRUE(registry.canCode(typeid(Preface)));
    EXPECT_EQ(registry.getSetKey(typeid(Preface)), setKey(0x7F));
    EXPECT_EQ(registry.asked, 1) << "the type was cached by the search for the key";
}

TEST(ModelFactory, ALaterSearchReplacesWhatAnEarlierOneStored) {
    for (const bool typeFirst : {false, true}) {
        // Both factories claim key 0x09, and slates are listed first. A search by key therefore
        // finds slates, while a search for Filler finds the standard factory.
        ListedModelFactory registry(
            {std::make_shared<SlateFactory>(setKey(0x09)), std::make_shared<MXFFormatMetadataModelFactory>()});
        if (!typeFirst) {
            ASSERT_TRUE(registry.canParse(setKey(0x09)));
            EXPECT_TRUE(registry.getType(setKey(0x09)) == typeid(Slate));
            EXPECT_TRUE(modelFromSets({fillerSet(1)}, registry).root<Slate>());
        }
        // Stores Filler under key 0x09 too, replacing the slate if one was there. From here on the
        // same set is parsed as a filler, whichever search came first.
        ASSERT_TRUE(registry.canCode(typeid(Filler)));
        EXPECT_TRUE(registry.canParse(setKey(0x09)));
        EXPECT_TRUE(registry.getType(setKey(0x09)) == typeid(Filler));
        EXPECT_TRUE(modelFromSets({fillerSet(1)}, registry).root<Filler>());
        if (!typeFirst) {
            // Only the entry under the key was replaced; the one under the type Slate remains.
            EXPECT_EQ(registry.getSetKey(typeid(Slate)), setKey(0x09));
        }
    }
}

TEST(ModelFactory, RefusesWhatItHasNotAccepted) {
    MXFFormatMetadataModelFactory registry;
    // The registry does know fillers, but nobody has asked canParse or canCode yet.
    EXPECT_CHECK_FAILS(registry.parse(fillerSet(1)), "can handle metadata set key");
    EXPECT_CHECK_FAILS(registry.code(Filler::create()), "can handle metadata type");
    EXPECT_CHECK_FAILS(registry.code(nullptr), "can handle metadata type");

    // A list with one null factory. The gap is noticed when the list is used, not when the
    // registry is built.
    ListedModelFactory withHole(MetadataFactories(1));
    EXPECT_CHECK_FAILS(withHole.canParse(slateKey), "metadata factory is present");
    EXPECT_CHECK_FAILS(withHole.setErrorHandler(nullptr), "metadata factory is present");

    IdentificationFactory single;
    EXPECT_CHECK_FAILS(single.getType(slateKey), "expected metadata set key");
    EXPECT_CHECK_FAILS(single.getSetKey(typeid(Filler)), "expected metadata set type");
    EXPECT_CHECK_FAILS(single.code(Filler::create()), "object is a Identification");
}

TEST(ModelFactory, TheStandardRegistryKnowsExactlyTheConcreteSets) {
    MXFFormatMetadataModelFactory registry;
    Bytes known;
    // Stops before 0xFF, because a byte cannot pass that value and the loop would not end. Version
    // 5 in byte 7 shows that the version plays no part in the lookup.
    for (std::uint8_t kind = 0; kind < 0xFF; ++kind)
        if (registry.canParse(setKey(kind).with(7, 5)))
            known.push_back(kind);
    EXPECT_EQ(known, hex("08 09 0F 11 14 18 23 27 28 29 2F 30 32 33 36 37 39 3A 3B 41 42 43 44 45 67 6A 6B 6C 6D"));
    // Byte 5 does count: 0x13 announces BER lengths, which the filler's factory does not allow.
    EXPECT_FALSE(registry.canParse(setKey(0x09).with(5, 0x13)));
    EXPECT_FALSE(registry.canCode(typeid(Segment)));
}

TEST(ModelFactory, ASetThatAllowsItTakesBERLengthsForALongValue) {
    ApplicationRegistry registry;
    // 65,535 is the longest value that a two-byte length can state, so the key changes from 0x53
    // to 0x13 one byte later.
    for (const std::size_t size : {65'535U, 65'536U}) {
        const auto slate = Slate::create();
        slate->setScript(std::string(size, 'x'));
        EXPECT_EQ(modelToSets(slate, registry).at(0).key[5], size == 65'535 ? 0x53 : 0x13);
        EXPECT_EQ(modelFromBytes(modelToBytes(slate, registry), registry).root<Slate>()->getScript().size(), size);
    }
}

} // namespace
} // namespace vexa::test
