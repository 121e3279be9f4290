#pragma once

#include "vexa/util/check.h"

#include <cstdint>
#include <map>
#include <utility>

namespace vexa {

/// The sequence and picture parameter sets that an AVC or HEVC stream has sent, the newest of each identifier.
template <typename SequenceParameters, typename PictureParameters>
class ParameterSets {
public:
    /// The two sets that a slice is read with; valid until either is replaced.
    struct Active {
        const SequenceParameters& sps;
        const PictureParameters& pps;
    };

    void store(SequenceParameters sps) { sequenceParameterSets_[sps.seq_parameter_set_id] = std::move(sps); }
    void store(const PictureParameters& pps) { pictureParameterSets_[pps.pic_parameter_set_id] = pps; }

    /// Looks up the sets of a slice. Throws `util::assertion_failure` if one was never sent.
    Active activate(std::uint64_t pictureParameterSetId) const {
        const auto pps = pictureParameterSets_.find(pictureParameterSetId);
        util::check(pps != pictureParameterSets_.end(), "found picture parameter set for slice");
        const auto sps = sequenceParameterSets_.find(pps->second.seq_parameter_set_id);
        util::check(sps != sequenceParameterSets_.end(), "found sequence parameter set for slice");
        return {sps->second, pps->second};
    }

private:
    std::map<std::uint64_t, SequenceParameters> sequenceParameterSets_;
    std::map<std::uint64_t, PictureParameters> pictureParameterSets_;
};

} // namespace vexa
