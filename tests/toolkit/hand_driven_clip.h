#pragma once

#include "vexa/formats/essence/element_keys.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/toolkit/writer.h"

#include <string>
#include <vector>

namespace vexa::test {

/// A small MXF 1.3 file, sent to a writer event by event: a header with an XML document, three body partitions of two
/// edit units each, and a footer. Each partition after the first body partition indexes the one before it.
struct HandDrivenClip {
    static constexpr std::uint32_t bodySID = 2;
    static constexpr std::uint64_t duration = 6;

    HandDrivenClip();

    void writeTo(VEXAWriter& writer) const;
    Bytes bytes() const;

    std::uint16_t minorVersion = 3;
    std::uint64_t headerByteCount = 8192;
    std::shared_ptr<Preface> model;
    std::vector<std::string> documents{"<clip/>"};
    KLVKey pictureKey = elementKeys::mpegPicture;
    std::vector<Bytes> pictures; ///< Each of its own size and content.
};

} // namespace vexa::test
