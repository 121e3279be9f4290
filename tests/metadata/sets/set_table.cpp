/*
 * Drives the registry for the tests in two ways: through complete header metadata in memory, and
 * through tables that hold a class against hand-written bytes. SetTable::add checks one property
 * and leaves its sample in the object, so the object fills up row by row. verify then uses the
 * full object for the round trip, the reports and finally the removal. The reports live in the
 * shared error handler until the next parse or read.
 */
#include "metadata/sets/set_table.h"

#include "support/model_keeper.h"
#include "vexa/klv/reader.h"
#include "vexa/klv/writer.h"
#include "vexa/metadata/model/model_coder.h"
#include "vexa/metadata/model/model_parser.h"
#include "vexa/mxf/header/metadata_coder.h"
#include "vexa/mxf/header/metadata_parser.h"
#include "vexa/util/vector_stream.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace vexa::test {

// The three calls on the coder have to come in this order. The foretold size is worked out for
// four-byte BER lengths, so it only matches if the writer uses that form.
Bytes SetCoder::write(const std::shared_ptr<MetadataRoot>& root) {
    std::ostringstream stream;
    GenericKLVWriter writer(stream);
    MXFMetadataCoder sets(writer);
    MXFMetadataModelCoder coder(sets, *registry_);
    coder.startMetadata();
    coder.model({root});
    coder.endMetadata();
    const MXFMetadataModelSize size = coder.modelSize({root}, berFourByteForm);
    EXPECT_EQ(size.primerPackSize + size.localSetsSize, stream.str().size());
    return bytesOf(stream.str());
}

// Each stage takes the one that it feeds, so the chain is built from its end: the reader passes
// sets to the metadata parser, that to the model parser, and that to the keeper.
std::shared_ptr<MetadataRoot> SetCoder::read(const Bytes& bytes) {
    ModelKeeper keeper;
    MXFMetadataModelParser models(keeper, *registry_);
    MXFMetadataParser sets(models);
    util::vector_istream stream(bytes);
    errors_->reports.clear();
    GenericKLVReader(&sets).read(stream, 0);
    util::check(keeper.roots.size() == 1, "model has one root");
    return keeper.roots.front();
}

std::string missing(const std::string& property) {
    return "error 4C4F0002 missing " + property;
}

std::string invalid(const std::string& property, const std::string& condition) {
    return "error 4C4F0003 invalid " + property + " value - assertion failure: " + condition;
}

KLVKey propertyLabel(const std::string& tail) {
    // Seven fixed bytes and the nine of `tail` make the sixteen of a label.
    return internalize<KLVKey>(hex("06.0e.2b.34.01.01.01" + tail));
}

SetTable::SetTable(std::shared_ptr<MetadataRoot> object, std::string className, const std::string& key)
    : object_(std::move(object)), className_(std::move(className)) {
    EXPECT_EQ(externalize(coder_.code(object_).key), hex("06.0e.2b.34" + key));
}

void SetTable::add(Row row) {
    SCOPED_TRACE(row.stem);
    MXFPropertyMap expected = coder_.code(object_).properties;
    // A new object already codes its required properties but not its optional ones.
    EXPECT_EQ(expected.contains(row.label), !row.has);
    expected[row.label] = row.bytes;
    row.setSample(*object_);
    EXPECT_EQ(coder_.code(object_).properties, expected);

    // Through the reference, typeid gives the class of the object itself and not MetadataRoot.
    const MetadataRoot& set = *object_;
    const auto& primer = coder_.registry().getSetPrimer(typeid(set));
    const auto entry = primer.find(row.label);
    ASSERT_NE(entry, primer.end());
    EXPECT_EQ(entry->first.bytes, row.label.bytes);
    EXPECT_EQ(entry->second, row.tag);
    rows_.push_back(std::move(row));
}

void SetTable::verify() {
    verifyRoundTrip();
    verifyReports();
    // Has to come last, since it takes away samples that the other two need.
    verifyRemoval();
}

std::string SetTable::nameOf(const Row& row) const {
    constexpr std::string_view acronyms[] = {"CTU", "LUT", "PSE", "URL", "UTF"};
    std::string name = row.stem;
    // Lowers a leading acronym as a whole and otherwise one letter: "CTUSize" gives "ctuSize",
    // "MaxGOP" gives "maxGOP".
    const auto capitals = std::ranges::count(acronyms, name.substr(0, 3)) > 0 ? 3 : 1;
    std::transform(name.begin(), name.begin() + capitals, name.begin(),
                   [](char letter) { return static_cast<char>(std::tolower(letter)); });
    return className_ + '.' + name;
}

void SetTable::verifyRoundTrip() {
    const MXFPrimedSet set = coder_.code(object_);
    const bool fitsAFile = set.key[4] == 0x02; // Not the key of the MP4 sub-descriptor.
    const auto parsed = fitsAFile ? coder_.read(coder_.write(object_)) : coder_.parse(set);
    const MetadataRoot& original = *object_;
    const MetadataRoot& copy = *parsed;
    // The row functions cast without a check, so a copy of another class must not reach them.
    ASSERT_TRUE(typeid(copy) == typeid(original));
    EXPECT_THAT(coder_.reports(), testing::IsEmpty());
    for (const Row& row : rows_)
        EXPECT_TRUE(row.holdsSample(copy)) << row.stem;
    EXPECT_EQ(coder_.code(parsed).properties, set.properties);
}

void SetTable::verifyReports() {
    MXFPrimedSet set = coder_.code(object_);
    std::vector<std::string> expected;
    for (const Row& row : rows_) {
        // Only rows are erased; inherited properties stay and cause no reports. The expected texts
        // follow the order of the rows, which therefore has to be that of parsing.
        set.properties.erase(row.label);
        if (!row.has)
            expected.push_back(missing(nameOf(row)));
    }
    coder_.parse(set);
    EXPECT_EQ(coder_.reports(), expected);
}

void SetTable::verifyRemoval() {
    for (const Row& row : rows_) {
        if (!row.has)
            continue;
        SCOPED_TRACE(row.stem);
        EXPECT_TRUE(row.has(*object_));
        row.remove(*object_);
        EXPECT_FALSE(row.has(*object_));
        // The getter must fail its check once the value is gone, instead of returning a default.
        EXPECT_CHECK_FAILS(row.holdsSample(*object_), nameOf(row) + " is present");
    }
}

} // namespace vexa::test
