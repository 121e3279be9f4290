/*
 * Supplies the fixed picture values of GWProxy video: stored height, line map and the MPEG-4
 * header bytes. Height and line map depend on the edit rate alone, the header on edit rate and
 * aspect ratio together.
 */
#include "vexa/formats/picture/gw_proxy.h"

#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/picture/descriptor_values.h"

#include <array>

namespace vexa {
namespace {

struct ProxyRaster {
    MXFRational editRate;
    std::uint32_t storedHeight;
    VideoLineMap lineMap;
};

constexpr ProxyRaster proxyRasters[] = {
    {rate23_98, 240, {0, 0}}, {rate25, 288, {23, 336}}, {rate29_97, 240, {23, 286}}};

struct ProxyHeader {
    MXFRational editRate;
    MXFRational aspectRatio;
    std::array<std::uint8_t, 10> videoObjectLayer;
};

/// The start codes of a video object and of its layer (ISO/IEC 14496-2, 6.2.3).
constexpr std::array<std::uint8_t, 8> startCodes{0x00, 0x00, 0x01, 0x04, 0x00, 0x00, 0x01, 0x20};

// Not every pair has a row: 23.98 exists for 16:9 only, so asking for it with 4:3 fails.
constexpr ProxyHeader proxyHeaders[] = {
    {rate23_98, aspectRatio16x9, {0x05, 0x14, 0x57, 0x70, 0x28, 0x58, 0x20, 0xF0, 0xA3, 0x1F}},
    {rate29_97, aspectRatio4x3, {0x05, 0x0C, 0x5D, 0x4C, 0x28, 0x58, 0x20, 0xF0, 0xA3, 0x1F}},
    {rate29_97, aspectRatio16x9, {0x05, 0x14, 0x5D, 0x4C, 0x28, 0x58, 0x20, 0xF0, 0xA3, 0x1F}},
    {rate25, aspectRatio4x3, {0x05, 0x08, 0x40, 0x06, 0x68, 0x58, 0x21, 0x20, 0xA3, 0x1F}},
    {rate25, aspectRatio16x9, {0x05, 0x10, 0x40, 0x06, 0x68, 0x58, 0x21, 0x20, 0xA3, 0x1F}},
};

} // namespace

std::uint32_t gwProxyStoredHeight(MXFRational editRate) {
    return requireRow(proxyRasters, &ProxyRaster::editRate, editRate, "valid GWProxy editRate").storedHeight;
}

VideoLineMap gwProxyVideoLineMap(MXFRational editRate) {
    const auto* raster = findRow(proxyRasters, &ProxyRaster::editRate, editRate);
    // An unlisted rate gives a default line map here, whereas gwProxyStoredHeight requires a
    // listed one.
    return raster ? raster->lineMap : VideoLineMap{};
}

std::vector<std::uint8_t> mpeg4StudioProfileHeader(MXFRational editRate, MXFRational aspectRatio) {
    const auto* found = findRow(
        proxyHeaders, [&](const auto& row) { return row.editRate == editRate && row.aspectRatio == aspectRatio; });
    util::check(found != nullptr, "valid combination of editRate and aspectRatio");
    // The buffer gets its full size of 8 + 10 = 18 bytes up front, because the copies below write
    // through iterators and do not grow it.
    std::vector<std::uint8_t> header(startCodes.size() + found->videoObjectLayer.size());
    // The inner copy runs first and returns the position after the start codes, where the layer
    // bytes then continue.
    std::ranges::copy(found->videoObjectLayer, std::ranges::copy(startCodes, header.begin()).out);
    return header;
}

} // namespace vexa
