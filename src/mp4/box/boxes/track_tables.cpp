#include "mp4/box/boxes/track_tables.h"

#include "mp4/box/boxes/headers.h"
#include "mp4/box/descriptions/sample_entry.h"

namespace vexa::box {
namespace {

std::optional<Box> firstChild(const File& file, const std::optional<Box>& parent, std::uint32_t type) {
    return parent ? children(file, parent->payload).first(type) : std::nullopt;
}

std::optional<Box> findMediaHeader(const File& file, const Box& minf) {
    for (const Box& box : children(file, minf.payload)) {
        switch (box.type) {
        case fourcc("sthd"):
        case fourcc("nmhd"):
            readFlags(file, box.payload); // No getter reads these two, so they are checked here.
            return box;
        case fourcc("vmhd"):
        case fourcc("smhd"):
        case fourcc("hmhd"):
            return box;
        default:
            break;
        }
    }
    return std::nullopt;
}

SizeBox readSampleSizes(const File& file, const Box& box) {
    Head<12> in(file, box.payload);
    in.fullBox();
    const std::uint32_t field = in.u32();
    const std::uint32_t count = in.u32();
    if (box.type == fourcc("stsz")) {
        return sizesIn(in.tail(), 32, field, count);
    }
    const std::uint32_t bits = field & 0xFF;
    require(bits == 4 || bits == 8 || bits == 16);
    return sizesIn(in.tail(), bits, 0, count);
}

} // namespace

TrackTables::TrackTables(const File& file, const Track& ofTrack)
    : track(ofTrack), groups(file.memory()), groupDescriptions(file.memory()) {
    const auto [mdia, edts, tref, senc] =
        children(file, track.location.payload)
            .firstOfEach(fourcc("mdia"), fourcc("edts"), fourcc("tref"), fourcc("senc"));
    if (const auto minf = firstChild(file, mdia, fourcc("minf"))) {
        readMediaInformation(file, *minf);
    }
    if (const auto elst = firstChild(file, edts, fourcc("elst"))) {
        edits = readCountedBox(file, elst->payload, 1);
    }
    if (tref) {
        references = tref->payload;
    }
    if (senc) {
        sencFlags = readFlags(file, senc->payload);
    }
}

void TrackTables::readMediaInformation(const File& file, const Box& minf) {
    mediaHeader = findMediaHeader(file, minf);
    const auto [dinf, stbl] = children(file, minf.payload).firstOfEach(fourcc("dinf"), fourcc("stbl"));
    if (const auto dref = firstChild(file, dinf, fourcc("dref"))) {
        dataReferences = readCountedBox(file, dref->payload);
    }
    if (stbl) {
        readSampleTable(file, *stbl);
    }
}

void TrackTables::readSampleTable(const File& file, const Box& stbl) {
    for (const Box& box : children(file, stbl.payload)) {
        recordTable(file, box);
    }
    if (dependencies) {
        dependencies->count = std::min(dependencies->count, sizes ? sizes->count : 0);
    }
    // An auxiliary box without a type takes it from tables that may follow it.
    for (const Box& box : children(file, stbl.payload)) {
        if (auxiliary.wants(box)) {
            auxiliary.read(file, box, [&] { return schemeType(file, firstDescriptionIndex(file)); });
        }
    }
}

void TrackTables::recordTable(const File& file, const Box& box) {
    const auto isFirst = [&box](std::uint32_t type, const auto& slot) { return box.type == type && !slot; };
    const auto table = [&](std::uint32_t width) { return readCountedBox(file, box.payload).table(width); };
    if (isFirst(fourcc("stsd"), descriptions)) {
        descriptions = readCountedBox(file, box.payload, track.handlerType() == fourcc("soun") ? 1 : 0);
    } else if (isFirst(fourcc("stts"), times)) {
        times = table(8);
    } else if (isFirst(fourcc("ctts"), compositionOffsets)) {
        const CountedBox ctts = readCountedBox(file, box.payload, 1);
        compositionOffsets = ctts.table(8);
        compositionOffsetsSigned = ctts.version == 1;
    } else if (isFirst(fourcc("stsc"), chunkRuns)) {
        chunkRuns = table(12);
    } else if (isFirst(fourcc("stsz"), sizes) || isFirst(fourcc("stz2"), sizes)) {
        sizes = readSampleSizes(file, box);
    } else if (isFirst(fourcc("stco"), chunkOffsets) || isFirst(fourcc("co64"), chunkOffsets)) {
        chunkOffsets = table(box.type == fourcc("stco") ? 4 : 8);
    } else if (isFirst(fourcc("stss"), syncSamples)) {
        syncSamples = table(4);
    } else if (isFirst(fourcc("sdtp"), dependencies)) {
        dependencies = tableIn(contentOf(file, box), 1, UINT32_MAX);
    } else if (box.type == fourcc("sbgp")) {
        groups.push_back(readSampleToGroup(file, box.payload));
    } else if (box.type == fourcc("sgpd")) {
        groupDescriptions.emplace_back(file, box.payload);
    }
}

std::uint32_t TrackTables::firstDescriptionIndex(const File& file) const {
    require(chunkRuns && chunkRuns->count != 0);
    Head<12> in(file, {chunkRuns->offset, chunkRuns->width});
    in.skip(8);
    return in.u32();
}

std::uint32_t TrackTables::schemeType(const File& file, std::uint32_t entry) {
    if (!schemeTypes_) {
        const SampleDescriptions read(file, present(descriptions, malformed), track.handlerType());
        List<std::uint32_t> types(file.memory());
        for (const SampleEntry& described : read.entries) {
            types.push_back(described.schemeType());
        }
        schemeTypes_ = std::move(types);
    }
    require(entry >= 1 && entry <= schemeTypes_->size());
    return nth(*schemeTypes_, entry);
}

} // namespace vexa::box
