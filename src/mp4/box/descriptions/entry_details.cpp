/*
 * Decodes the parts of a sample entry that depend on its kind. A constructor advances the caller's
 * cursor over the fixed fields and has to leave it just past them, where the children start.
 * readChild then gets one child at a time with a cursor of its own, and a filled optional or a set
 * flag marks a type as seen, so repeats are ignored. Bit fields are read in braced lists, whose
 * left-to-right evaluation keeps them in stream order.
 */
#include "mp4/box/descriptions/entry_details.h"

#include "mp4/box/boxes/uuid_box.h"
#include "mp4/box/descriptions/protection.h"

namespace vexa::box {
namespace {

qz9_play_dac3_info readDac3(Cursor in) {
    Bits bits(in);
    // The fields take 2 + 5 + 3 + 3 + 1 + 5 = 19 bits, so the last 5 bits of the third byte are
    // left unread.
    return {bits.take(2), bits.take(5), bits.take(3), bits.take(3), bits.take(1), bits.take(5)};
}

qz9_play_dec3_info readDec3(Cursor in) {
    Bits bits(in);
    // These reads and the 3 skipped bits come to 39 bits. One more completes five bytes, and nine
    // complete six. The shift by 8 below puts a lone bit where it would stand as the highest of
    // nine.
    qz9_play_dec3_info info{bits.take<std::uint16_t>(13),
                            bits.take(3),
                            bits.take(2),
                            bits.take(5),
                            bits.take(5),
                            bits.take(3),
                            bits.take(1),
                            bits.skip(3).take(4),
                            0};
    // Without dependent substreams the box ends after the first bit of the location.
    info.channelLocation =
        info.dependentSubstreams != 0 ? bits.take<std::uint16_t>(9) : static_cast<std::uint16_t>(bits.take(1) << 8);
    return info;
}

qz9_play_ddts_info readDdts(Cursor in) {
    // The reads below use 19 bytes: 13 up to the first bit field, 32 bits of such fields and a
    // final 2. The twentieth must be present too, though it is not read.
    require(in.remaining() >= 20);
    Bits bits(in);
    return {in.u32(),     in.u32(),     in.u32(),
            in.u8(),      bits.take(2), bits.take(5),
            bits.take(1), bits.take(6), bits.take<std::uint16_t>(14),
            bits.take(1), bits.take(3), in.u16()};
}

qz9_play_fcfg_info readFcfg(Cursor in) {
    Bits bits(in);
    return {in.u32(), bits.take(4), bits.take(4), bits.take(2)};
}

} // namespace

VisualDetails::VisualDetails(Cursor& in) {
    // The skips cover bytes that have no place in `info`; changing one shifts every field after
    // it.
    in.skip(16);
    info.width = in.u16();
    info.height = in.u16();
    info.horizontalResolution = in.fixed16();
    info.verticalResolution = in.fixed16();
    in.skip(4);
    info.frameCount = in.u16();
    info.compressorName = in.array<decltype(info.compressorName)>();
    info.depth = in.u16();
    // Nothing more is read here, but the skip brings the cursor to the first child.
    in.skip(2);
}

void VisualDetails::readChild(LoadedBox child) {
    if (child.type == fourcc("rinf") && !restricted) {
        static_cast<void>(Protection(child)); // A malformed one fails the entry.
        restricted = true;
    } else if (child.type == fourcc("uuid") && !stereoData &&
               privateCode(child.payload.array<qz9_uuid>()) == fourcc("3DDS")) {
        // The test above has already moved the payload past the identifier, so the rest is the
        // data alone.
        stereoData = Body{child.payload.rest()};
    }
}

AudioDetails::AudioDetails(Cursor& in) {
    info.entryVersion = in.u16();
    in.skip(6);
    info.channelCount = in.u16();
    info.sampleSize = in.u16();
    in.skip(4);
    info.sampleRate = in.fixed16();
}

void AudioDetails::readChild(LoadedBox child) {
    if (child.type == fourcc("srat") && !samplingRate) {
        // The rate comes after the version and flags, which have to be taken first.
        child.payload.fullBox();
        samplingRate = child.payload.u32();
        info.hasSrat = 1;
    } else if (child.type == fourcc("dac3") && !dac3) {
        dac3 = readDac3(child.payload);
    } else if (child.type == fourcc("dec3") && !dec3) {
        dec3 = readDec3(child.payload);
    } else if (child.type == fourcc("ddts") && !ddts) {
        ddts = readDdts(child.payload);
    } else if (child.type == fourcc("fcfg") && !fcfg) {
        fcfg = readFcfg(child.payload);
    }
}

// Members are initialized in the order of their declaration, which matches that of the three
// strings in the entry. Reordering the declarations would swap the texts.
SubtitleDetails::SubtitleDetails(Cursor& in)
    : xmlNamespace(in.terminatedText()), schemaLocation(in.terminatedText()), mimeTypes(in.terminatedText()) {
    info.namespaceLength = xmlNamespace.length();
    info.schemaLocationLength = schemaLocation.length();
    info.mimeTypesLength = mimeTypes.length();
}

void SubtitleDetails::readChild(LoadedBox child) {
    if (child.type == fourcc("btrt") && !bitRate) {
        bitRate = {child.payload.u32(), child.payload.u32(), child.payload.u32()};
        info.hasBtrt = 1;
    }
}

TimecodeDetails::TimecodeDetails(Cursor& in) {
    in.skip(4);
    info = {{}, in.u32(), in.u32(), in.u32(), in.u8()};
    in.skip(1);
}

GraphicsDetails::GraphicsDetails(Cursor& in) {
    // Read apart from the list below because two unused bytes separate it from the next field.
    const std::uint16_t at8 = in.u16();
    in.skip(2);
    info = {{}, at8, in.u16(), in.u16(), in.wordPair(), in.wordPair(), in.u16(), in.u16(), in.u8()};
    in.skip(3);
}

void GraphicsDetails::readChild(LoadedBox child) {
    if (child.type == fourcc("3STP") && !extension) {
        Bits bits(child.payload);
        extension = {bits.take(3), bits.take(5), {}};
        // For other types the parameters keep the zeros that the empty braces gave them.
        if (extension->type == 1 || extension->type == 2) {
            extension->parameters = child.payload.array<decltype(extension->parameters)>();
        }
    }
}

} // namespace vexa::box
