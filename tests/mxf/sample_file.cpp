/*
 * Builds the sample bytes for the MXF tests and feeds them to readers. `element` is the base of
 * the hand-made pieces, and `fill` and `partition` add their values to it. `writeFile` instead
 * drives an `MXFWriter` through a whole file, opening each partition on the structure handler
 * before its metadata, index or essence is sent. `Reading` connects its recorders to an
 * `MXFReader` and runs it over a stream or a span of bytes.
 */
#include "mxf/sample_file.h"

#include "vexa/klv/fill_item.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/header/metadata_coder.h"
#include "vexa/mxf/index/index_coder.h"
#include "vexa/mxf/reading/reader.h"

namespace vexa::test::sample {
namespace {

void writeMetadata(KLVHandler& output, std::uint32_t kagSize) {
    MXFMetadataCoder coder(output);
    coder.setKAGSize(kagSize);
    coder.startMetadata();
    // The primer ties the two local tags to their labels and precedes the set that uses those
    // labels.
    coder.primer({{0x3C0A, instanceUIDLabel}, {0x3B05, versionLabel}});
    coder.primedSet({prefaceKey, {{instanceUIDLabel, Bytes(16, 0x11)}, {versionLabel, hex("0103")}}});
    coder.endMetadata();
}

void writeIndex(KLVHandler& output, std::int64_t editUnit) {
    MXFIndexTableSegment segment;
    // The segment covers the single edit unit given, so the file holds one segment starting at 0
    // and one starting at 1.
    segment.indexStartPosition = editUnit;
    segment.indexDuration = 1;
    segment.deltaEntryArray.resize(1);
    segment.indexEntryArray.resize(1);
    MXFIndexCoder coder(output);
    coder.startIndex();
    coder.indexTableSegment(segment);
    coder.endIndex();
}

void writePicture(KLVHandler& output, std::string_view picture) {
    output.startStream(true);
    // Form 0x84 makes the length field five bytes long, a form byte and four octets; the body
    // offset in `writeFile` counts on this.
    output.berLengthForm(0x84);
    writeIndividualItem(output, pictureKey, picture.data(), picture.size());
    output.endStream(false);
}

} // namespace

Bytes element(const KLVKey& key, ByteSpan value) {
    // 0x83 announces three length octets, which are filled in behind it. A value of 88 bytes gives
    // `83 00 00 58`; three octets reach up to 16,777,215.
    Bytes length = hex("83 000000");
    util::storeBigEndian(&length[1], value.size(), 3);
    return join({key.bytes, length, value});
}

Bytes fill(std::size_t size) {
    // Key and length take 20 bytes, so `size` must be at least 20; a smaller one would wrap around
    // to a huge value.
    return element(fillItemKey, Bytes(size - 20));
}

Bytes partition(const KLVKey& key, std::uint64_t headerByteCount, std::uint64_t indexByteCount) {
    MXFPartitionPack pack;
    pack.headerByteCount = headerByteCount;
    pack.indexByteCount = indexByteCount;
    Bytes value;
    externalizePartitionPack(value, pack, true);
    return element(key, value);
}

void writeFile(MXFWriter& writer, std::uint32_t kagSize) {
    MXFStructureHandler& structure = writer.getStructureHandler();
    // The packs state this size before the section is written, so it must be large enough for the
    // content: 200 bytes for a KAG of 1 and 1,024 for 512.
    const std::uint64_t sectionSize = std::max(2 * kagSize, 200u);
    MXFPartitionPack pack;
    pack.kagSize = kagSize;
    pack.essenceContainers = {pictureKey};
    structure.startStream();

    pack.headerByteCount = sectionSize;
    structure.partitionPack(headerKey, pack, 0);
    writeMetadata(writer.getMetadataHandler(), kagSize);

    // The same pack is changed from partition to partition, so a field keeps its value until it is
    // reset. Here the header byte count has to go back to 0.
    pack.headerByteCount = 0;
    pack.bodySID = 2;
    structure.partitionPack(bodyKey, pack, 0);
    writePicture(writer.getEssenceHandler(), "first");

    pack.indexSID = 1;
    pack.indexByteCount = sectionSize;
    // The size of the first picture element: key 16, length 5, and the five letters of "first".
    pack.bodyOffset = 16 + 5 + 5;
    structure.partitionPack(bodyKey, pack, 0);
    writeIndex(writer.getIndexHandler(), 0);
    writePicture(writer.getEssenceHandler(), "second");

    // The footer carries no essence, so its body fields are cleared, while the index fields stay
    // for the second segment.
    pack.bodySID = 0;
    pack.bodyOffset = 0;
    structure.partitionPack(footerKey, pack, 0);
    writeIndex(writer.getIndexHandler(), 1);

    // The list passed is empty, yet the tests read four entries back: the writer supplies them.
    structure.randomIndexPack({});
    structure.endStream(false);
}

Bytes file(std::uint32_t kagSize) {
    std::ostringstream output;
    MXFWriter writer(output);
    writeFile(writer, kagSize);
    return bytesOf(output.str());
}

void readKLV(ByteSpan bytes, KLVHandler& handler) {
    std::istringstream input(asString(bytes));
    GenericKLVReader(&handler).read(input, 0);
}

void Reading::attach(MXFReader& reader) {
    reader.setStructureHandler(&structure);
    reader.setMetadataHandler(&metadata);
    reader.setIndexHandler(&index);
    reader.setEssenceHandler(&essence);
    reader.setErrorHandler(&errors);
}

void Reading::read(std::istream& input) {
    MXFReader reader;
    attach(reader);
    reader.read(input);
}

void Reading::read(ByteSpan bytes) {
    std::istringstream input(asString(bytes));
    read(input);
}

} // namespace vexa::test::sample
