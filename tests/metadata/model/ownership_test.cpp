/*
 * Tests the rules by which objects of a model own each other. An object has at most one owner,
 * which keeps it alive, and it cannot be placed below itself, directly or through its descendants.
 * A refused call must leave both sides as they were, so many checks look at counts and owners
 * after a failure. The last tests turn to the storage of dark properties and to a search by class.
 */
#include "metadata/model/fixtures.h"
#include "vexa/metadata/model/dark_properties.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/metadata/structure/event.h"
#include "vexa/metadata/structure/preface.h"

#include <chrono>

namespace vexa::test {
namespace {

TEST(Ownership, ATrackMovesOnlyAfterRemoval) {
    const auto first = MaterialPackage::create();
    const auto second = SourcePackage::create();
    const auto track = StaticTrack::create();
    first->addTrack(track);
    EXPECT_CHECK_FAILS(second->addTrack(track), "object is not owned");
    EXPECT_EQ(track->getOwner(), first);
    // The package has one track, so index 1 is already past the end.
    EXPECT_CHECK_FAILS(first->removeTrackAt(1), "valid GenericPackage.tracks index");

    first->removeTrackAt(0);
    // The index is checked before the track changes hands. Otherwise it would keep an owner that
    // does not list it, and addTrack below would fail.
    EXPECT_CHECK_FAILS(second->insertTrackAt(1, track), "valid GenericPackage.tracks index");
    EXPECT_FALSE(track->hasOwner());
    EXPECT_EQ(second->getTrackCount(), 0U);

    second->addTrack(track);
    EXPECT_EQ(track->getOwner(), second);
    EXPECT_EQ(first->getTrackCount(), 0U);
}

TEST(Ownership, CyclesAreRefused) {
    const auto top = Sequence::create();
    const auto middle = Sequence::create();
    const auto bottom = Sequence::create();
    EXPECT_CHECK_FAILS(top->addComponent(top), "object does not own this");
    middle->addComponent(bottom);
    top->addComponent(middle);
    // top has no owner, so the single-owner rule would allow this. It is refused because top
    // already owns bottom by way of middle.
    EXPECT_CHECK_FAILS(bottom->addComponent(top), "object does not own this");
    EXPECT_EQ(bottom->getTopOwner(), top);
    EXPECT_EQ(bottom->getComponentCount(), 0U);
}

TEST(Ownership, ABranchThatHasLeftItsTreeMayOwnItsFormerTop) {
    for (const bool byRemoval : {true, false}) {
        const auto top = Sequence::create();
        const auto marker = CommentMarker::create();
        const auto branch = Sequence::create();
        top->addComponent(marker);
        if (byRemoval) {
            top->addComponent(branch);
        } else {
            // Hangs the branch on a dark reference of a clip that is local to this block.
            // Afterwards only the marker holds the clip, so removing the annotation destroys it
            // and thereby frees the branch. Holding the clip any longer would keep the branch
            // owned.
            const auto clip = SourceClip::create();
            marker->setAnnotation(clip);
            dangling_dark_ref_t<MetadataRoot>(clip, privateLabel(1)).resolve(branch);
        }
        const auto twig = Sequence::create();
        branch->addComponent(twig);
        // Climbs from twig to top while they are still connected. Nothing learned on that way may
        // be used after the branch has left.
        EXPECT_CHECK_FAILS(twig->addComponent(top), "object does not own this");

        byRemoval ? top->removeComponentAt(1) : marker->removeAnnotation();
        // Removal cuts only the link above the branch; it still owns twig, so this would remain a
        // cycle.
        EXPECT_CHECK_FAILS(twig->addComponent(branch), "object does not own this");
        twig->addComponent(top);
        // The marker stayed in top, which now lies below twig, so climbing from it ends at the
        // branch.
        EXPECT_EQ(marker->getTopOwner(), branch);
    }
}

// A file can ask for this. Climbing the whole tree for each branch takes minutes, where this takes a second.
TEST(Ownership, ADeepTreeIsBuiltFromBranchesInLinearTime) {
    constexpr std::size_t count = 50'000;
    // Checked at each level, so a slow climb fails after 30 seconds instead of holding up the run
    // for minutes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    const auto top = Sequence::create();
    auto bottom = top;
    for (std::size_t level = 0; level < count; ++level) {
        const auto next = Sequence::create();
        // Gives the new sequence a child before it is attached, so that a branch is joined each
        // time and not a lone object.
        next->addComponent(Filler::create());
        // std::exchange returns the old bottom and moves the variable on to next, so next is
        // attached below the previous level.
        std::exchange(bottom, next)->addComponent(next);
        ASSERT_TRUE(std::chrono::steady_clock::now() < deadline);
    }
    EXPECT_CHECK_FAILS(bottom->addComponent(top), "object does not own this");
}

TEST(Ownership, ASetterReleasesTheOldChildButRemovalDoesNot) {
    const auto marker = CommentMarker::create();
    const auto first = SourceClip::create();
    const auto second = SourceClip::create();
    marker->setAnnotation(first);
    // Even its present owner cannot set the child again, and the refused call must not release it.
    EXPECT_CHECK_FAILS(marker->setAnnotation(first), "object is not owned");
    EXPECT_EQ(first->getOwner(), marker);
    marker->setAnnotation(second);
    EXPECT_FALSE(first->hasOwner());

    // Only the property goes away. The child is held by the test and still names the marker as its
    // owner, unlike the one the setter replaced above.
    marker->removeAnnotation();
    EXPECT_CHECK_FAILS(marker->getAnnotation(), "CommentMarker.annotation is present");
    EXPECT_EQ(second->getOwner(), marker);
    // Null is a value of its own: the property is present again and the getter returns null
    // instead of failing.
    marker->setAnnotation(nullptr);
    EXPECT_EQ(marker->getAnnotation(), nullptr);
}

TEST(Ownership, AnOptionalArrayIsAbsentUntilTheFirstInsertion) {
    const auto storage = ContentStorage::create();
    const auto data = EssenceContainerData::create();
    EXPECT_CHECK_FAILS(storage->insertEssenceContainerDataAt(1, data),
                       "valid ContentStorage.essenceContainerData index");
    // The refused insertion must not leave an empty array behind.
    EXPECT_CHECK_FAILS(storage->getEssenceContainerDataCount(), "ContentStorage.essenceContainerData is present");
    storage->addEssenceContainerData(data);
    // Removing the last element keeps the property, now as an array with a count of 0.
    storage->removeEssenceContainerDataAt(0);
    EXPECT_EQ(storage->getEssenceContainerDataCount(), 0U);
    storage->addEssenceContainerData(data);
    // Drops the array as a whole without releasing its elements, so data cannot be added again,
    // and the refused attempt must not bring the array back.
    storage->removeEssenceContainerData();
    EXPECT_CHECK_FAILS(storage->addEssenceContainerData(data), "object is not owned");
    EXPECT_FALSE(storage->hasEssenceContainerData());
}

TEST(Ownership, DroppingThePrefaceFreesAllThatNobodyElseHolds) {
    auto preface = Preface::create();
    preface->setContentStorage(ContentStorage::create());
    // Also held by the test, so this track outlives its package, while the second track does not.
    const auto kept = StaticTrack::create();
    kept->setSegment(Sequence::create());
    std::weak_ptr<MetadataRoot> deepest;
    {
        const auto package = MaterialPackage::create();
        package->addTrack(kept);
        package->addTrack(StaticTrack::create());
        package->getTrackAt(1)->setSegment(Sequence::create());
        // A weak pointer, because a shared one would keep the segment alive and hide a leak.
        deepest = package->getTrackAt(1)->getSegment();
        preface->getContentStorage()->addPackage(package);
        preface->setPrimaryPackage(package);
    }
    const auto other = Preface::create();
    // Refers to the package without owning it. After the reset the reference reads as null, not as
    // a pointer to a freed object.
    other->setPrimaryPackage(preface->getPrimaryPackage());

    preface.reset();
    EXPECT_TRUE(deepest.expired());
    EXPECT_EQ(other->getPrimaryPackage(), nullptr);
    // The track loses its owner together with the package but keeps its own segment.
    EXPECT_FALSE(kept->hasOwner());
    EXPECT_EQ(kept->getSegment()->getOwner(), kept);
}

TEST(DarkProperties, AreKeyedWithoutTheVersionByte) {
    const auto object = Filler::create();
    object->setDarkProperty(privateLabel(2), {1});
    setLabelBatchDarkProperty(*object, privateLabel(1), {slateKey});
    // Differs from the earlier label only in byte 7, the version, so it replaces the value instead
    // of adding a property. The listing is sorted by label, not by time of insertion.
    object->setDarkProperty(privateLabel(2).with(7, 9), {2});
    EXPECT_EQ(std::vector(object->beginDarkProperties(), object->endDarkProperties()),
              (std::vector{privateLabel(1), privateLabel(2)}));
    EXPECT_EQ(object->getDarkProperty(privateLabel(2)), Bytes{2});
    // A batch starts with its count and the size of an item, here 1 and 16, followed by the key
    // itself.
    EXPECT_EQ(object->getDarkProperty(privateLabel(1)), join({hex("00000001 00000010"), slateKey.bytes}));
    EXPECT_EQ(getLabelBatchDarkProperty(*object, privateLabel(1)), std::vector{slateKey});
    object->removeDarkProperty(privateLabel(2));
    EXPECT_CHECK_FAILS(object->getDarkProperty(privateLabel(2)), "dark property is present");
}

TEST(Queries, FindTheFirstElementOfAClass) {
    const auto storage = ContentStorage::create();
    // A null element has to be passed over, which is why the match below is at index 1.
    storage->addPackage(nullptr);
    storage->addPackage(SourcePackage::create());
    storage->addPackage(SourcePackage::create());
    EXPECT_EQ(findFirstOfType<SourcePackage>(*storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt),
              storage->getPackageAt(1));
    EXPECT_FALSE(
        findFirstOfType<MaterialPackage>(*storage, &ContentStorage::getPackageCount, &ContentStorage::getPackageAt));
    // The count fails while the optional array is absent, so the search needs the third function
    // to ask first and return nothing.
    EXPECT_FALSE(findFirstOfType<EssenceContainerData>(*storage, &ContentStorage::getEssenceContainerDataCount,
                                                       &ContentStorage::getEssenceContainerDataAt,
                                                       &ContentStorage::hasEssenceContainerData));
}

} // namespace
} // namespace vexa::test
