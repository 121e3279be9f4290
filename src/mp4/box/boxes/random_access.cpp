#include "mp4/box/boxes/random_access.h"

namespace vexa::box {
namespace {

AccessTable readAccessTable(const File& file, Span payload) {
    Head<16> in(file, payload);
    AccessTable table{};
    table.version = in.fullBox(1).version;
    table.trackId = in.u32();
    Bits sizes(in);
    table.trafNumberSize = sizes.skip(26).take<std::uint32_t>(2) + 1;
    table.runNumberSize = sizes.take<std::uint32_t>(2) + 1;
    table.sampleNumberSize = sizes.take<std::uint32_t>(2) + 1;
    const std::uint32_t count = in.u32();
    const std::uint32_t numbersSize = table.trafNumberSize + table.runNumberSize + table.sampleNumberSize;
    table.entries = tableIn(in.tail(), (table.version == 0 ? 8 : 16) + numbersSize, count);
    return table;
}

/// The box of a type that starts `distance` bytes before the end of the file.
std::optional<Box> boxBeforeEnd(const File& file, std::uint64_t fileSize, std::uint64_t distance, std::uint32_t type) {
    if (distance > fileSize) {
        return std::nullopt;
    }
    Span range{fileSize - distance, distance};
    const auto box = unless(malformed, [&] { return nextBox(file, range); });
    return box && box->type == type ? box : std::nullopt;
}

} // namespace

AccessPoint AccessTable::decode(Cursor entry) const {
    AccessPoint point{entry.versioned(version), entry.versioned(version), 0, 0};
    entry.skip(trafNumberSize);
    point.run = static_cast<std::uint32_t>(entry.number(runNumberSize));
    point.sample = static_cast<std::uint32_t>(entry.number(sampleNumberSize));
    return point;
}

AccessTables readAccessTables(const File& file, const Box& mfra) {
    AccessTables tables(file.memory());
    for (const Box& box : children(file, mfra.payload)) {
        if (box.type == fourcc("tfra")) {
            tables.push_back(readAccessTable(file, box.payload));
        }
    }
    return tables;
}

std::optional<Box> findAccessBoxFromEnd(const File& file, std::uint64_t fileSize) {
    // The box has 16 bytes, or 24 when it is written with a 64-bit size.
    for (const std::uint64_t distance : {16U, 24U}) {
        if (const auto mfro = boxBeforeEnd(file, fileSize, distance, fourcc("mfro"))) {
            return unless(malformed, [&] {
                return boxBeforeEnd(file, fileSize, readCountedBox(file, mfro->payload).declaredCount, fourcc("mfra"));
            });
        }
    }
    return std::nullopt;
}

} // namespace vexa::box
