#include "toolkit/driver/format_policy.h"

#include "formats/table_lookup.h"
#include "toolkit/driver/answers.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/util/timecode_base.h"

#include <algorithm>

namespace vexa {
namespace {

using enum EssenceFamily;

constexpr std::uint32_t byTracks = 0;
constexpr std::uint32_t smallHeader = 15872;
constexpr std::uint32_t largeCBEHeader = 523264;
constexpr std::uint32_t largeVBEHeader = 523776;

std::uint32_t studioANCDataSize(VEXAMasterMetadata& metadata) {
    const std::uint32_t displayWidth = metadata.getDisplaySize().first;
    const auto width = static_cast<std::uint16_t>(displayWidth == 2048 ? 1920 : displayWidth);
    const bool isHighRate = isOneOf(metadata.getEditRate(), rate47_95, rate48, rate50, rate59_94, rate60);
    return (isHighRate ? 3u : 6u) * width;
}

std::uint32_t rvelANCDataSize(std::uint16_t profileAndLevel) {
    const unsigned level = profileAndLevel & 0x0Fu;
    util::check(level == 1 || level == 4, "valid VEXA Driver Configuration R-VEL profile and level");
    return level == 1 ? 11520 : 6144;
}

} // namespace

FormatPolicy formatPolicy(VEXAMasterMetadata& metadata, bool isCBE) {
    switch (essenceFamily(metadata.getEssenceFormat())) {
    case d10:
    case dv:
        return {smallHeader, false, false, IndexRoom::headerAndOpenFooter};
    case mpeg:
        return metadata.isMPEG4StudioProfile() ? FormatPolicy{byTracks, true, true, IndexRoom::header}
                                               : FormatPolicy{byTracks, false, false, IndexRoom::segments};
    case ulvoRaw:
    case rvel:
        return {byTracks, true, true, IndexRoom::header};
    case avc:
        return isCBE ? FormatPolicy{largeCBEHeader, false, true, IndexRoom::header}
                     : FormatPolicy{largeVBEHeader, false, true, IndexRoom::blocks};
    case vc3:
        return {largeCBEHeader, false, true, IndexRoom::header};
    case proRes:
        return {largeVBEHeader, true, true, IndexRoom::segmentsAnywhere};
    case uncompressed:
        return {largeCBEHeader, false, true, IndexRoom::headerSector};
    case hevc:
        return {largeVBEHeader, false, true, IndexRoom::blocks};
    default:
        util::fail(supportedEssenceFormat);
    }
}

std::uint64_t minimumHeaderByteCount(VEXAMasterMetadata& metadata, const FormatPolicy& policy, std::uint32_t kagSize) {
    if (policy.headerByteCount != byTracks)
        return policy.headerByteCount;

    const EssenceFamily family = essenceFamily(metadata.getEssenceFormat());
    std::uint64_t size = 1024 * (std::uint64_t{metadata.getChannelCount()} + (metadata.hasANCData() ? 1 : 0));
    if (family == ulvoRaw)
        size += (metadata.getProfileAndLevel() & 0x0F00) == 0x0400 ? 11776u : 5120u;
    else
        size += metadata.getVersion() < mxfVersion1_3 ? 4608u : 5120u;
    if (family == mpeg && metadata.isMPEG4StudioProfile())
        return size;

    if (const std::size_t xmlSize = metadata.getNRTDescriptiveMetadata().size(); xmlSize != 0)
        size = roundUp(size + xmlItemHeaderSize + xmlSize, kagSize);
    return family == mpeg ? std::max<std::uint64_t>(size, smallHeader) : size;
}

std::uint32_t maxIndexSegmentUnits(EssenceFamily family, MXFRational editRate, bool isCBE) {
    const auto tenSeconds = static_cast<std::uint32_t>(
        (10 * std::int64_t{editRate.numerator} + editRate.denominator - 1) / editRate.denominator);
    const auto usualOr = [&](std::uint32_t otherwise) -> std::uint32_t {
        switch (roundedUpRate(editRate)) {
        case 24:
        case 25:
            return 240;
        case 30:
            return 300;
        case 50:
            return 480;
        case 60:
            return 600;
        default:
            return otherwise;
        }
    };
    switch (family) {
    case mpeg:
        return isCBE ? 0 : usualOr(tenSeconds / 15 * 15);
    case avc:
        return isCBE ? 0 : tenSeconds / 30 * 30;
    case proRes:
        return usualOr(tenSeconds);
    case hevc:
        return tenSeconds / 30 * 30;
    default:
        return 0;
    }
}

std::uint32_t ancDataSize(VEXAMasterMetadata& metadata, bool isCBE, std::uint32_t kagSize) {
    switch (essenceFamily(metadata.getEssenceFormat())) {
    case mpeg:
        return metadata.isMPEG4StudioProfile() ? studioANCDataSize(metadata) : kagSize;
    case ulvoRaw:
        return 11520;
    case avc:
        return isCBE ? 11756 : 11776;
    case vc3:
    case proRes:
    case uncompressed:
        return 11756;
    case rvel:
        return rvelANCDataSize(metadata.getProfileAndLevel());
    case hevc:
        return 11776;
    default:
        util::fail("supported VEXA Driver Configuration essence format for ANC data");
    }
}

} // namespace vexa
