#pragma once

#include "codec/syntax_writer.h"

namespace vexa::test {

inline Bytes hevcUnit(int type, const std::string& syntax, int temporalId = 0) {
    return nalUnit('0' + field(6, type) + "u6:0" + field(3, temporalId + 1) + syntax);
}

/// The 88 bits of a Main profile in profile_tier_level().
inline const std::string hevcProfile = " u8:1 u32:1610612736 1001 u44:0 ";

/// An H.265 sequence parameter set, by default of 4 by 3 coding tree blocks, with 8 bits of slice_pic_order_cnt_lsb.
struct HEVCSequence {
    std::string layers = "u3:0 1" + hevcProfile + "u8:93";
    std::string format = "ue:1 ue:64 ue:40 0 ue:0 ue:0";
    std::string order = "ue:4 1 ue:4 ue:2 ue:0";
    std::string blockSizes = "ue:0 ue:1";
    std::string tools = "0 1 0 0";
    std::string shortTerm = "ue:0";
    std::string longTerm = "0";
    std::string temporalMvp = "0";
    std::string vui = "0";
    std::string extensions = "0";

    Bytes unit() const {
        return hevcUnit(33, "u4:0 " + layers + " ue:0 " + format + ' ' + order + ' ' + blockSizes +
                                " ue:0 ue:2 ue:1 ue:1 " + tools + ' ' + shortTerm + ' ' + longTerm + ' ' + temporalMvp +
                                " 1 " + vui + ' ' + extensions);
    }
};

/// An H.265 picture parameter set, by default one that adds nothing to the slice segment header.
struct HEVCPicture {
    std::string identity = "ue:0 ue:0";
    std::string sliceDefaults = "0 0 u3:0 0 0 ue:0 ue:0";
    std::string tools = "se:0 0 0 0 se:0 se:0 0 0 0 0";
    std::string partitioning = "0 0";
    std::string loopFilter = "0 0";
    std::string lists = "0 0 ue:0 0";
    std::string extensions = "0";

    Bytes unit() const {
        return hevcUnit(34, identity + ' ' + sliceDefaults + ' ' + tools + ' ' + partitioning + ' ' + loopFilter + ' ' +
                                lists + ' ' + extensions);
    }
};

/// The only slice segment of an intra-coded picture, for the default parameter sets.
inline Bytes hevcSlice(int type, int lsb = 0, int temporalId = 0) {
    const bool idr = type == 19 || type == 20;
    const std::string order = idr ? " " : field(8, lsb) + "0 ue:0 ue:0 ";
    return hevcUnit(type, (type >= 16 ? "1 0 ue:0 ue:2" : "1 ue:0 ue:2") + order + "se:0", temporalId);
}

/// The only slice segment of a P or B picture of a type below 16, for the default parameter sets.
inline Bytes hevcPredictedSlice(int type, char kind, int lsb) {
    const std::string lists = kind == 'B' ? "0 0" : "0";
    return hevcUnit(type, std::string("1 ue:0 ") + (kind == 'B' ? "ue:0" : "ue:1") + field(8, lsb) + "0 ue:0 ue:0 " +
                              lists + " ue:0 se:0");
}

} // namespace vexa::test
