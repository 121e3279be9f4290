/*
 * Writes the codec name of HEVC pictures from their metadata, and fills the metadata from such a
 * name. The class text exists only for the range extensions profile: "520" stands for one exact
 * bit rate, and "SQ" or "HQ" for the byte count of an intra frame in an 8K raster. The tier has no
 * separator and directly follows the level at the end of the name. Reading needs the edit rate in
 * `master` for intra pictures, and reads the raster before it derives their bit rate.
 */
#include "vexa/formats/picture/hevc.h"

#include "nrt/codec_names/codec_names.h"
#include "nrt/codec_names/composite_name.h"
#include "nrt/codec_names/spelling.h"
#include "vexa/formats/edit_rate.h"

namespace vexa {
namespace {

using enum HEVCConstraint::Enum;

constexpr const char* validProfileAndLevel = "valid HEVCProfileAndLevel";
constexpr unsigned levelStep = 3;
constexpr std::uint32_t class520BitRate = 519'995'392;

/// The constraint flags that the Main 4:2:2 10 profiles have, and those that they must not have.
constexpr unsigned main42210Flags = max12Bit | max10Bit | max422Chroma;
constexpr unsigned narrowerFlags = max8Bit | max420Chroma | maxMonochrome | onePictureOnly;

constexpr Spelling profiles[] = {
    {"M", HEVCProfile::main}, {"M10", HEVCProfile::main10}, {"M42210", HEVCProfile::rangeExtensions}};
constexpr Spelling tiers[] = {{"MT", 0}, {"HT", 1}};
constexpr Spelling intraFrameSizes[] = {{"SQ", 3'666'432}, {"HQ", 5'499'648}};

bool is8K(const PictureSize& size) {
    return isOneOf(size, PictureSize{7680, 4320}, PictureSize{8192, 4320});
}

std::string classText(VEXAMasterMetadata& master, bool isIntra) {
    if (!isIntra)
        return master.getBitRate() == class520BitRate ? "520" : "";
    if (!is8K(master.getDisplaySize()))
        return {};
    // The bit rate is turned back into bytes per frame, so the same class is found at different
    // edit rates.
    return optionalText(intraFrameSizes, editUnitByteCountForBitRate(master.getEditRate(), master.getBitRate()));
}

std::uint32_t intraFrameSize(std::string_view name, const PictureSize& size) {
    // The underscore after the class makes the match whole, and the result is 0 outside the 8K
    // rasters, just as `classText` gives no class there.
    const auto* found = findRow(
        intraFrameSizes, [&](const Spelling& row) { return name.starts_with("HEVC" + std::string(row.text) + '_'); });
    return found && is8K(size) ? found->value : 0;
}

} // namespace

std::string hevcCodecToText(const NonRealTimeMetadata& record) {
    VEXAMasterMetadata& master = *record.masterMetadata;
    const unsigned profile = master.getProfileAndLevel() >> 8, level = master.getProfileAndLevel() & 0xFFu;
    const unsigned flags = master.getProfileConstraint();
    const bool isExtended = profile == HEVCProfile::rangeExtensions;
    const bool isIntra = isExtended && (flags & intra) != 0;

    // With `codecClassFlag` set the class is left out even where the bit rate would give one.
    std::string name = "HEVC" + (isExtended && !record.codecClassFlag ? classText(master, isIntra) : "");
    const auto [width, height] = master.getDisplaySize();
    name += (record.proxyFlag ? "_Proxy" : "") + rasterText(width, height);
    const unsigned required = isIntra ? main42210Flags : main42210Flags | lowerBitRate;
    // Masking with both sets demands the required flags and rejects the narrower ones, while other
    // flags may have either value. For intra pictures `lowerBitRate` is such a flag; for the rest
    // it must be set.
    util::check(!isExtended || (flags & (required | narrowerFlags)) == required,
                "valid HEVC FormatRangeExtension profile constraint flags");
    name += joinProfile(textOf(profiles, profile, "valid HEVC profile"), isIntra, level, levelStep);
    return name + textOf(tiers, master.getProfileTier(), "valid HEVC tier");
}

void parseHEVCVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record) {
    const auto [profileText, isIntra, rest] = splitProfile(text, validProfileAndLevel);
    if (isIntra)
        master.maxGOP = 1;
    const std::uint32_t profile = requireRow(profiles, &Spelling::text, profileText, "supported HEVC profile").value;
    const bool isExtended = profile == HEVCProfile::rangeExtensions;
    master.subsampling = isExtended ? subsampling422 : subsampling420;
    if (isExtended)
        master.profileConstraint = static_cast<std::uint16_t>(main42210Flags | (isIntra ? intra : lowerBitRate));

    constexpr std::size_t tierSize = 2;
    // What follows "P@L" is the level with the tier behind it: "51HT" leaves "51", which is stored
    // as 153.
    const std::uint8_t level = textToLevel(rest.substr(0, rest.size() - tierSize), levelStep, validProfileAndLevel);
    // Cut from the whole name, because `rest` can be shorter than the tier, and a start computed
    // from its size would then wrap past its end.
    const std::string_view tier = text.substr(text.size() - tierSize);
    master.profileTier =
        static_cast<std::uint8_t>(requireRow(tiers, &Spelling::text, tier, "supported HEVC profile tier").value);
    master.profileAndLevel = static_cast<std::uint16_t>(profile << 8 | level);
    record.proxyFlag = namesProxy(text);
    readRaster(text, "valid HEVC video codec", master.displaySize);

    // Other names without "HEVC520_" that are not intra leave the bit rate untouched.
    if (isIntra)
        master.bitRate = bitRateOfFrames(intraFrameSize(text, master.displaySize), master.editRate);
    else if (text.starts_with("HEVC520_"))
        master.bitRate = class520BitRate;
}

} // namespace vexa
