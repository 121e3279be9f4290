/*
 * Builds an MXF header by hand, parses it into the object model and checks the values, the links
 * between the objects and the result of writing the model again. The sets are tables of tags and
 * encoded values. blockOf turns them into a primer pack followed by one KLV packet per set, and
 * modelFromBytes reads that block. The fixture parses the full header for each of its tests and
 * walks from the preface to the material package. The round trip also runs on a reduced header,
 * and the last test looks at newly created sets.
 */
#include "metadata/model/fixtures.h"
#include "vexa/metadata/structure/dm_segment.h"
#include "vexa/metadata/structure/preface.h"

namespace vexa::test {
namespace {

// The value is already encoded; its length is left out because blockOf adds it.
struct Item {
    std::uint16_t tag;
    Bytes value;
};

// itemsOf turns the number into the instance UID that ref and refs point at, and failed checks
// print it. Numbers must therefore be unique within a header, but gaps do no harm: there is no set
// 14.
struct WrittenSet {
    KLVKey key;
    std::uint32_t number;
    std::vector<Item> required;
    std::vector<Item> optional = {};
};

/// The tags of the header below that the standard does not fix.
const MXFPrimerByTag otherTags{
    {0x0901, "06.0e.2b.34.01.01.01.02.06.01.01.04.02.0a.00.00"_ul},
    {0x9001, "06.0e.2b.34.01.01.01.0e.04.04.05.03.00.00.00.00"_ul},
    {0x9002, "06.0e.2b.34.01.01.01.0e.04.04.05.04.00.00.00.00"_ul},
    {0x9003, "06.0e.2b.34.01.01.01.0e.04.06.02.07.00.00.00.00"_ul},
    {0x9004, "06.0e.2b.34.01.01.01.0e.04.04.05.05.00.00.00.00"_ul},
    {0x9005, "06.0e.2b.34.01.01.01.0e.04.04.05.06.00.00.00.00"_ul},
    {0x9006, privateLabel(0x81)},
    {0x9007, privateLabel(1)},
};

// otherTags is asked first, so labelOf has to know just the tags that are not listed there.
const KLVKey& label(std::uint16_t tag) {
    return otherTags.contains(tag) ? otherTags.at(tag) : labelOf(tag);
}

// As a reference, the number must be that of a set in the same header. The 90 and 91 used below
// are plain identifiers and name no set.
Bytes ref(std::uint32_t number) {
    return join({uid(number).bytes});
}

// Encodes a batch: a four-byte count, the item size 16, then the UIDs. refs({7, 8, 9}) gives 8 + 3
// * 16 = 56 bytes, and an empty list gives the eight leading bytes alone. The count fills one
// byte, so 255 numbers are the limit.
Bytes refs(std::initializer_list<std::uint32_t> numbers) {
    Bytes batch{0, 0, 0, static_cast<std::uint8_t>(numbers.size()), 0, 0, 0, 16};
    for (const std::uint32_t number : numbers)
        batch = join({batch, uid(number).bytes});
    return batch;
}

// The seven upper bytes are zero, which limits this to 0 to 255; the origin of -1 is therefore
// spelled out as eight 0xFF bytes.
Bytes i64(std::uint8_t value) {
    return {0, 0, 0, 0, 0, 0, 0, value};
}

// 0x07E8 is 2024, so date(1) is 1 February 2024. The day alone varies and tells the date
// properties apart.
Bytes date(std::uint8_t day) {
    return {0x07, 0xE8, 2, day, 4, 5, 6, 7};
}

/// A header with every structural set and property, in the order of a walk from the preface.
std::vector<WrittenSet> fullHeader() {
    const Item definition{0x0201, Bytes(16, 0xDD)};
    const auto package = [](std::uint8_t id, const Bytes& tracks) {
        return std::vector<Item>{{0x4401, Bytes(32, id)}, {0x4405, date(3)}, {0x4404, date(4)}, {0x4403, tracks}};
    };
    auto source = package(0xB2, refs({}));
    // 0x4701 is what the source package has beyond the shared properties: the link to its
    // descriptor, set 20.
    source.push_back({0x4701, ref(20)});
    // The round-trip test compares these sets by index with those of the written model, so the
    // order matters. A set stands before the sets it refers to, and one branch ends before the
    // next begins: package 4 is followed by all that hangs on its three tracks, up to set 18, and
    // then by package 19.
    return {
        {setKey(0x2F),
         1,
         {{0x3B02, date(1)},
          {0x3B05, hex("0103")},
          {0x3B06, refs({2})},
          {0x3B03, ref(3)},
          {0x3B09, Bytes(16, 0x0A)},
          {0x3B0A, join({hex("00000001 00000010"), Bytes(16, 0x0B)})},
          {0x3B0B, refs({})}},
         {{0x3B07, hex("00000009")}, {0x3B08, ref(4)}, {0x9001, {1}}, {0x0102, ref(90)}, {0x9007, hex("C0FFEE")}}},
        {setKey(0x30),
         2,
         {{0x3C09, ref(90)},
          {0x3C01, hex("0043 D83C DFAC")},
          {0x3C02, hex("0050")},
          {0x3C04, hex("0056")},
          {0x3C05, ref(91)},
          {0x3C06, date(2)}},
         {{0x3C03, hex("0001 0002 0003 0004 0005")}, {0x3C07, hex("0006 0007 0008 0009 000A")}, {0x3C08, hex("004C")}}},
        {setKey(0x18), 3, {{0x1901, refs({4, 19})}}, {{0x1902, refs({21})}}},
        {setKey(0x36), 4, package(0xB1, refs({5, 10, 12})), {{0x4402, hex("004D")}}},
        {setKey(0x3B),
         5,
         {{0x4801, hex("00000001")}, {0x4803, ref(6)}, {0x4B01, hex("00007530 000003E9")}, {0x4B02, Bytes(8, 0xFF)}},
         {{0x4804, hex("15010500")}, {0x4802, hex("0054")}}},
        {setKey(0x0F), 6, {definition, {0x1001, refs({7, 8, 9})}}, {{0x0202, i64(50)}}},
        {setKey(0x11), 7, {definition, {0x1101, Bytes(64, 0xB2)}, {0x1102, hex("00000002")}, {0x1201, i64(3)}}},
        {setKey(0x09), 8, {definition}},
        {setKey(0x14), 9, {definition, {0x1501, hex("00000000 00015F90")}, {0x1502, hex("001E")}, {0x1503, {1}}}},
        {setKey(0x3A), 10, {{0x4801, hex("00000002")}, {0x4803, ref(11)}}},
        {setKey(0x45),
         11,
         {definition, {0x1101, Bytes(32)}, {0x1102, Bytes(4)}, {0x1201, i64(0)}},
         {{0x6103, hex("00000000 00000004")}}},
        {setKey(0x39),
         12,
         {{0x4801, hex("00000003")}, {0x4803, ref(13)}, {0x4901, hex("00000019 00000001")}},
         {{0x4902, i64(4)}}},
        {setKey(0x0F), 13, {definition, {0x1001, refs({15, 17})}}},
        {setKey(0x08), 15, {definition}, {{0x0601, i64(5)}, {0x0602, hex("0021")}, {0x0901, ref(16)}}},
        {setKey(0x11), 16, {definition, {0x1101, Bytes(32)}, {0x1102, Bytes(4)}, {0x1201, i64(6)}}},
        {setKey(0x41), 17, {definition}, {{0x6102, hex("00000002 00000004 00000001 00000002")}, {0x6101, ref(18)}}},
        {slateKey, 18, {{0x9006, hex("0007")}}},
        {setKey(0x37), 19, source},
        {setKey(0x43), 20, {{0x3001, hex("00000019 00000001")}, {0x3004, Bytes(16, 0x0B)}}},
        {setKey(0x23),
         21,
         {{0x2701, Bytes(32, 0xB2)}, {0x3F07, hex("00000002")}},
         {{0x3F06, hex("00000001")}, {0x9002, {1}}, {0x9003, {0}}, {0x9004, {0}}, {0x9005, {1}}}},
    };
}

/// The same without the optional properties and the sets that hang on them.
std::vector<WrittenSet> leastHeader() {
    auto sets = fullHeader();
    // Sets 16, 18 and 21 are referred to by the optional properties 0x0901, 0x6101 and 0x1902
    // alone, so nothing would lead to them once those are cleared. Set 4 stays, because the
    // content storage names it as well as the optional 0x3B08.
    std::erase_if(sets, [](const WrittenSet& set) { return set.number == 16 || set.number == 18 || set.number == 21; });
    for (WrittenSet& set : sets)
        set.optional.clear();
    return sets;
}

// The instance UID under 0x3C0A comes from the number and is not in the tables, so counts taken
// from required are one short.
std::vector<Item> itemsOf(const WrittenSet& set) {
    std::vector<Item> items{{0x3C0A, ref(set.number)}};
    items.insert(items.end(), set.required.begin(), set.required.end());
    items.insert(items.end(), set.optional.begin(), set.optional.end());
    return items;
}

// Big-endian, keeping the low 16 bits: 300 becomes 01 2C. Counts and lengths must stay below
// 65536.
Bytes u16(std::size_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// The length is in BER long form: 0x83 announces three bytes, of which the first is fixed at zero.
// Set 8 holds two 16-byte values, each with four bytes of tag and length, so its 40 bytes are
// written as 83 00 00 28.
Bytes klv(const KLVKey& key, const Bytes& value) {
    return join({key.bytes, hex("8300"), u16(value.size()), value});
}

Bytes blockOf(const std::vector<WrittenSet>& sets) {
    MXFPrimerByTag used;
    Bytes body;
    for (const WrittenSet& set : sets) {
        Bytes items;
        for (const Item& item : itemsOf(set)) {
            items = join({items, u16(item.tag), u16(item.value.size()), item.value});
            // A tag that several sets use, such as 0x3C0A, gets a single primer entry, since
            // emplace leaves an existing one alone.
            used.emplace(item.tag, label(item.tag));
        }
        body = join({body, klv(set.key, items)});
    }
    // The primer stands first in the block but is built last, when the tags in use are known. The
    // 0000 is the upper half of the four-byte entry count, and 0x12 is the entry size: two bytes
    // of tag and 16 of label.
    Bytes primer = join({hex("0000"), u16(used.size()), hex("00000012")});
    for (const auto& [tag, key] : used)
        primer = join({primer, u16(tag), key.bytes});
    return join({klv(primerPackKey, primer), body});
}

// A null object and one of another class both give null here, and checkPresent gets to see it
// before the caller uses the pointer.
template <typename Set>
std::shared_ptr<Set> as(const std::shared_ptr<MetadataRoot>& object) {
    auto set = std::dynamic_pointer_cast<Set>(object);
    util::checkPresent(set, "object has the expected class");
    return set;
}

class HandWrittenHeader : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, and each one below needs an
    // earlier one, so they must not be reordered.
    ApplicationRegistry registry;
    ParsedModel parsed = modelFromBytes(blockOf(fullHeader()), registry);
    std::shared_ptr<Preface> preface = as<Preface>(parsed.roots.at(0));
    std::shared_ptr<ContentStorage> storage = as<ContentStorage>(preface->getContentStorage());
    std::shared_ptr<MaterialPackage> material = as<MaterialPackage>(storage->getPackageAt(0));
};

TEST_F(HandWrittenHeader, GivesThePrefaceAndItsIdentification) {
    EXPECT_EQ(preface->getLastModifiedDate(), (MXFTimestamp{2024, 2, 1, 4, 5, 6, 7}));
    EXPECT_EQ(preface->getVersion(), 0x0103);
    EXPECT_EQ(preface->getObjectModelVersion(), 9U);
    // This compares pointers: the reference in 0x3B08 must lead to the very object that the
    // content storage holds, not to an equal copy.
    EXPECT_EQ(preface->getPrimaryPackage(), material);
    EXPECT_EQ(preface->getOperationalPattern()[0], 0x0A);
    EXPECT_EQ(preface->getEssenceContainers().at(0)[0], 0x0B);
    EXPECT_TRUE(preface->getDMSchemes().empty());
    EXPECT_TRUE(preface->getRIPPresent());
    EXPECT_EQ(preface->getGenerationUID(), uid(90));
    // The label behind 0x9007 must turn up as a dark property, and as the only one.
    EXPECT_EQ(std::vector(preface->beginDarkProperties(), preface->endDarkProperties()), std::vector{privateLabel(1)});

    const auto identification = preface->getIdentificationAt(0);
    EXPECT_EQ(identification->getThisGenerationUID(), uid(90));
    // The value is big-endian UTF-16. The pair D83C DFAC is one character: 0x10000 + (0x3C << 10)
    // + 0x3AC = 0x1F3AC.
    EXPECT_EQ(identification->getCompanyName(), L"C\U0001F3AC");
    EXPECT_EQ(identification->getProductName(), L"P");
    EXPECT_EQ(identification->getVersionString(), L"V");
    EXPECT_EQ(identification->getPlatform(), L"L");
    EXPECT_EQ(identification->getProductUID(), uid(91));
    EXPECT_EQ(identification->getModificationDate().day, 2);
    // The release is the last of five two-byte fields holding 1 to 5, and 6 to 10 for the toolkit,
    // so a slip by one field would show.
    EXPECT_EQ(identification->getProductVersion().release, 5);
    EXPECT_EQ(identification->getToolkitVersion().release, 10);
}

TEST_F(HandWrittenHeader, GivesThePackagesAndTheirLinks) {
    EXPECT_EQ(material->getPackageUID().bytes, Bytes(32, 0xB1));
    EXPECT_EQ(material->getName(), L"M");
    EXPECT_EQ(material->getPackageCreationDate().day, 3);
    EXPECT_EQ(material->getPackageModifiedDate().day, 4);
    const auto source = as<SourcePackage>(storage->getPackageAt(1));
    EXPECT_EQ(source->getDescriptor()->getInstanceUID(), uid(20));

    const auto link = storage->getEssenceContainerDataAt(0);
    // This link goes by package UID and not by instance UID: sets 19 and 21 both carry 32 bytes of
    // 0xB2.
    EXPECT_EQ(link->getLinkedPackageUID(), source->getPackageUID());
    EXPECT_EQ(link->getIndexSID(), 1U);
    EXPECT_EQ(link->getBodySID(), 2U);
    EXPECT_TRUE(link->getPrecedingIndexTable());
    EXPECT_FALSE(link->getSingularPartitionUsage() || link->getFollowingIndexTable());
    EXPECT_TRUE(link->getSparse());
}

TEST_F(HandWrittenHeader, GivesTheTimeline) {
    const auto track = as<TimelineTrack>(material->getTrackAt(0));
    EXPECT_EQ(track->getTrackID(), 1U);
    EXPECT_EQ(track->getTrackNumber(), 0x15010500U);
    EXPECT_EQ(track->getTrackName(), L"T");
    EXPECT_EQ(track->getEditRate(), (MXFRational{30000, 1001}));
    EXPECT_EQ(track->getOrigin(), -1);

    const auto sequence = as<Sequence>(track->getSegment());
    EXPECT_EQ(sequence->getDataDefinition()[0], 0xDD);
    EXPECT_EQ(sequence->getDuration(), 50);
    const auto clip = as<SourceClip>(sequence->getComponentAt(0));
    // Set 7 gives 64 bytes for this UMID where the other clips give 32, and that makes it an
    // extended one.
    EXPECT_EQ(clip->getSourcePackageID().kind, UMID::extended);
    EXPECT_EQ(clip->getSourceTrackID(), 2U);
    EXPECT_EQ(clip->getStartPosition(), 3);
    // Set 8 has no 0x0202, and a missing duration must stay distinct from a duration of zero.
    EXPECT_FALSE(as<Filler>(sequence->getComponentAt(1))->hasDuration());
    const auto timecode = as<TimecodeComponent>(sequence->getComponentAt(2));
    EXPECT_EQ(timecode->getStartTimecode(), 90'000);
    EXPECT_EQ(timecode->getRoundedTimecodeBase(), 30);
    EXPECT_TRUE(timecode->getDropFrame());
}

TEST_F(HandWrittenHeader, GivesTheEventsAndDescriptiveMetadata) {
    // The batch in set 11 has a count of zero: the property is present but has no entries.
    EXPECT_TRUE(as<DMSourceClip>(as<StaticTrack>(material->getTrackAt(1))->getSegment())->getTargetTrackIDs().empty());
    const auto track = as<EventTrack>(material->getTrackAt(2));
    EXPECT_EQ(track->getEditRate(), (MXFRational{25, 1}));
    EXPECT_EQ(track->getOrigin(), 4);

    const auto events = as<Sequence>(track->getSegment());
    const auto marker = as<CommentMarker>(events->getComponentAt(0));
    EXPECT_EQ(marker->getPosition(), 5);
    EXPECT_EQ(marker->getComment(), L"!");
    EXPECT_EQ(as<SourceClip>(marker->getAnnotation())->getStartPosition(), 6);
    const auto segment = as<DMSegment>(events->getComponentAt(1));
    EXPECT_EQ(segment->getTargetTrackIDs(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(as<Slate>(segment->getDMFramework())->getTake(), 7);
}

// The handmade bytes are not compared with the written ones. Instead, a second writing must repeat
// the first byte for byte, and the sets are matched with the table by key and properties.
TEST_F(HandWrittenHeader, IsWrittenBackWithNothingLostOrAdded) {
    for (const auto& header : {fullHeader(), leastHeader()}) {
        const ParsedModel first = modelFromBytes(blockOf(header), registry);
        EXPECT_EQ(first.reports, Reports{});
        const Bytes written = modelToBytes(first.roots.at(0), registry);
        const ParsedModel second = modelFromBytes(written, registry);
        EXPECT_EQ(second.reports, Reports{}); // A label under another than its standard tag would be reported.
        EXPECT_EQ(modelToBytes(second.roots.at(0), registry), written);

        const auto sets = modelToSets(second.roots.at(0), registry);
        // This has to be an ASSERT, because the loop uses the positions in sets to index header.
        ASSERT_EQ(sets.size(), header.size());
        for (std::size_t index = 0; index < sets.size(); ++index) {
            // The properties are keyed by label, since a tag has a meaning only together with the
            // primer of its block.
            MXFPropertyMap expected;
            for (const Item& item : itemsOf(header[index]))
                expected.emplace(label(item.tag), item.value);
            EXPECT_EQ(sets[index].key, header[index].key);
            EXPECT_EQ(sets[index].properties, expected) << "set " << header[index].number;
        }
    }
}

// A set without properties must give one report for each required property and one for the
// instance UID, which the tables leave out. For set 1 that makes 7 + 1 = 8.
TEST_F(HandWrittenHeader, MissesExactlyTheRequiredProperties) {
    for (const WrittenSet& set : fullHeader())
        EXPECT_EQ(modelFromSets({{set.key, {}}}, registry).reports.size(), set.required.size() + 1)
            << "set " << set.number;
}

TEST(NewSets, HaveTheirInitialValues) {
    EXPECT_EQ(Preface::create()->getVersion(), 0x0102);
    EXPECT_GE(Preface::create()->getLastModifiedDate().year, 2020);
    EXPECT_TRUE(Identification::create()->getProductUID().isZero());
    // Two new objects must differ, which a shared default value would not achieve.
    EXPECT_NE(Identification::create()->getThisGenerationUID(), Identification::create()->getThisGenerationUID());
    EXPECT_NE(MaterialPackage::create()->getPackageUID(), MaterialPackage::create()->getPackageUID());
    EXPECT_EQ(SourceClip::create()->getSourcePackageID().bytes, Bytes(32));
}

} // namespace
} // namespace vexa::test
