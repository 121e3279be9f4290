/*
 * Walks through the NAL units of an access unit and condenses them into an AccessUnitInfo.
 * Parameter sets are stored as they arrive, and slice segment headers are parsed against the
 * stored ones, so the units have to be handled in stream order. An independent slice segment
 * overwrites the order count, while the IDR and restart marks, once set, stay set for the access
 * unit. The parameter sets, the layers seen and the last anchor's order count outlive a call, so
 * results depend on the calls before.
 */
#include "codec/hevc/hevc_parser.h"

#include "codec/bitstream/picture_order.h"

#include <array>
#include <utility>

namespace vexa {
namespace {

using hevc::NALUnitType;

/// Whether later pictures count their order from this one: whether it becomes prevTid0Pic (8.3.1).
bool anchorsPictureOrder(const hevc::NALUnitHeader& nal) {
    const NALUnitType type = nal.nal_unit_type;
    const bool leading = type >= NALUnitType::firstLeading && type <= NALUnitType::lastLeading;
    // Below the IRAP range an even type number marks a picture that others of its temporal
    // sub-layer do not refer to: type 0 cannot be an anchor, type 1 can.
    const bool subLayerNonReference = type < NALUnitType::firstIRAP && static_cast<unsigned>(type) % 2 == 0;
    // The field is the temporal id plus one, so 1 stands for the lowest temporal sub-layer.
    return nal.nuh_temporal_id_plus1 == 1 && !leading && !subLayerNonReference;
}

} // namespace

AccessUnitInfo HEVCParser::parse(const std::uint8_t* begin, const std::uint8_t* end) {
    NALReader reader(begin, end);
    AccessUnitInfo info;
    parseAccessUnit(reader, info);
    return info;
}

void HEVCParser::parseAccessUnit(NALReader& reader, AccessUnitInfo& info) {
    bool delimited = false;
    bool hasSlice = false;
    while (findNALUnit(reader)) {
        const hevc::NALUnitHeader nal = hevc::parseNALUnitHeader(reader);
        if (hevc::isSliceSegment(nal.nal_unit_type)) {
            parseSliceSegment(reader, nal, info);
            hasSlice = true;
        } else if (nal.nal_unit_type != NALUnitType::accessUnitDelimiter) {
            // std::exchange hands back the old value while it sets the flag. The first delimiter
            // therefore sees false and goes on to be parsed, and a second one sees true and ends
            // the walk.
            parseParameterSet(reader, nal.nal_unit_type, info);
        } else if (std::exchange(delimited, true)) {
            return; // The next access unit begins here.
        } else {
            parseAccessUnitDelimiter(reader, info, "successful HEVC bitstream read");
        }
    }
    util::check(hasSlice, "valid HEVC access unit");
}

// Leaves a unit of any other type unread.
void HEVCParser::parseParameterSet(NALReader& reader, NALUnitType type, AccessUnitInfo& info) {
    if (type == NALUnitType::videoParameterSet) {
        hevc::parseVideoParameterSet(reader);
    } else if (type == NALUnitType::sequenceParameterSet) {
        info.sequenceHeader = true;
        // The set is parsed completely before store() is called, so one that throws while being
        // parsed does not replace a set stored earlier.
        parameterSets_.store(hevc::parseSequenceParameterSet(reader));
    } else if (type == NALUnitType::pictureParameterSet) {
        parameterSets_.store(hevc::parsePictureParameterSet(reader));
    }
}

void HEVCParser::parseSliceSegment(NALReader& reader, const hevc::NALUnitHeader& nal, AccessUnitInfo& info) {
    // Indexed by slice_type, which H.265 numbers B = 0, P = 1 and I = 2. The comparison with
    // SliceType::i below keeps the index inside the array.
    constexpr std::array codingTypes{PictureCodingType::bidirectional, PictureCodingType::predictive,
                                     PictureCodingType::intra};
    const hevc::SliceSegmentHeader slice = hevc::parseSliceSegmentHeader(reader, nal.nal_unit_type, parameterSets_);
    info.idr = info.idr || hevc::isIDR(nal.nal_unit_type);
    info.pictureParameterSetId = slice.slice_pic_parameter_set_id;
    // A dependent slice segment shares the slice header values of the independent one before it,
    // so the type and order count already in info stay as they are.
    if (!slice.dependent_slice_segment_flag) {
        if (slice.slice_type <= hevc::SliceType::i)
            info.pictureCodingType = codingTypes[static_cast<std::size_t>(slice.slice_type)];
        const bool restarts = restartsSequence(nal);
        // The mark has to accumulate: the second slice of a CRA picture that restarts the order
        // finds its layer already seen and gives false.
        info.restartsOrder = info.restartsOrder || restarts;
        info.pictureOrderCount = nextPictureOrderCount(nal, slice, restarts);
    }
    // Done last, because restartsSequence() must still find the layer unseen for the first slice
    // of its first picture.
    seenLayers_.set(nal.nuh_layer_id);
}

// Whether the picture has NoRaslOutputFlag 1 (ITU-T H.265, 8.1.3), so that it begins a coded video sequence: a CRA
// picture does so only as the first picture of its layer.
bool HEVCParser::restartsSequence(const hevc::NALUnitHeader& nal) const {
    const bool continuesSequence = nal.nal_unit_type == NALUnitType::cleanRandomAccess && seenLayers_[nal.nuh_layer_id];
    return hevc::isIRAP(nal.nal_unit_type) && !continuesSequence;
}

// ITU-T H.265, 8.3.1.
std::int32_t HEVCParser::nextPictureOrderCount(const hevc::NALUnitHeader& nal, const hevc::SliceSegmentHeader& slice,
                                               bool restarts) {
    const std::uint32_t lsb = slice.slice_pic_order_cnt_lsb;
    // With 4 lsb bits, an lsb of 2 after an anchor with lsb 14 and msb 16 counts as a wrap, so the
    // msb becomes 32 and the count 34.
    const std::uint32_t msb =
        restarts ? 0 : picOrderCntMsb(lsb, prevTid0PicOrderCntLsb_, prevTid0PicOrderCntMsb_, slice.picOrderCntLsbBits);
    // The anchor may be replaced only after the msb has been derived from the previous one.
    if (anchorsPictureOrder(nal)) {
        prevTid0PicOrderCntLsb_ = lsb;
        prevTid0PicOrderCntMsb_ = msb;
    }
    // The sum is unsigned and wraps, and the cast turns it into the signed count: an msb of
    // 0xFFFFFFF0 and an lsb of 8 give -8.
    return static_cast<std::int32_t>(msb + lsb);
}

} // namespace vexa
