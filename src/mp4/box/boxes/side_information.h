#pragma once

#include "mp4/box/boxes/table.h"
#include "mp4/box/interface/sample_groups.h"

namespace vexa::box {

/// An "sbgp" box (ISO/IEC 14496-12, 8.9.2), whose entries stay in the file.
struct SampleToGroup {
    qz9_play_sbgp_info info;
    Table entries;
};

SampleToGroup readSampleToGroup(const File& file, Span payload);

/// An "sgpd" box (8.9.3). Only the entries of the types "seig" and "tele" are read.
class GroupDescriptions {
public:
    GroupDescriptions(const File& file, Span payload);

    const qz9_play_sgpd_info& info() const { return info_; }
    qz9_play_sgpd_entry_info entry(std::uint32_t n) const;

private:
    void readEntries(const File& file);

    qz9_play_sgpd_info info_{};
    std::optional<Block> block_;
    List<ByteView> entries_;
};

/// The sizes of samples or of their auxiliary information: one size for all, or fields of 4 to 32 bits.
struct SizeBox {
    std::uint32_t count = 0;
    std::uint32_t commonSize = 0;
    bool nibbles = false; ///< Each byte of `fields` holds two sizes.
    Table fields;
};

/// The sizes that `fields` holds with `bits` bits each, unless there is a common size.
SizeBox sizesIn(Span fields, std::uint32_t bits, std::uint32_t commonSize, std::uint32_t declaredCount);

/// What "saio" and "saiz" start with.
struct AuxiliaryType {
    std::uint32_t flags;
    std::uint32_t type;
    std::uint32_t parameter;
};

/// The "saio" and "saiz" boxes (8.7.8, 8.7.9) of a sample table or a track fragment. The first one of either is kept,
/// and then the first one of the other that describes the same information.
class AuxiliaryBoxes {
public:
    /// Reads a box that `wants` accepts and tells whether it was kept. `schemeType` gives the type of one that has
    /// none.
    template <class SchemeType>
    bool read(const File& file, const Box& box, SchemeType schemeType) {
        Head<17> in(file, box.payload);
        const bool isOffsets = box.type == fourcc("saio");
        const FullBox head = in.fullBox(isOffsets ? 1 : 0);
        const AuxiliaryType kind = (head.flags & hasType) != 0 ? AuxiliaryType{head.flags, in.u32(), in.u32()}
                                                               : AuxiliaryType{head.flags | hasType, schemeType(), 0};
        return isOffsets ? keepOffsets(in, head.version, kind) : keepSizes(in, kind);
    }

    bool wants(const Box& box) const {
        return (box.type == fourcc("saio") && !offsets) || (box.type == fourcc("saiz") && !sizes);
    }

    bool isPaired() const { return offsets && sizes; }

    AuxiliaryType type{}; ///< With the flags of "saiz".
    std::optional<Table> offsets;
    std::optional<SizeBox> sizes;

private:
    static constexpr std::uint32_t hasType = 1;

    bool keepOffsets(Head<17>& in, std::uint8_t version, const AuxiliaryType& kind);
    bool keepSizes(Head<17>& in, const AuxiliaryType& kind);
    bool matches(const AuxiliaryType& kind) const { return kind.type == type.type && kind.parameter == type.parameter; }
};

} // namespace vexa::box
