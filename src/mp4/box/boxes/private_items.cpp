#include "mp4/box/boxes/private_items.h"

namespace vexa::box {

PrivateItems readPrivateItems(const File& file, Span range, std::uint64_t limit) {
    PrivateItems items(file.memory());
    for (const Box& box : children(file, range, limit)) {
        PrivateItem item{box, 0, {}};
        if (box.type == fourcc("MTDF") || box.type == fourcc("MTDT")) {
            Head<2> in(file, box.payload);
            item.entryCount = in.u16();
            item.entries = in.tail();
        }
        items.push_back(item);
    }
    return items;
}

std::optional<PrivateItems> readUserMetadata(const File& file, Span range) {
    for (const Box& box : children(file, range)) {
        if (box.type != fourcc("uuid")) {
            continue;
        }
        if (const UuidBox uuid = readUuidBox(file, box); privateCode(uuid.userType) == fourcc("USMT")) {
            return readPrivateItems(file, uuid.payload);
        }
    }
    return std::nullopt;
}

const PrivateItem* findItem(const std::optional<PrivateItems>& items, std::uint32_t type, std::uint32_t n) {
    if (items) {
        for (const PrivateItem& item : *items) {
            if (item.type == type && --n == 0) {
                return &item;
            }
        }
    }
    return nullptr;
}

MetadataEntries readMetadataEntries(const File& file, const PrivateItem& item, std::uint32_t loadLimit) {
    MetadataEntries entries(file.memory());
    for (const Box& box : shortChildren(file, item.entries, item.entryCount)) {
        Head<4> in(file, box.payload);
        Bits bits(in);
        const qz9_play_mtdt_entry_info info{box.type, bits.take(1), bits.take<std::uint16_t>(15), in.u16(),
                                            static_cast<std::uint32_t>(in.tail().size)};
        entries.push_back({info, in.tail(), std::nullopt});
        if (info.valueLength <= loadLimit) {
            entries.back().loaded = file.load(in.tail());
        }
    }
    return entries;
}

qz9_play_mtdt_tag10_info readPresentationValue(const File& file, const MetadataEntry& entry) {
    return entry.withValue(file, [](Cursor in) {
        qz9_play_mtdt_tag10_info info{in.u32(), in.u8(), 0};
        in.skip(1);
        info.at6 = in.u16();
        return info;
    });
}

} // namespace vexa::box
