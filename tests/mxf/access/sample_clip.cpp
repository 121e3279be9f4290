/*
 * Builds small MXF files in memory, byte by byte, together with a record of where everything lies,
 * and offers helpers that read them back. `SampleClip` hands itself to a `ClipBuilder`, which
 * appends partitions in file order and notes their packs, unit positions and index segments as it
 * goes. Index segments wait until the next partition is added, so the order of the calls decides
 * which partition carries them. `ClipFile` then serves a copy of the bytes as a stream and inserts
 * the hole, which takes up positions but no memory.
 */
#include "mxf/access/sample_clip.h"

#include "vexa/klv/writer.h"
#include "vexa/mxf/container/splitter.h"
#include "vexa/mxf/header/primer.h"
#include "vexa/mxf/index/index_coder.h"
#include "vexa/mxf/structure/partition_key.h"
#include "vexa/util/value_coder.h"

#include <sstream>
#include <utility>

namespace vexa::test::gc {
namespace {

// Pads `content` to exactly `size` bytes with one fill item, for example 54 bytes of metadata with
// 202 of fill to 256. The subtraction is unsigned, so `content` must not be longer than `size`.
Bytes filledTo(std::size_t size, const Bytes& content) {
    return join({content, fill(size - content.size())});
}

// Gives each segment 512 bytes of room and pads once behind the last. Without segments the result
// is empty, from which `addPartition` concludes that the pack has no index.
Bytes codeIndex(const std::vector<MXFIndexTableSegment>& segments) {
    if (segments.empty())
        return {};
    std::ostringstream output;
    GenericKLVWriter writer(output);
    MXFIndexCoder coder(writer);
    coder.startIndex();
    for (const auto& segment : segments)
        coder.indexTableSegment(segment);
    coder.endIndex();
    return filledTo(SampleClip::indexSize * segments.size(), bytesOf(output.view()));
}

class ClipBuilder {
public:
    explicit ClipBuilder(SampleClip& clip) : clip_(clip), layout_(clip.layout) {
        clip.bytes.assign(layout_.runIn, 0x55);
    }

    void build() {
        // The one segment is added before the header partition so that the header carries it. It
        // gives the size shared by all units, 128 + 120 + 60 + 60 = 368 bytes.
        if (layout_.constantSize)
            addSegment().editUnitByteCount = static_cast<std::uint32_t>(editUnit(0).size());
        addPartition(PartitionKind::header, 0, 0, filledTo(SampleClip::metadataSize, sampleMetadata(1)));
        for (std::size_t first = 0; first < SampleClip::unitCount; first += SampleClip::unitsPerPartition)
            addBody(first);
        // Going back to the first segment makes the footer repeat them all; otherwise it carries
        // just the last one.
        if (layout_.completeIndex)
            segmentsWritten_ = 0;
        addPartition(PartitionKind::footer, 0, 0, filledTo(SampleClip::metadataSize, sampleMetadata(2)));
        pointToFooter();
        if (layout_.randomIndex) {
            Bytes value;
            externalizeRandomIndexPack(value, clip_.entries(), 0x83, true);
            append(element(randomIndexPackKey, value));
        }
    }

private:
    // The position in the file as a reader sees it, which includes the hole once that has been
    // passed. A `holeStart` of 0 can stand for "no hole yet" because the header always comes
    // first.
    std::uint64_t position() const { return clip_.bytes.size() + (clip_.holeStart != 0 ? layout_.hole : 0); }
    void append(const Bytes& bytes) { clip_.bytes.insert(clip_.bytes.end(), bytes.begin(), bytes.end()); }

    Bytes editUnit(std::size_t unit) const {
        const auto elements = clip_.essence(unit, 1);
        const Bytes system = layout_.systemItems ? filledTo(128, element(systemPackKey, Bytes(57))) : Bytes();
        return join({system, element(pictureKey, elements[0].data), fill(60), element(soundKey, elements[1].data)});
    }

    MXFIndexTableSegment& addSegment() {
        MXFIndexTableSegment& segment = clip_.segments.emplace_back();
        segment.bodySID = 1;
        segment.indexSID = 9;
        return segment;
    }

    void addPartition(PartitionKind kind, std::uint32_t bodySID, std::uint64_t bodyOffset, const Bytes& metadata = {}) {
        // Takes the segments added since the last partition and marks them as written in the same
        // step.
        const auto unwritten = clip_.segments.begin() + std::exchange(segmentsWritten_, std::ssize(clip_.segments));
        const Bytes index = codeIndex({unwritten, clip_.segments.end()});
        MXFPartitionPack pack;
        pack.kagSize = 1;
        // Offsets in packs count from the header partition, not from the start of the file, so the
        // run-in comes off.
        pack.thisPartition = position() - layout_.runIn;
        pack.previousPartition = clip_.partitions.empty() ? 0 : clip_.partitions.back().offset;
        pack.footerPartition = kind == PartitionKind::footer ? pack.thisPartition : 0;
        pack.headerByteCount = metadata.size();
        pack.indexByteCount = index.size();
        pack.indexSID = index.empty() ? 0 : 9;
        pack.bodySID = bodySID;
        pack.bodyOffset = bodyOffset;
        pack.essenceContainers = {"06.0e.2b.34.04.01.01.03.0d.01.03.01.02.7f.01.00"_ul};
        const KLVKey key = partitionPackKey(kind, PartitionStatus::openIncomplete);
        Bytes value;
        externalizePartitionPack(value, pack, true);
        // Only the header's pack is followed by fill.
        const Bytes coded = kind == PartitionKind::header ? filledTo(160, element(key, value)) : element(key, value);
        clip_.partitions.push_back({key, pack.thisPartition, pack, coded.size()});
        append(join({coded, metadata, index}));
    }

    void addBody(std::size_t first) {
        // The extra partition has no essence and takes the waiting index segment, so the body
        // partition behind it has none. Before the first units there is nothing to index yet.
        if (layout_.indexPartitions && first != 0)
            addPartition(PartitionKind::body, 0, 0);
        addPartition(PartitionKind::body, 1, streamOffset_);
        const std::uint64_t start = position();
        std::vector<MXFIndexEntry> entries;
        for (std::size_t unit = first; unit < first + SampleClip::unitsPerPartition; ++unit) {
            // Stream offsets count essence bytes across partitions and leave out packs and
            // indexes. Units 0 to 3 start at 0, 368, 737 and 1107, and without a hole the next
            // body partition goes on at 1478.
            entries.push_back({.streamOffset = streamOffset_ + position() - start});
            clip_.unitPositions.push_back(position());
            append(editUnit(unit));
        }
        // Only the key and the nine bytes of length are stored. `holeStart` marks where the value
        // would begin, and from then on `position` counts it.
        if (layout_.hole != 0 && first == 0) {
            append(join({fillItemKey.bytes, hex("88"), externalize(layout_.hole)}));
            clip_.holeStart = clip_.bytes.size();
        }
        streamOffset_ += position() - start;
        // The segment is added after its own partition was written, so the next partition of
        // whatever kind carries it.
        if (!layout_.constantSize) {
            MXFIndexTableSegment& segment = addSegment();
            segment.indexStartPosition = static_cast<std::int64_t>(first);
            segment.indexDuration = std::ssize(entries);
            segment.indexEntryArray = entries;
        }
        if (layout_.secondStream) {
            // Each partition of the second stream holds one element of 20 + 80 bytes, hence body
            // offsets of 0, 100 and 200.
            addPartition(PartitionKind::body, 2, first / SampleClip::unitsPerPartition * 100);
            append(element(soundKey.with(15, 2), Bytes(80, 0xEE)));
        }
    }

    void pointToFooter() {
        if (!layout_.footerPointer)
            return;
        clip_.partitions.front().pack.footerPartition = clip_.partitions.back().offset;
        // The footer's offset is known only now, so it is patched into the header's stored pack as
        // well as its record. It lies behind 20 bytes of key and length and the first 24 bytes of
        // the value.
        util::storeBigEndian(&clip_.bytes[layout_.runIn + 20 + 24], clip_.partitions.back().offset);
    }

    SampleClip& clip_;
    const ClipLayout& layout_;
    std::ptrdiff_t segmentsWritten_ = 0;
    std::uint64_t streamOffset_ = 0;
};

} // namespace

SampleClip::SampleClip(const ClipLayout& clipLayout) : layout(clipLayout) {
    ClipBuilder(*this).build();
}

std::vector<RecordingGCHandler::Element> SampleClip::essence(std::size_t first, std::size_t count) const {
    std::vector<RecordingGCHandler::Element> elements;
    for (std::size_t unit = first; unit < first + count; ++unit) {
        // The marker tells units apart, and so does the picture's length unless units have a
        // constant size: unit 3 has 103 bytes of 0x23.
        const auto marker = static_cast<std::uint8_t>(0x20 + unit);
        elements.push_back({pictureKey, Bytes(layout.constantSize ? 100 : 100 + unit, marker)});
        elements.push_back({soundKey, Bytes(40, marker)});
    }
    return elements;
}

std::vector<MXFRandomIndexEntry> SampleClip::entries() const {
    std::vector<MXFRandomIndexEntry> listed;
    for (const MXFPartitionRecord& record : partitions)
        listed.push_back({record.pack.bodySID, record.offset});
    return listed;
}

// The primer pack takes 20 + 8 bytes and the set 20 + 6; `marker` is the last byte.
Bytes sampleMetadata(std::uint8_t marker) {
    constexpr KLVKey setKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.2f.00"_ul;
    return join({element(primerPackKey, hex("00000000 00000012")), element(setKey, Bytes{0x80, 1, 0, 2, 0, marker})});
}

std::vector<RecordingGCHandler::Element> readElements(MXFRandomReader& reader, std::uint64_t first, std::int64_t count,
                                                      bool counted) {
    RecordingGCHandler handler;
    MXFGCSplitter splitter(&handler, &handler, &handler);
    // The handler and the splitter live only as long as this call, so each call sets its own.
    reader.setEssenceHandler(splitter);
    reader.readEssence(0, first, count, counted);
    return handler.elements;
}

Bytes readMetadataBytes(MXFRandomReader& reader, std::uint32_t partition) {
    std::ostringstream output;
    GenericKLVWriter writer(output);
    reader.setMetadataHandler(writer);
    reader.readMetadata(partition);
    return bytesOf(output.view());
}

// The stream buffer is the first base, so it is constructed before the stream receives it. The
// bytes are a copy, and changes do not reach the clip.
ClipFile::ClipFile(const SampleClip& clip)
    : std::iostream(this), bytes(clip.bytes), holeStart_(clip.holeStart), holeSize_(clip.layout.hole) {}

// Maps the position to a stored byte, or to null beyond the end. All positions in the hole share
// `zero_`, and those behind it are moved down by its length. Standard streams catch the exception
// and set their bad bit.
std::uint8_t* ClipFile::current() {
    if (position_ == brokenAt)
        throw std::runtime_error("device error");
    if (position_ >= holeStart_ && position_ - holeStart_ < holeSize_)
        return &zero_;
    const std::uint64_t index = position_ < holeStart_ ? position_ : position_ - holeSize_;
    return index < bytes.size() ? &bytes[index] : nullptr;
}

ClipFile::Traits::int_type ClipFile::underflow() {
    return current() ? *current() : Traits::eof();
}

// There is no get area, so each byte read passes through here and changes made directly to `bytes`
// are seen at once. An attempt at the end counts in `bytesRead` but does not move the position.
ClipFile::Traits::int_type ClipFile::uflow() {
    const auto byte = underflow();
    position_ += byte != Traits::eof();
    ++bytesRead;
    return byte;
}

// Writing beyond the end first grows the file, with zeros in any gap. `current` is asked again
// afterwards because growing may move the bytes.
ClipFile::Traits::int_type ClipFile::overflow(Traits::int_type byte) {
    if (!current())
        bytes.resize(position_ - holeSize_ + 1);
    *current() = static_cast<std::uint8_t>(byte);
    ++position_;
    return byte;
}

std::streampos ClipFile::seekoff(std::streamoff offset, seekdir direction, openmode) {
    const std::uint64_t origin = direction == beg ? 0 : direction == cur ? position_ : bytes.size() + holeSize_;
    // A negative offset wraps in the unsigned sum and comes out right when converted back. A
    // target before the start is refused and leaves the position alone.
    const auto target = static_cast<std::streamoff>(origin + static_cast<std::uint64_t>(offset));
    if (target < 0)
        return -1;
    position_ = static_cast<std::uint64_t>(target);
    return target;
}

std::streampos ClipFile::seekpos(std::streampos position, openmode which) {
    return seekoff(position, beg, which);
}

} // namespace vexa::test::gc
