#include "mp4/box/boxes/side_information.h"

namespace vexa::box {
namespace {

constexpr std::uint32_t encryptionGroup = fourcc("seig");
constexpr std::uint32_t temporalLevelGroup = fourcc("tele");

} // namespace

SampleToGroup readSampleToGroup(const File& file, Span payload) {
    Head<16> in(file, payload);
    const std::uint8_t version = in.fullBox(1).version;
    const qz9_play_sbgp_info info{version, in.u32(), version == 1 ? in.u32() : 0, 0};
    const std::uint32_t count = in.u32();
    return {info, tableIn(in.tail(), 8, count)};
}

GroupDescriptions::GroupDescriptions(const File& file, Span payload) : entries_(file.memory()) {
    Head<16> in(file, payload);
    const std::uint8_t version = in.fullBox(1).version;
    info_ = {version, in.u32(), version == 1 ? in.u32() : 0, in.u32(), in.tail()};
    if (info_.groupingType == encryptionGroup || info_.groupingType == temporalLevelGroup) {
        readEntries(file);
    }
}

void GroupDescriptions::readEntries(const File& file) {
    const std::uint32_t usualLength = info_.groupingType == encryptionGroup ? 20 : 1;
    const std::uint32_t commonLength = info_.version == 0 ? usualLength : info_.defaultLength;
    block_ = file.load(info_.entries);
    Cursor in = block_->cursor();
    while (entries_.size() < info_.entryCount && (commonLength != 0 || in.remaining() >= 4)) {
        const std::uint32_t length = commonLength != 0 ? commonLength : in.u32();
        if (length > in.remaining()) {
            break;
        }
        entries_.push_back(in.bytes(length));
    }
    info_.entryCount = countOf(entries_);
}

qz9_play_sgpd_entry_info GroupDescriptions::entry(std::uint32_t n) const {
    require(n <= info_.entryCount, notFound);
    require(block_.has_value(), wrongKind);
    Cursor in(nth(entries_, n), 0);
    require(in.remaining() != 0, invalidArgument);
    if (info_.groupingType == encryptionGroup) {
        return {encryptionGroup, in.u24(), in.u8(), in.array<qz9_uuid>(), 0};
    }
    return {temporalLevelGroup, 0, 0, {}, Bits(in).take(1)};
}

SizeBox sizesIn(Span fields, std::uint32_t bits, std::uint32_t commonSize, std::uint32_t declaredCount) {
    if (commonSize != 0) {
        return {declaredCount, commonSize, false, {}};
    }
    if (bits == 4) {
        const std::uint32_t count = clampCount(declaredCount, std::min<std::uint64_t>(fields.size, UINT32_MAX) * 2, 1);
        return {count, 0, true, {fields.offset, 1, count / 2 + count % 2}};
    }
    const Table table = tableIn(fields, bits / 8, declaredCount);
    return {table.count, 0, false, table};
}

bool AuxiliaryBoxes::keepOffsets(Head<17>& in, std::uint8_t version, const AuxiliaryType& kind) {
    const std::uint32_t count = in.u32();
    if (sizes && !matches(kind)) {
        return false;
    }
    offsets = tableIn(in.tail(), version == 0 ? 4 : 8, count);
    type = {type.flags, kind.type, kind.parameter};
    return true;
}

bool AuxiliaryBoxes::keepSizes(Head<17>& in, const AuxiliaryType& kind) {
    const std::uint8_t commonSize = in.u8();
    const std::uint32_t count = in.u32();
    if (offsets && !matches(kind)) {
        return false;
    }
    sizes = sizesIn(in.tail(), 8, commonSize, count);
    type = kind;
    return true;
}

} // namespace vexa::box
