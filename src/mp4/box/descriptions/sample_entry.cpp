/*
 * Turns the entries of an "stsd" box into `SampleEntry` objects: the handler type picks a family,
 * the family picks the fixed fields to read, and the child boxes then supply protections and a
 * codec configuration. `info.kind` starts as the family and may be refined once the children are
 * read. The parsed parts are views, so `SampleDescriptions` loads the block first and keeps it
 * beside its entries.
 */
#include "mp4/box/descriptions/sample_entry.h"

namespace vexa::box {
namespace {

using enum qz9_sample_entry_kind;

EntryKind familyOf(std::uint32_t handlerType) {
    constexpr std::pair<std::uint32_t, EntryKind> families[] = {
        {fourcc("vide"), visual},   {fourcc("soun"), audio},    {fourcc("meta"), meta},
        {fourcc("subt"), subtitle}, {fourcc("tmcd"), timecode}, {fourcc("odsm"), odsm},
        {fourcc("BKDT"), bkdt},     {fourcc("PKDT"), pkdt},     {fourcc("GRAP"), grap},
    };
    for (const auto& [handler, family] : families) {
        if (handler == handlerType) {
            return family;
        }
    }
    return other;
}

template <class... Kinds>
bool isOneOf(EntryKind kind, Kinds... kinds) {
    return ((kind == kinds) || ...);
}

} // namespace

SampleEntry::SampleEntry(Memory& memory, LoadedBox box, std::uint32_t handlerType)
    : info{familyOf(handlerType), box.type, 0}, protections(memory) {
    // Kept apart because `readCodec` changes `info.kind`: a "sinf" that follows an "avcC" must
    // still be judged as the child of a visual entry.
    const EntryKind family = info.kind;
    // A handler outside the table leaves the data reference index at 0 and the child area empty.
    if (family == other) {
        return;
    }
    readFields(box.payload);
    // The cursor now stands past the fixed fields, so this is the rest of the payload, also for
    // the families whose children are not read.
    childArea = box.payload.span();
    if (!isOneOf(family, timecode, bkdt, pkdt)) {
        for (const LoadedBox& child : children(box.payload)) {
            readChild(memory, child, family);
        }
    }
    if (family == grap && details<GraphicsDetails>().extension) {
        info.kind = extendedGrap;
    }
}

void SampleEntry::readFields(Cursor& in) {
    in.skip(6);
    info.dataReferenceIndex = in.u16();
    switch (info.kind) {
    case visual:
        details_ = VisualDetails(in);
        break;
    case audio:
        details_ = AudioDetails(in);
        break;
    case subtitle:
        details_ = SubtitleDetails(in);
        break;
    case timecode:
        details_ = TimecodeDetails(in);
        break;
    case grap:
        details_ = GraphicsDetails(in);
        break;
    default:
        in.skip(isOneOf(info.kind, bkdt, pkdt) ? 4 : 0);
    }
}

// The first codec configuration wins, since holding one stops further calls of `readCodec`. The
// details are offered each child, even one already taken as a protection or a codec.
void SampleEntry::readChild(Memory& memory, const LoadedBox& child, EntryKind family) {
    if (child.type == fourcc("sinf") && isOneOf(family, visual, audio, meta, subtitle)) {
        protections.emplace_back(child);
    } else if (std::holds_alternative<std::monostate>(codec_)) {
        readCodec(memory, child);
    }
    std::visit([&child](auto& own) { own.readChild(child); }, details_);
}

void SampleEntry::readCodec(Memory& memory, const LoadedBox& child) {
    if (child.type == fourcc("avcC") && info.kind == visual) {
        codec_ = AvcConfiguration(memory, child.payload);
        info.kind = EntryKind::avc;
    } else if (child.type == fourcc("hvcC") && info.kind == visual) {
        codec_ = HevcConfiguration(memory, child.payload);
        info.kind = EntryKind::hevc;
    } else if (child.type == fourcc("esds") && isOneOf(info.kind, visual, audio, odsm)) {
        codec_ = ElementaryStream(child.payload);
    }
}

std::uint32_t SampleEntry::schemeType() const {
    // Only the first protection counts: when it has no scheme, the format is returned even if a
    // later one has a scheme.
    return !protections.empty() && protections.front().scheme ? protections.front().scheme->schemeType : info.format;
}

SampleDescriptions::SampleDescriptions(const File& file, const CountedBox& stsd, std::uint32_t handlerType)
    : block(file.load(stsd.entries)), entries(file.memory()) {
    for (const LoadedBox& box : children(block.cursor(), stsd.declaredCount)) {
        entries.emplace_back(file.memory(), box, handlerType);
    }
}

} // namespace vexa::box
