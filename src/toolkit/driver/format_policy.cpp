/*
 * Decides how much space a file's layout sets aside for header metadata, index segments and
 * ancillary data, and how long index segments may get. A table keyed by essence family supplies
 * the fixed choices, but MPEG-4 studio profile and CBE AVC are singled out before the table is
 * consulted. A policy with a header size of zero sends minimumHeaderByteCount to compute the size
 * from sound channels, ancillary data and XML. The functions share no state, so a caller has to
 * pass the same metadata and isCBE to each for the results to agree.
 */
#include "toolkit/driver/format_policy.h"

#include "formats/table_lookup.h"
#include "toolkit/driver/answers.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/mxf_version.h"
#include "vexa/formats/picture/raw.h"
#include "vexa/formats/picture/rvel.h"
#include "vexa/util/checked_math.h"
#include "vexa/util/timecode_base.h"

#include <algorithm>

namespace vexa {
namespace {

using enum EssenceFamily;

// Has to stay 0: minimumHeaderByteCount compares against it, and a fixed header size must never
// equal it.
constexpr std::uint32_t byTracks = 0;
constexpr std::uint32_t smallHeader = 15872;
constexpr std::uint32_t largeCBEHeader = 523264;
constexpr std::uint32_t largeVBEHeader = 523776;

constexpr std::uint32_t rawANCData = 11520;
constexpr std::uint32_t plr2200ANCData = 6144;
constexpr std::uint32_t largeANCElement = 11776;
// 11756 bytes plus a 16-byte key and a 4-byte length make the 11776 above.
constexpr std::uint32_t largeANCData = 11756; ///< With its key and length, a large element

struct FamilyPolicy {
    EssenceFamily family;
    FormatPolicy policy;
};

// A family without a row makes formatPolicy throw. The MPEG and AVC rows cover only what the two
// special policies below leave over.
constexpr FamilyPolicy familyPolicies[] = {
    {d10, {smallHeader, false, false, IndexRoom::headerAndOpenFooter}},
    {dv, {smallHeader, false, false, IndexRoom::headerAndOpenFooter}},
    {mpeg, {byTracks, false, false, IndexRoom::segments}},
    {ulvoRaw, {byTracks, true, true, IndexRoom::header}},
    {avc, {largeVBEHeader, false, true, IndexRoom::blocks}},
    {vc3, {largeCBEHeader, false, true, IndexRoom::header}},
    {proRes, {largeVBEHeader, true, true, IndexRoom::segmentsAnywhere}},
    {uncompressed, {largeCBEHeader, false, true, IndexRoom::headerSector}},
    {rvel, {byTracks, true, true, IndexRoom::header}},
    {hevc, {largeVBEHeader, false, true, IndexRoom::blocks}},
};
constexpr FormatPolicy studioPolicy{byTracks, true, true, IndexRoom::header};
constexpr FormatPolicy cbeAVCPolicy{largeCBEHeader, false, true, IndexRoom::header};

struct SegmentLength {
    std::int64_t roundedRate;
    std::uint32_t editUnits;
};

/// The segments of MPEG-2 and ProRes at the usual rates.
constexpr SegmentLength usualSegmentLengths[] = {{24, 240}, {25, 240}, {30, 300}, {50, 480}, {60, 600}};

/// The room for the sets: a kibibyte for each sound channel and for ancillary data, and some for the rest.
std::uint64_t roomForTracks(VEXAMasterMetadata& metadata) {
    // With eight sound channels and ancillary data at version 1.3, the sum is 9 * 1024 + 5120 =
    // 14336 bytes.
    constexpr std::uint64_t perTrack = 1024, rest = 5120, restBefore1_3 = 4608, restOfQ17Raw = 11776;
    const std::uint64_t tracks =
        perTrack * (std::uint64_t{metadata.getChannelCount()} + (metadata.hasANCData() ? 1 : 0));
    // Raw essence is settled first, so the MXF version has no influence on its size.
    if (essenceFamily(metadata.getEssenceFormat()) == ulvoRaw)
        return tracks + (isQ17RawProfile(metadata.getProfileAndLevel()) ? restOfQ17Raw : rest);
    return tracks + (metadata.getVersion() < mxfVersion1_3 ? restBefore1_3 : rest);
}

// The size follows the picture width, with 2048 counted as 1920. At 24 pictures a second that
// gives 6 * 1920 = 11520 bytes, and at 60 it gives 3 * 1920 = 5760.
std::uint32_t studioANCDataSize(VEXAMasterMetadata& metadata) {
    const std::uint32_t displayWidth = metadata.getDisplaySize().first;
    const auto width = static_cast<std::uint16_t>(displayWidth == 2048 ? 1920 : displayWidth);
    const bool isHighRate = isOneOf(metadata.getEditRate(), rate47_95, rate48, rate50, rate59_94, rate60);
    return (isHighRate ? 3u : 6u) * width;
}

std::uint32_t rvelANCDataSize(std::uint16_t profileAndLevel) {
    util::check(isRVELProfile(profileAndLevel), "valid VEXA Driver Configuration R-VEL profile and level");
    return isPLR2200Profile(profileAndLevel) ? plr2200ANCData : rawANCData;
}

} // namespace

// Both exceptions must be tested before the lookup, because their families also have ordinary rows
// that would match.
FormatPolicy formatPolicy(VEXAMasterMetadata& metadata, bool isCBE) {
    const EssenceFamily family = essenceFamily(metadata.getEssenceFormat());
    if (family == mpeg && metadata.isMPEG4StudioProfile())
        return studioPolicy;
    if (family == avc && isCBE)
        return cbeAVCPolicy;
    return requireRow(familyPolicies, &FamilyPolicy::family, family, supportedEssenceFormat).policy;
}

std::uint64_t minimumHeaderByteCount(VEXAMasterMetadata& metadata, const FormatPolicy& policy, std::uint32_t kagSize) {
    if (policy.headerByteCount != byTracks)
        return policy.headerByteCount;

    const EssenceFamily family = essenceFamily(metadata.getEssenceFormat());
    std::uint64_t size = roomForTracks(metadata);
    // Studio profile gets the track room alone: neither the XML item nor the MPEG floor below is
    // added.
    if (family == mpeg && metadata.isMPEG4StudioProfile())
        return size;

    // Tracks and XML are rounded up together. With 9216 bytes for tracks, 1000 bytes of XML and a
    // KAG of 512, 9216 + 20 + 1000 = 10236 becomes 10240. Without XML nothing is rounded.
    if (const std::size_t xmlSize = metadata.getNRTDescriptiveMetadata().size(); xmlSize != 0)
        size = util::roundUp(size + xmlItemHeaderSize + xmlSize, kagSize);
    return family == mpeg ? std::max<std::uint64_t>(size, smallHeader) : size;
}

std::uint32_t maxIndexSegmentUnits(EssenceFamily family, MXFRational editRate, bool isCBE) {
    // Rounds up in 64 bits, so the product cannot overflow: 30000/1001 gives 300, not 299.
    const auto tenSeconds = static_cast<std::uint32_t>(
        (10 * std::int64_t{editRate.numerator} + editRate.denominator - 1) / editRate.denominator);
    const auto* usual = findRow(usualSegmentLengths, &SegmentLength::roundedRate, roundedUpRate(editRate));
    // Cuts down to a multiple of the group, so that a segment ends on a group boundary: 25
    // pictures a second give 250, and groups of 30 make that 240.
    const auto inWholeGroupsOf = [tenSeconds](std::uint32_t pictures) { return tenSeconds / pictures * pictures; };
    if (family == proRes)
        return usual ? usual->editUnits : tenSeconds;
    if (family == mpeg && !isCBE)
        return usual ? usual->editUnits : inWholeGroupsOf(15);
    // CBE MPEG and CBE AVC fall through to 0 with the remaining families, as their edit units need
    // no entries.
    return family == hevc || (family == avc && !isCBE) ? inWholeGroupsOf(30) : 0;
}

std::uint32_t ancDataSize(VEXAMasterMetadata& metadata, bool isCBE, std::uint32_t kagSize) {
    switch (essenceFamily(metadata.getEssenceFormat())) {
    case mpeg:
        return metadata.isMPEG4StudioProfile() ? studioANCDataSize(metadata) : kagSize;
    case ulvoRaw:
        return rawANCData;
    // The two AVC sizes differ by the 20 bytes of key and length.
    case avc:
        return isCBE ? largeANCData : largeANCElement;
    case vc3:
    case proRes:
    case uncompressed:
        return largeANCData;
    case rvel:
        return rvelANCDataSize(metadata.getProfileAndLevel());
    case hevc:
        return largeANCElement;
    default:
        util::fail("supported VEXA Driver Configuration essence format for ANC data");
    }
}

} // namespace vexa
