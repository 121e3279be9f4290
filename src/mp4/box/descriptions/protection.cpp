/*
 * Reads what a protection box says about its entry: the original format, the scheme and, in a
 * "sinf" box, the encryption defaults. All of its children are optional. In a box of another type
 * the scheme information is only checked, and nothing from it is kept.
 */
#include "mp4/box/descriptions/protection.h"

namespace vexa::box {
namespace {

/// No getter hands the stereo video box out, but a malformed one fails its entry.
void checkStereoVideo(Cursor schemeInformation) {
    if (auto stvi = children(schemeInformation).first(fourcc("stvi"))) {
        Cursor& in = stvi->payload;
        in.fullBox();
        in.skip(8);
        // The word read here is the length of the data that follows it.
        in.skip(in.u32());
    }
}

} // namespace

Protection::Protection(const LoadedBox& box) : location{box.box, box.payload.span()}, body{box.payload.rest()} {
    auto [frma, schm, schi] = children(box.payload).firstOfEach(fourcc("frma"), fourcc("schm"), fourcc("schi"));
    if (frma) {
        originalFormat = frma->payload.u32();
    }
    if (schm) {
        readScheme(schm->payload);
    }
    if (schi && box.type == fourcc("sinf")) {
        readEncryption(schi->payload);
    } else if (schi) {
        checkStereoVideo(schi->payload);
    }
}

void Protection::readScheme(Cursor in) {
    constexpr std::uint32_t hasUri = 1;
    const std::uint32_t flags = in.fullBox().flags;
    // The URI length stays 0 unless bit 0 of the flags announces a URI.
    scheme = {in.u32(), in.u32(), 0};
    if ((flags & hasUri) != 0) {
        schemeUri = in.text();
        scheme->uriLength = schemeUri.length();
    }
}

void Protection::readEncryption(Cursor schemeInformation) {
    if (auto tenc = children(schemeInformation).first(fourcc("tenc"))) {
        Cursor& in = tenc->payload;
        in.fullBox();
        encryption = {in.u24(), in.u8(), in.array<qz9_uuid>()};
    }
}

} // namespace vexa::box
