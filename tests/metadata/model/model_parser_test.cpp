/*
 * Feeds primed sets to the parser and compares both its reports and the roots it delivers. The
 * parser makes an object of each set it can handle, joins objects through their instance UIDs in
 * whatever order they come, and reports a fault while still delivering what it could read. Several
 * tests write the result out again to show that nothing was lost. Others cover cycles, state left
 * over between metadata blocks, very deep nesting and damaged values.
 */
#include "metadata/model/fixtures.h"
#include "support/model_keeper.h"
#include "support/recording_error_handler.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/metadata/structure/track.h"

#include <algorithm>

namespace vexa::test {
namespace {

std::string about(const std::string& report, std::uint32_t number) {
    return report + " - " + toString(uid(number));
}

class ModelParser : public testing::Test {
protected:
    ApplicationRegistry registry;
};

TEST_F(ModelParser, TheOrderOfTheSetsChangesOnlyTheReports) {
    // Set 1 refers to 4, 2, 3 in that order, and its components must follow the references, not
    // the order in which the sets arrive.
    const std::vector sets{sequenceSet(1, {4, 2, 3}), sequenceSet(2, {5}), fillerSet(3), fillerSet(4), fillerSet(5)};
    const ParsedModel inOrder = modelFromSets(sets, registry);
    EXPECT_EQ(inOrder.reports, Reports{});
    const Bytes expected = modelToBytes(inOrder.roots.at(0), registry);
    EXPECT_EQ(inOrder.root<Sequence>()->getComponentAt(0)->getInstanceUID(), uid(4));

    std::vector<std::size_t> order{0, 1, 2, 3, 4};
    // The sorted order was parsed above, and next_permutation starts with the one after it, so the
    // loop covers the other 119 of the 120 orders and then ends.
    while (std::next_permutation(order.begin(), order.end())) {
        std::vector<MXFPrimedSet> shuffled;
        shuffled.reserve(order.size());
        for (const std::size_t index : order)
            shuffled.push_back(sets[index]);
        const ParsedModel parsed = modelFromSets(shuffled, registry);
        ASSERT_EQ(parsed.roots.size(), 1U);
        EXPECT_EQ(modelToBytes(parsed.roots[0], registry), expected);
        // A child that comes before its owner, or a first set that is not the root, is worth a
        // report but must not change the bytes.
        for (const std::string& report : parsed.reports)
            EXPECT_TRUE(report.starts_with("warning 4C4F0007") || report.starts_with("error 4C4F000A")) << report;
    }
    // One small case with its exact reports: filler 2 arrives before sequence 1, so it is both a
    // backward reference and a first object that is not the root.
    EXPECT_EQ(modelFromSets({fillerSet(2), sequenceSet(1, {2})}, registry).reports,
              (Reports{about("warning 4C4F0007 backward strong reference", 2),
                       "error 4C4F000A first object is not model root"}));
}

TEST_F(ModelParser, BrokenReferencesAreReportedAndTheRestIsDelivered) {
    const MXFPrimedSet slate = modelToSets(numbered<Slate>(5), registry).at(0);
    // Both sequences claim 4, and only the first gets it. 5 is a slate, which cannot be a
    // component, 9 has no set, and 2 occurs twice.
    const ParsedModel parsed = modelFromSets({sequenceSet(1, {2, 5, 9, 3, 4}),
                                              sequenceSet(3, {4}),
                                              fillerSet(4),
                                              fillerSet(2),
                                              fillerSet(2),
                                              {setKey(0x38), {}},
                                              slate},
                                             registry);
    EXPECT_EQ(parsed.reports,
              (Reports{
                  about("error 4C4F0005 referenced object is already owned", 4),
                  about("error 4C4F0004 duplicate MetadataRoot.instanceUID", 2),
                  "warning 4C4F0001 unrecognized (dark) metadata - 06.0E.2B.34.02.53.01.01.0D.01.01.01.01.01.38.00",
                  about("error 4C4F0006 invalid reference", 5) + " - assertion failure: object is value type",
                  about("warning 4C4F0009 model has dangling references", 4),
                  about("warning 4C4F0008 unreferenced objects", 2),
              }));
    // The first sequence, the second filler 2 and the slate, which nothing owns.
    ASSERT_EQ(parsed.roots.size(), 3U);
    const auto root = parsed.root<Sequence>();
    ASSERT_EQ(root->getComponentCount(), 3U);
    // The references to 5 and 9 drop out and the others close up, leaving 2, 3, 4 in the order of
    // the batch.
    for (std::uint32_t index = 0; index < 3; ++index)
        EXPECT_EQ(root->getComponentAt(index)->getInstanceUID(), uid(2 + index));
}

TEST_F(ModelParser, ACycleIsCutAndFreed) {
    ParsedModel parsed = modelFromSets({sequenceSet(1, {2}), sequenceSet(2, {1})}, registry);
    EXPECT_EQ(parsed.reports.at(1),
              about("error 4C4F0006 invalid reference", 1) + " - assertion failure: object does not own this");
    // Objects hold their children by shared pointers, so a ring would keep itself alive. The weak
    // pointer expires only if the reference from 2 back to 1 was really refused.
    const std::weak_ptr<MetadataRoot> root = parsed.roots.at(0);
    parsed.roots.clear();
    EXPECT_TRUE(root.expired());
}

TEST_F(ModelParser, NothingOfOneBlockReachesTheNext) {
    ModelKeeper handler;
    RecordingErrorHandler errors;
    MXFMetadataModelParser parser(handler, registry);
    // The first block leaves a reference to 2 open. If it survived, the filler of the second block
    // would be taken as its target; if known UIDs survived, the third block would report a
    // duplicate.
    for (const MXFPrimedSet& set : {sequenceSet(1, {2}), fillerSet(2), fillerSet(2)}) {
        parser.startMetadata();
        ASSERT_TRUE(parser.wantsPrimedSet(set.key));
        parser.primedSet(set);
        parser.endMetadata();
        EXPECT_EQ(handler.roots.size(), 1U);
        // Set only after the first block, whose open reference is expected to cause a report.
        parser.setErrorHandler(&errors);
    }
    EXPECT_EQ(errors.reports, Reports{});
}

TEST_F(ModelParser, DeepNestingIsParsedCodedAndReleased) {
    // Deep enough that parsing, coding or releasing with one nested call for each level could
    // exhaust the stack.
    constexpr std::uint32_t depth = 200'000;
    std::vector<MXFPrimedSet> sets;
    for (std::uint32_t number = 1; number < depth; ++number) {
        // The deeper half hangs on dark references.
        sets.push_back(number < depth / 2 ? sequenceSet(number, {number + 1}) : sequenceSet(number, {}));
        // From 100,000 on, the next object hangs on the dark property, so both kinds of ownership
        // are covered by one chain.
        if (number >= depth / 2)
            sets.back().properties[ApplicationRegistry::attachmentLabel] = externalize(uid(number + 1));
    }
    sets.push_back(sequenceSet(depth, {}));

    ParsedModel parsed = modelFromSets(sets, registry);
    EXPECT_EQ(parsed.reports, Reports{});
    const auto coded = modelToSets(parsed.roots.at(0), registry);
    ASSERT_EQ(coded.size(), depth);
    EXPECT_EQ(coded.back().properties, sets.back().properties);
    // Releases the whole chain here, from its top.
    parsed.roots.clear();
}

TEST_F(ModelParser, AReferenceInADarkPropertySurvivesReadingAndWriting) {
    const KLVKey& label = ApplicationRegistry::attachmentLabel;
    MXFPrimedSet holder = fillerSet(1);
    MXFPrimedSet attachment = fillerSet(2);
    holder.properties[label] = externalize(uid(2));
    // One byte short of a UID, so it cannot be read as a reference. It is reported but kept as
    // plain bytes, and the set is written back unchanged.
    attachment.properties[label] = Bytes(15);
    const auto root = modelFromSets({holder, attachment}, registry).roots.at(0);

    const ParsedModel parsed = modelFromBytes(modelToBytes(root, registry), registry);
    EXPECT_EQ(parsed.reports, Reports{"error 4C4F0003 invalid reference dark property (" + toString(label) +
                                      ") value - assertion failure: successful read()"});
    const auto sets = modelToSets(parsed.roots.at(0), registry);
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].properties, holder.properties);
    EXPECT_EQ(sets[1].properties, attachment.properties);

    // The label now holds an owned object, so there are no plain bytes to return.
    EXPECT_CHECK_FAILS(root->getDarkProperty(label), "property is a non-reference value");
    // The registry's coding gives access to the child behind the dark reference.
    const auto child = registry.code(root).second.at(0);
    // Plain bytes replace the reference, and the child has to be released by that.
    root->setDarkProperty(label, {1});
    EXPECT_FALSE(child->hasOwner());
}

TEST_F(ModelParser, ADamagedPropertyIsReportedAndTheOthersAreRead) {
    const MXFPrimedSet set{setKey(0x3B),
                           {{labelOf(0x4B01), hex("00000019 00000001 00")},
                            {labelOf(0x4801), hex("00000007")},
                            {labelOf(0x4804), hex("0000")},
                            {labelOf(0x4802), hex("0041")},
                            {labelOf(0x0102), Bytes(15)}},
                           100};
    const ParsedModel parsed = modelFromSets({set}, registry);
    EXPECT_EQ(parsed.reports,
              (Reports{
                  "error 4C4F0003 invalid TimelineTrack.editRate value - assertion failure: valid external length",
                  "error 4C4F0002 missing TimelineTrack.origin",
                  "error 4C4F0003 invalid Track.trackNumber value - assertion failure: successful get()",
                  "error 4C4F0002 missing Track.segment",
                  "error 4C4F0003 invalid MetadataObject.generationUID value - assertion failure: successful read()",
                  "error 4C4F0002 missing MetadataRoot.instanceUID",
              }));
    const auto track = parsed.root<TimelineTrack>();
    EXPECT_EQ(track->getTrackID(), 7U);
    EXPECT_EQ(track->getTrackName(), L"A");
    // A damaged edit rate still leaves a readable value with numerator 0, whereas the damaged
    // track number below counts as absent.
    EXPECT_EQ(track->getEditRate().numerator, 0);
    EXPECT_CHECK_FAILS(track->getTrackNumber(), "Track.trackNumber is present");
    // A known property that could not be read is not kept as a dark one.
    EXPECT_EQ(track->beginDarkProperties(), track->endDarkProperties());
    EXPECT_EQ(track->getStartStreampos(), 100);
    EXPECT_CHECK_FAILS(track->getEndStreampos(), "metadata object streampos is present");
}

TEST_F(ModelParser, ABatchWithAnAbsurdCountIsInvalid) {
    MXFPrimedSet sequence = sequenceSet(1, {});
    // Claims 4,294,967,295 items of 16 bytes but holds one. Reserving memory by that count would
    // ask for over 68 GB, so the read has to fail on the missing bytes instead.
    sequence.properties[labelOf(0x1001)] = join({hex("FFFFFFFF 00000010"), uid(2).bytes});
    MXFPrimedSet segment = fillerSet(1);
    segment.key = setKey(0x41);
    segment.properties[labelOf(0x6102)] = hex("FFFFFFFF 00000004 00000001");
    for (const auto& [set, report] :
         {std::pair{sequence, "Sequence.components value - assertion failure: successful read()"},
          std::pair{segment, "DMSegment.targetTrackIDs value - assertion failure: successful get()"}}) {
        const ParsedModel parsed = modelFromSets({set}, registry);
        EXPECT_EQ(parsed.reports, Reports{std::string("error 4C4F0003 invalid ") + report});
        // The damage stays within the batch; the instance UID of the same set is still read.
        EXPECT_EQ(parsed.roots.at(0)->getInstanceUID(), uid(1));
    }
}

} // namespace
} // namespace vexa::test
