#pragma once

#include "mp4/box/descriptions/video_configuration.h"
#include "mp4/box/fragments/fragment_header.h"
#include "mp4/box/fragments/subsample_table.h"
#include "mp4/box/tables/budget.h"
#include "mp4/box/tables/side_tables.h"

namespace vexa::box {

/// The children of a "traf" box other than its header and its runs. Their entries are read when a sample needs them.
class FragmentSideBoxes {
public:
    /// Reads the children and charges them to `allowance`.
    FragmentSideBoxes(const File& file, const FragmentHeader& header, TrackTables& tables, Allowance allowance);

    /// What the children left of the allowance.
    std::uint64_t allowanceLeft() const { return allowance_.left(); }

    /// The side information of a sample.
    qz9_play_aux_info describe(const SampleInChunk& where, bool withFollowing);

    std::optional<std::uint64_t> decodeTime;
    std::optional<AvcConfiguration> avc;
    List<GroupTable> groups;
    List<GroupDescriptions> groupDescriptions;
    std::optional<SubsampleTable> subsamples;

private:
    void readChild(const File& file, const Box& box);

    Allowance allowance_;
    std::uint64_t moofPayloadOffset_;
    std::optional<Block> avcBytes_;
    std::optional<std::uint32_t> sencFlags_;
    std::optional<Window> trickPlay_;
    std::optional<AuxiliaryTable> auxiliary_;
};

} // namespace vexa::box
