/*
 * Walks the NAL units of an access unit up to the first slice header and describes the picture
 * from it. Parameter sets met on the way are stored at once, since the slice header is parsed
 * against them, and they remain for access units that bring none of their own. Unit types without
 * a branch here are passed over.
 */
#include "codec/avc/avc_parser.h"

#include <utility>

namespace vexa {

AccessUnitInfo AVCParser::parse(const std::uint8_t* begin, const std::uint8_t* end) {
    NALReader reader(begin, end);
    AccessUnitInfo info;
    parseAccessUnit(reader, info);
    return info;
}

void AVCParser::parseAccessUnit(NALReader& reader, AccessUnitInfo& info) {
    using enum avc::NALUnitType;
    for (bool delimited = false;;) {
        util::check(findNALUnit(reader), "valid AVC access unit");
        const avc::NALUnitHeader nal = avc::parseNALUnitHeader(reader);
        if (nal.nal_unit_type == nonIDRSlice || nal.nal_unit_type == idrSlice) {
            parseSlice(reader, nal, info);
            return;
        }
        if (nal.nal_unit_type == sequenceParameterSet) {
            info.sequenceHeader = true;
            parameterSets_.store(avc::parseSequenceParameterSet(reader));
        } else if (nal.nal_unit_type == pictureParameterSet) {
            parameterSets_.store(avc::parsePictureParameterSet(reader));
        } else if (nal.nal_unit_type == accessUnitDelimiter) {
            // The first delimiter finds the flag false, sets it and is read; a second one finds it
            // true.
            if (std::exchange(delimited, true))
                return; // The next access unit begins here.
            parseAccessUnitDelimiter(reader, info, "successful AVC bitstream read");
        }
    }
}

void AVCParser::parseSlice(NALReader& reader, avc::NALUnitHeader nal, AccessUnitInfo& info) {
    const avc::SliceHeader slice = avc::parseSliceHeader(reader, nal, parameterSets_);
    info.idr = nal.isIDR();
    info.reference = nal.isReference();
    // A slice type that maps to none leaves the field at its default.
    if (const std::uint8_t type = avc::pictureCodingType(slice.slice_type); type != PictureCodingType::none)
        info.pictureCodingType = type;
    // The counter carries state from picture to picture, so it has to be advanced once for each
    // access unit, in stream order.
    info.pictureOrderCount = pictureOrder_.next(slice);
    info.fieldPicture = slice.field_pic_flag;
    info.pictureParameterSetId = slice.pic_parameter_set_id;
    info.restartsOrder = nal.isIDR() || slice.resetsReferences;
}

} // namespace vexa
