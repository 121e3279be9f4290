#include "vexa/formats/picture/vc3.h"

#include "formats/table_lookup.h"

namespace vexa {
namespace {

struct Compression {
    std::uint16_t id;
    PictureSize storedSize;
    std::uint32_t displayWidth;
    std::uint32_t depth;
    std::uint32_t frameSize;
    KLVKey coding;
};

constexpr Compression compressions[] = {
    {1235, {1920, 1080}, 1920, 10, 917504, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.01.00.00"_ul},
    {1237, {1920, 1080}, 1920, 8, 606208, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.03.00.00"_ul},
    {1238, {1920, 1080}, 1920, 8, 917504, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.04.00.00"_ul},
    {1241, {1920, 540}, 1920, 10, 917504, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.07.00.00"_ul},
    {1242, {1920, 540}, 1920, 8, 606208, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.08.00.00"_ul},
    {1243, {1920, 540}, 1920, 8, 917504, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.09.00.00"_ul},
    {1244, {1440, 540}, 1920, 8, 606208, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.0a.00.00"_ul},
    {1250, {1280, 720}, 1280, 10, 458752, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.10.00.00"_ul},
    {1251, {1280, 720}, 1280, 8, 458752, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.11.00.00"_ul},
    {1252, {1280, 720}, 1280, 8, 303104, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.12.00.00"_ul},
    {1253, {1920, 1080}, 1920, 8, 188416, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.13.00.00"_ul},
    {1256, {1920, 1080}, 1920, 10, 1835008, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.16.00.00"_ul},
    {1258, {960, 720}, 1280, 8, 212992, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.18.00.00"_ul},
    {1259, {1440, 1080}, 1920, 8, 417792, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.19.00.00"_ul},
    {1260, {1440, 540}, 1920, 8, 417792, "06.0e.2b.34.04.01.01.0a.04.01.02.02.71.1a.00.00"_ul},
};

const Compression& compression(std::uint16_t id, const char* expectation = "recognized VC3 profileAndLevel") {
    return requireRow(compressions, &Compression::id, id, expectation);
}

} // namespace

const KLVKey& vc3PictureEssenceCoding(std::uint16_t compressionID) {
    return compression(compressionID, "recognized VC3 essence coding").coding;
}

std::uint16_t vc3CompressionID(const KLVKey& label) {
    return requireRow(compressions, &Compression::coding, label, "recognized VC3 picture essence coding").id;
}

PictureSize vc3StoredSize(std::uint16_t compressionID) {
    return compression(compressionID).storedSize;
}

std::uint32_t vc3StoredWidth(std::uint32_t displayWidth, std::uint16_t compressionID) {
    util::check(displayWidth == compression(compressionID).displayWidth, "recognized VC3 displayWidth");
    return vc3StoredSize(compressionID).first;
}

std::uint32_t vc3ComponentDepth(std::uint16_t compressionID) {
    return compression(compressionID).depth;
}

Subsampling vc3Subsampling(std::uint16_t compressionID) {
    return compressionID == 1256 ? subsampling444 : subsampling422;
}

std::uint32_t vc3FrameSize(std::uint16_t compressionID) {
    return compression(compressionID, "supported VC3 profile and level").frameSize;
}

} // namespace vexa
