/*
 * Turns object trees into primed sets and checks their order, the primer, the computed size and
 * the models that must be refused. Order is checked on the sets from modelToSets, while the
 * fixture's coder sends to a recording handler, which shows whether a refused model let anything
 * through. The last tests call factories directly, because they supply the children whose order
 * the coder follows.
 */
#include "metadata/model/fixtures.h"
#include "support/recording_mxf_handlers.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/model/dark_properties.h"
#include "vexa/metadata/model/model_coder.h"
#include "vexa/metadata/structure/content_storage_factory.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/package_factory.h"
#include "vexa/metadata/structure/preface.h"

namespace vexa::test {
namespace {

using Roots = std::vector<std::shared_ptr<MetadataRoot>>;

std::shared_ptr<Sequence> sequenceOf(std::uint32_t number, std::initializer_list<std::shared_ptr<Component>> parts) {
    auto sequence = numbered<Sequence>(number);
    // A null part is added like the others, which is how a test builds a sequence that cannot be
    // coded.
    for (const auto& part : parts)
        sequence->addComponent(part);
    return sequence;
}

class ModelCoder : public testing::Test {
protected:
    ApplicationRegistry registry;
    RecordingMetadataHandler output;
    // Constructed from the two members above, which therefore have to be declared first.
    MXFMetadataModelCoder coder{output, registry};

    void expectOrder(const std::shared_ptr<MetadataRoot>& root, std::initializer_list<std::uint32_t> numbers) {
        const auto sets = modelToSets(root, registry);
        // Must stop the helper on a mismatch, since the loop below advances the iterator once for
        // each expected number.
        ASSERT_EQ(sets.size(), numbers.size());
        auto set = sets.begin();
        for (const std::uint32_t number : numbers)
            EXPECT_EQ(internalize<MXFUID>(set++->properties.at(labelOf(0x3C0A))), uid(number));
    }

    void expectRefused(const Roots& roots, const std::string& condition) {
        EXPECT_CHECK_FAILS(coder.model(roots), condition);
        // Holds only if the test has sent nothing through the fixture's coder before. expectOrder
        // does not disturb it, as it does not use that coder.
        EXPECT_TRUE(output.events.empty());
    }
};

TEST_F(ModelCoder, SetsFollowTheTreeUnlessAHintListsThem) {
    const auto root = sequenceOf(1, {sequenceOf(2, {numbered<Filler>(3)}), numbered<Filler>(4)});
    expectOrder(root, {1, 2, 3, 4});
    // Sets that the hint does not list come first in tree order, here 1 and 4, then the listed
    // ones in the order of the hint. The unknown 9 and the second 3 have no effect, which gives 1,
    // 4, 3, 2.
    const Bytes hint = externalize(std::vector{uid(3), uid(9), uid(2), uid(3)});
    root->setDarkProperty(setOrderHintKey, hint);
    expectOrder(root, {1, 4, 3, 2});
    // The same hint on filler 4 makes two in one model, and the coder does not choose between
    // them.
    root->getComponentAt(1)->setDarkProperty(setOrderHintKey, hint);
    expectRefused({root}, "single primed set order hint");
}

TEST_F(ModelCoder, ThePrimerHoldsThePresentPropertiesAndDynamicTagsSkipFixedOnes) {
    const auto slate = Slate::create();
    // Set in the order 2, 1 but numbered by label: label 1 gets 0x8000, 0x8001 is taken by Take,
    // and label 2 moves on to 0x8002. The absent Script and the property under privateGUIDFormKey
    // get no entry.
    slate->setDarkProperty(privateLabel(2), {});
    slate->setDarkProperty(privateLabel(1), {});
    slate->setDarkProperty(privateGUIDFormKey(0, 9), {1});
    coder.model({slate});
    EXPECT_EQ(output.entries, (MXFPrimer{{0x3C0A, labelOf(0x3C0A)},
                                         {0x8000, privateLabel(1)},
                                         {0x8001, privateLabel(0x81)},
                                         {0x8002, privateLabel(2)}}));
}

TEST_F(ModelCoder, AllDynamicTagsAreUsedBeforeTheyRunOut) {
    const auto object = Filler::create();
    // 0x8000 labels fill the tags 0x8000 to 0xFFFF exactly. The number is spread over bytes 14 and
    // 15, so that the labels differ; changing byte 13 below makes one more.
    for (unsigned number = 0; number < 0x8000; ++number)
        object->setDarkProperty(
            privateLabel(static_cast<std::uint8_t>(number)).with(14, static_cast<std::uint8_t>(number >> 8)), {});
    coder.model({object});
    EXPECT_EQ(output.entries.back().first, 0xFFFF);
    object->setDarkProperty(privateLabel(0).with(13, 1), {});
    EXPECT_CHECK_FAILS(coder.model({object}), "dynamic tag available");
}

TEST_F(ModelCoder, TheSizeIsThatOfTheBytesWritten) {
    const auto slate = Slate::create();
    // Too long for a two-byte length, so the size has to allow for the BER lengths of the slate's
    // set.
    slate->setScript(std::string(70'000, 'x'));
    const auto segment = DMSegment::create();
    segment->setDMFramework(slate);
    segment->setDarkProperty(privateLabel(1), Bytes(200));
    setLabelBatchDarkProperty(*segment, propertyOrderHintKey, {privateLabel(1)});
    const MXFMetadataModelSize size = coder.modelSize({segment}, 0x83);
    // A key of 16 bytes, a length of 4 in form 0x83, a batch header of 8, and six entries with a
    // tag of 2 and a label of 16 bytes: 136 in all.
    EXPECT_EQ(size.primerPackSize, 16U + 4 + 8 + 6 * 18);
    EXPECT_EQ(size.primerPackSize + size.localSetsSize, modelToBytes(segment, registry).size());
    EXPECT_TRUE(output.events.empty());
    EXPECT_CHECK_FAILS(coder.modelSize({segment}, 0x80), "valid BER length form");
}

TEST_F(ModelCoder, AModelThatCannotBeCodedSendsNothing) {
    const auto sequence = sequenceOf(1, {Filler::create(), nullptr});
    // A model needs exactly one root that is present and has no owner. The last case fails because
    // the filler already belongs to the sequence.
    for (const Roots& roots :
         {Roots{}, Roots{nullptr}, Roots{Filler::create(), Filler::create()}, Roots{sequence->getComponentAt(0)}})
        expectRefused(roots, "valid metadata model");
    expectRefused({ANCDataDescriptor::create()}, "metadata factory can handle object");
    expectRefused({sequence}, "Sequence.component is present");
    expectRefused({StaticTrack::create()}, "Track.segment is present");

    const auto marker = CommentMarker::create();
    // Setting null is not the same as removing the property: the coder still looks at the
    // reference and refuses it.
    marker->setAnnotation(nullptr);
    expectRefused({marker}, "CommentMarker.annotation is present");
    const auto storage = ContentStorage::create();
    storage->addEssenceContainerData(nullptr);
    expectRefused({storage}, "ContentStorage.essenceContainerDataItem is present");
    const auto preface = Preface::create();
    // The preface does not own its primary package. Nothing else holds this one, so it is gone at
    // the end of the statement and the reference is empty when the model is coded.
    preface->setPrimaryPackage(MaterialPackage::create());
    expectRefused({preface}, "Preface.primaryPackage is present");
}

TEST_F(ModelCoder, AnEmptyChildFromAFactoryIsRefused) {
    struct CarelessFactory : SlateFactory {
        Coded code(std::shared_ptr<const MetadataRoot> object) override {
            // Keeps the valid coding of the slate but replaces its children with a single null
            // pointer, as a faulty application factory might.
            return {SlateFactory::code(object).first, MetadataChildren(1)};
        }
    } factory;
    EXPECT_CHECK_FAILS(modelToSets(Slate::create(), factory), "metadata factory can handle object");
}

TEST(ChildOrder, AFlagChangesOnlyTheOrderOfTheChildren) {
    // code() returns the set together with the children in the order in which they are to follow.
    // The flag may reverse that order but must leave the properties alone.
    const auto expectSwapped = [](auto plain, auto flagged, const std::shared_ptr<MetadataRoot>& object,
                                  const MetadataChildren& children) {
        EXPECT_EQ(plain.code(object).second, children);
        EXPECT_EQ(flagged.code(object).second, MetadataChildren(children.rbegin(), children.rend()));
        EXPECT_EQ(flagged.code(object).first.properties, plain.code(object).first.properties);
    };
    // The track has no segment and could not be coded itself. That does not matter here, as only
    // the package's own factory runs.
    const auto package = SourcePackage::create();
    package->addTrack(StaticTrack::create());
    package->setDescriptor(DataDescriptor::create());
    expectSwapped(SourcePackageFactory(), SourcePackageFactory(true), package,
                  {package->getTrackAt(0), package->getDescriptor()});
    const auto storage = ContentStorage::create();
    storage->addPackage(package);
    storage->addEssenceContainerData(EssenceContainerData::create());
    expectSwapped(ContentStorageFactory(), ContentStorageFactory(true), storage,
                  {package, storage->getEssenceContainerDataAt(0)});
}

} // namespace
} // namespace vexa::test
