#pragma once

#include "codec/bitstream/nal_reader.h"

// Structures inside the parameter sets that say nothing about picture order, but that must be passed over bit for bit
// to reach what follows them.
namespace vexa::hevc {

/// The flags of hrd_parameters() that are common to all sub-layers, and that a later one may inherit.
struct HrdParameters {
    bool nal_hrd_parameters_present_flag = false;
    bool vcl_hrd_parameters_present_flag = false;
    bool sub_pic_hrd_params_present_flag = false;
};

/// Passes over profile_tier_level() with its profile present (7.3.3).
void parseProfileTierLevel(NALReader& reader, unsigned maxNumSubLayersMinus1);

/// Passes over hrd_parameters() (E.2.2). Throws `util::assertion_failure` if the data ends inside a list of buffers.
void parseHrdParameters(NALReader& reader, HrdParameters& hrd, bool commonInfPresentFlag,
                        unsigned maxNumSubLayersMinus1);

/// Passes over the timing information that the VPS and the VUI both have before their hrd_parameters().
void parseTimingInfo(NALReader& reader);

/// Passes over vui_parameters() (E.2.1). Throws as `parseHrdParameters` does.
void parseVuiParameters(NALReader& reader, unsigned maxNumSubLayersMinus1);

/// Passes over the buffering and reordering limits that the VPS and the SPS give for their sub-layers.
void parseSubLayerOrderingInfo(NALReader& reader, unsigned maxNumSubLayersMinus1);

/// Passes over scaling_list_data() (7.3.4).
void parseScalingListData(NALReader& reader);

} // namespace vexa::hevc
