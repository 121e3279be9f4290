#include "mp4/box/boxes/box_tree.h"

#include "mp4/box/boxes/headers.h"

namespace vexa::box {
namespace {

constexpr qz9_uuid fixedUserType{0x50, 0x8E, 0x0C, 0xF1, 0x21, 0x86, 0x4C, 0xCF,
                                 0xAA, 0xB2, 0x63, 0x44, 0xD2, 0x49, 0x80, 0x06};

} // namespace

BoxTree::BoxTree(File& file, bool stopAtFirstFragment) : movie(file.memory()) {
    const Span whole = file.measure();
    for (const Box& box : children(file, whole)) {
        record(file, box);
        if (firstFragment && stopAtFirstFragment) {
            break;
        }
    }
    if (firstFragment && !accessTables) {
        if (const auto mfra = findAccessBoxFromEnd(file, whole.size)) {
            record(file, *mfra);
        }
    }
}

void BoxTree::record(const File& file, const Box& box) {
    const auto isFirst = [&box](std::uint32_t type, const auto& slot) { return box.type == type && !slot; };
    if (isFirst(fourcc("ftyp"), fileType)) {
        fileType = box.payload;
    } else if (isFirst(fourcc("pdin"), downloadEntries)) {
        downloadEntries = contentOf(file, box);
    } else if (isFirst(fourcc("bloc"), baseLocation)) {
        readBaseLocation(file, box.payload); // A malformed one fails the open.
        baseLocation = box.payload;
    } else if (isFirst(fourcc("meta"), meta)) {
        meta = contentOf(file, box);
    } else if (isFirst(fourcc("moov"), movie.location)) {
        movie = readMovie(file, box);
    } else if (isFirst(fourcc("mfra"), accessTables)) {
        accessTables = readAccessTables(file, box);
    } else if (isFirst(fourcc("mdri"), mdri)) {
        mdri = box;
    } else if (isFirst(fourcc("moof"), firstFragment)) {
        firstFragment = box.box.offset;
    } else if (box.type == fourcc("uuid")) {
        recordUuid(file, readUuidBox(file, box));
    }
}

void BoxTree::recordUuid(const File& file, const UuidBox& box) {
    const auto code = privateCode(box.userType);
    if (code == fourcc("PROF") && !profiles) {
        const CountedBox head = readCountedBox(file, box.payload);
        profiles = readPrivateItems(file, head.entries, head.declaredCount);
    } else if (code == fourcc("LICI") && !lici) {
        lici = readPrivateItems(file, box.payload);
    } else if (code == fourcc("MTSD") && !mtsd) {
        mtsd = box;
    } else if (box.userType == fixedUserType && !fixedUuid) {
        fixedUuid = box;
    }
}

std::uint32_t BoxTree::foundMask() const {
    using namespace qz9_found;
    const auto bit = [](const auto& slot, std::uint32_t value) { return slot ? value : 0; };
    return bit(movie.fragmentDuration, mehd) | bit(movie.isFragmented(), trex) | bit(firstFragment, moof) |
           bit(accessTables, mfra) | bit(fileType, ftyp) | bit(profiles, prof) | bit(movie.location, moov) |
           bit(movie.objectDescriptor, iods) | bit(lici, qz9_found::lici) | bit(mtsd, qz9_found::mtsd) |
           bit(fixedUuid, qz9_found::fixedUuid) | bit(mdri, qz9_found::mdri) |
           bit(!movie.protectionSystems.empty(), pssh) | bit(movie.trailingFree, trailingFree) |
           bit(downloadEntries, pdin) | bit(baseLocation, bloc) | bit(movie.assetInformation, ainf) |
           bit(movie.meta, movieMeta) | bit(meta, fileMeta);
}

const AccessTable* BoxTree::findAccessTable(std::uint32_t trackId) const {
    if (!accessTables) {
        return nullptr;
    }
    const auto found = std::ranges::find(*accessTables, trackId, &AccessTable::trackId);
    return found == accessTables->end() ? nullptr : &*found;
}

List<qz9_box_info> listBoxes(const File& file, Span range) {
    List<qz9_box_info> boxes(file.memory());
    for (const Box& box : children(file, range)) {
        boxes.push_back(
            {box.type, {box.box, box.type == fourcc("uuid") ? readUuidBox(file, box).payload : box.payload}});
    }
    return boxes;
}

} // namespace vexa::box
