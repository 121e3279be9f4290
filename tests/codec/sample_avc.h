#pragma once

#include "codec/syntax_writer.h"

namespace vexa::test {

/// An H.264 sequence parameter set, by default Baseline with 4 bits of frame_num and of pic_order_cnt_lsb.
struct AVCSequence {
    std::string profile = "u8:66 u8:0 u8:30 ue:0";
    std::string frameNum = "ue:0";
    std::string order = "ue:0 ue:0";
    std::string geometry = "ue:3 ue:2 1 1 0";

    Bytes unit() const {
        return nalUnit("u8:103 " + profile + ' ' + frameNum + ' ' + order + " ue:2 0 " + geometry + " 0");
    }
};

/// An H.264 picture parameter set, by default one that adds nothing to the slice header.
struct AVCPicture {
    std::string identity = "ue:0 ue:0";
    std::string cabacAndBottomOrder = "0 0";
    std::string sliceGroups = "ue:0";
    std::string references = "ue:0 ue:0 0 00";
    std::string controls = "0 0 0";

    Bytes unit() const {
        return nalUnit("u8:104 " + identity + ' ' + cabacAndBottomOrder + ' ' + sliceGroups + ' ' + references +
                       " se:-3 se:2 se:1 " + controls);
    }
};

/// A slice for the default picture parameter set. `kind` is 'D' (IDR), 'I', 'P', 'B', 'b' (no reference) or 'M' (a P
/// slice that resets the references); `position` holds the elements from frame_num to those of the order count.
inline Bytes avcSlice(char kind, const std::string& position) {
    switch (kind) {
    case 'D':
        return nalUnit("0 11 u5:5 ue:0 ue:7 ue:0 " + position + " 0 0 se:0");
    case 'I':
        return nalUnit("0 11 u5:1 ue:0 ue:2 ue:0 " + position + " 0 se:0");
    case 'P':
        return nalUnit("0 10 u5:1 ue:0 ue:5 ue:0 " + position + " 0 0 0 se:0");
    case 'M':
        return nalUnit("0 10 u5:1 ue:0 ue:0 ue:0 " + position + " 0 0 1 ue:5 ue:0 se:0");
    case 'B':
        return nalUnit("0 01 u5:1 ue:0 ue:1 ue:0 " + position + " 1 0 0 0 0 se:0");
    default:
        return nalUnit("0 00 u5:1 ue:0 ue:6 ue:0 " + position + " 1 0 0 0 se:0");
    }
}

} // namespace vexa::test
