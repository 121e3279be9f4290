/*
 * Loads a whole item into memory and sorts its child boxes into four optional parts, where the
 * first usable box of a type wins and an absent one leaves its part empty. The block stays with
 * the object, so anything parsed that refers to its bytes remains valid as long as the object
 * does.
 */
#include "mp4/box/descriptions/metadata_stream.h"

namespace vexa::box {
namespace {

std::uint32_t readCount(Cursor& in) {
    in.fullBox();
    return in.u32();
}

qz9_play_mtsm_entry_info readHeader(Cursor in) {
    // Only 16 of these bytes are read: the version and flags and three words.
    require(in.remaining() >= 24);
    in.fullBox();
    return {in.u32(), in.u32(), in.u32()};
}

List<qz9_word_triple> readTable(Memory& memory, Cursor in) {
    List<qz9_word_triple> table(memory);
    // An entry is 20 bytes, a triple of 12 and 8 that are skipped. The walk also stops when the
    // bytes run out, so a count of 5 over 50 bytes gives 2 entries. The count is not used to
    // reserve memory.
    for (const std::uint32_t count = readCount(in); table.size() < count && in.remaining() >= 20; in.skip(8)) {
        table.push_back(in.array<qz9_word_triple>());
    }
    return table;
}

/// An item has no handler box, so each entry's code stands in for one.
std::uint32_t handlerTypeFor(std::uint32_t format) {
    if (format == fourcc("LBIN") || format == fourcc("encm")) {
        return fourcc("meta");
    }
    return format == fourcc("PNG ") || format == fourcc("encv") || format == fourcc("mp4v") ? fourcc("vide") : 0;
}

List<SampleEntry> readSampleEntries(Memory& memory, Cursor in) {
    List<SampleEntry> entries(memory);
    const std::uint32_t count = readCount(in);
    // The count is only an upper bound; fewer boxes than it declares are accepted.
    for (const LoadedBox& box : children(in, count)) {
        entries.emplace_back(memory, box, handlerTypeFor(box.type));
    }
    return entries;
}

} // namespace

MetadataStream::MetadataStream(const File& file, Span payload) : block_(file.load(payload)) {
    Cursor rest = block_.cursor();
    // Called directly, nextBox leaves what it could not use in `rest` for the check below: a tail
    // of 6 or 7 bytes fails, and up to 5 are ignored.
    while (const auto child = nextBox(rest)) {
        readChild(file.memory(), *child);
    }
    // Unlike in other containers, a tail that could hold the header of a private entry counts as a broken box.
    require(rest.remaining() < 6);
}

void MetadataStream::readChild(Memory& memory, const LoadedBox& child) {
    if (child.type == fourcc("MTHD") && !header) {
        header = readHeader(child.payload);
    } else if (child.type == fourcc("MDST") && !table) {
        table = readTable(memory, child.payload);
    } else if (child.type == fourcc("stsd") && !sampleEntries) {
        sampleEntries = readSampleEntries(memory, child.payload);
    } else if (child.type == fourcc("dinf") && !dataReferences) {
        // Without a "dref" the part stays empty, so a later "dinf" can still fill it.
        if (auto dref = children(child.payload).first(fourcc("dref"))) {
            const std::uint32_t count = readCount(dref->payload);
            dataReferences = parseDataReferences(memory, dref->payload, count);
        }
    }
}

} // namespace vexa::box
