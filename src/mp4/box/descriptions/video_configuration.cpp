/*
 * Parses AVC and HEVC decoder configuration records from a cursor into fixed fields and lists of
 * NAL units. Bit fields and whole bytes are drawn from the same cursor, so the order of the reads
 * is the layout of the record. A list may come out shorter than declared, and the counts of units
 * and arrays in `info` tell what was found.
 */
#include "mp4/box/descriptions/video_configuration.h"

namespace vexa::box {
namespace {

/// A list may end early, but not inside a unit.
NalUnits readUnits(Memory& memory, Cursor& in, std::uint32_t count) {
    NalUnits units(memory);
    // A unit is a 16-bit length and that many bytes. With a count of 2 and the bytes 00 01 67 00,
    // one unit is read and the single byte left over ends the list.
    while (units.size() < count && in.remaining() >= 2) {
        units.push_back({in.bytes(in.u16())});
    }
    return units;
}

bool hasExtension(std::uint8_t profile) {
    return profile == 100 || profile == 110 || profile == 122 || profile == 144;
}

qz9_play_hvcc_info readHevcFields(Cursor& in) {
    Bits bits(in);
    // Braces evaluate their initialisers from left to right, which keeps the reads in step with
    // the record. The bits taken between whole reads fill full bytes, as 2 + 1 + 5 = 8 does here.
    return {.configurationVersion = in.u8(),
            .profileSpace = bits.take(2),
            .tierFlag = bits.take(1),
            .profileIdc = bits.take(5),
            .profileCompatibilityFlags = in.u32(),
            .constraintIndicatorFlags = in.number(6),
            .levelIdc = in.u8(),
            .minSpatialSegmentationIdc = bits.skip(4).take<std::uint16_t>(12),
            .parallelismType = bits.skip(6).take(2),
            .chromaFormat = bits.skip(6).take(2),
            .bitDepthLumaMinus8 = bits.skip(5).take(3),
            .bitDepthChromaMinus8 = bits.skip(5).take(3),
            .averageFrameRate = in.u16(),
            .constantFrameRate = bits.take(2),
            .temporalLayerCount = bits.take(3),
            .temporalIdNested = bits.take(1),
            .lengthSizeMinusOne = bits.take(2),
            .arrayCount = in.u8()};
}

} // namespace

AvcConfiguration::AvcConfiguration(Memory& memory, Cursor in) : sequenceSets(memory), pictureSets(memory) {
    Bits bits(in);
    info.configurationVersion = in.u8();
    info.profileIndication = in.u8();
    info.profileCompatibility = in.u8();
    info.levelIndication = in.u8();
    info.lengthSizeMinusOne = bits.skip(6).take(2);
    // The low five bits are the count, so 0xE1 announces one unit.
    sequenceSets = readUnits(memory, in, bits.skip(3).take(5));
    info.spsCount = countOf(sequenceSets);
    pictureSets = readUnits(memory, in, in.u8());
    info.ppsCount = countOf(pictureSets);
    // Three bytes of bit fields and a count byte make 4; a record that ends sooner is taken to
    // have no extension.
    if (hasExtension(info.profileIndication) && in.remaining() >= 4) {
        info.hasExtension = 1;
        info.chromaFormat = bits.skip(6).take(2);
        info.bitDepthLumaMinus8 = bits.skip(5).take(3);
        info.bitDepthChromaMinus8 = bits.skip(5).take(3);
        extensionSets = readUnits(memory, in, in.u8());
        info.spsExtensionCount = countOf(*extensionSets);
    }
}

HevcConfiguration::HevcConfiguration(Memory& memory, Cursor in) : info(readHevcFields(in)), arrays(memory) {
    // An array starts with one byte of bit fields and a 16-bit count, hence 3 bytes.
    while (arrays.size() < info.arrayCount && in.remaining() >= 3) {
        Bits bits(in);
        Array array{{bits.take(1), bits.skip(1).take(6), 0}, readUnits(memory, in, in.u16())};
        array.info.nalUnitCount = countOf(array.units);
        arrays.push_back(std::move(array));
    }
    info.arrayCount = countOf(arrays);
}

} // namespace vexa::box
