/*
 * Turns the picture parameters of a master into the codec name that a record states.
 * videoCodecToText picks the way by essence family: a name comes straight from a table, or is put
 * together from a table's text, the raster and further pieces, and some families go to functions
 * of their own. Except for the raw speed, a value without a row fails with its expectation instead
 * of giving part of a name. lineCountOf works out the line count that goes with the name.
 */
#include "formats/picture/field_lines.h"
#include "formats/picture/raw_profile.h"
#include "nrt/codec_names/codec_names.h"
#include "nrt/codec_names/spelling.h"
#include "vexa/formats/edit_rate.h"

namespace vexa {
namespace {

std::string frameRasterText(VEXAMasterMetadata& master) {
    const PictureSize size = master.getDisplaySize();
    return rasterText(size.first, frameHeight(size, master.isProgressive()));
}

std::string dvName(VEXAMasterMetadata& master) {
    util::check(master.getBitRate() == dvBitRate, "valid DV bitRate");
    const Subsampling subsampling = master.getSubsampling();
    util::check(isOneOf(subsampling, subsampling411, subsampling420), "valid DV subsampling");
    return subsampling == subsampling411 ? "DV25DATA_411" : "DV25DATA_420";
}

std::string mpegHDName(VEXAMasterMetadata& master) {
    const MPEGHDRate& rate =
        requireRow(mpegHDRates, &MPEGHDRate::bitRate, master.getBitRate(), "supported MPEG HD bitRate");
    return std::string(rate.text).append(rate.suffix) + frameRasterText(master) + '_' +
           textOf(mpegHDProfiles, master.getProfileAndLevel(), "supported MPEG HD profileAndLevel");
}

std::string trVoQuality(VEXAMasterMetadata& master) {
    // Bytes in one frame, which keep a quality the same at different frame rates: 900,000,000 bits
    // a second at 30 frames give 900,000,000 / 8 / 30 = 3,750,000, so HQ. The height picks the
    // table because 937,500 is Lite with 1080 lines but SQ with 720.
    constexpr Spelling frameSizes1080[] = {{"Lite", 937'500}, {"SQ", 1'875'000}, {"HQ", 3'750'000}};
    constexpr Spelling frameSizes720[] = {{"Lite", 468'750}, {"SQ", 937'500}};
    constexpr const char* expectation = "supported MPEG-4 TrVo bitRate/editRate";
    const std::uint64_t height = frameHeight(master.getDisplaySize(), master.isProgressive());
    util::check(height == 1080 || height == 720, "supported MPEG-4 TrVo displaySize");
    const std::uint32_t frameSize = editUnitByteCountForBitRate(master.getEditRate(), master.getBitRate());
    return height == 1080 ? textOf(frameSizes1080, frameSize, expectation)
                          : textOf(frameSizes720, frameSize, expectation);
}

// 4:2:2 never states a depth. 4:4:4 states it only when it differs from the usual one, so RGB of
// 10 bits gives "444RGB" and of 12 bits "444RGB12", while XYZ of 12 bits gives "444XYZ".
std::string trVoChroma(VEXAMasterMetadata& master) {
    const bool isRGB = master.isRGBPictureEssence();
    if (master.getSubsampling() == subsampling422 && !isRGB)
        return "422";
    util::check(master.getSubsampling() == subsampling444 && (isRGB || master.isXYZPictureEssence()),
                "valid TrVo subsampling/chroma");
    const std::uint32_t depth = master.getComponentDepth();
    return (isRGB ? "444RGB" : "444XYZ") + (depth == (isRGB ? trVoDepth : trVoXYZDepth) ? "" : std::to_string(depth));
}

std::string trVoName(VEXAMasterMetadata& master) {
    const std::string quality = trVoQuality(master);
    return "MPEG4TrVo_" + quality + frameRasterText(master) + '_' + trVoChroma(master);
}

// Camera and quality bits of 0 have rows too, so they read as "Q19RAW" and "SQ". Camera 0x400,
// speed 2 and quality 0x10 at 4096 by 2160 give "Q17RAWHFRHQ_4096_2160".
std::string rawName(VEXAMasterMetadata& master) {
    const std::uint32_t profile = master.getProfileAndLevel();
    const auto [width, height] = master.getDisplaySize();
    return textOf(rawCameras, profile & rawProfile::cameraMask, validRawProfile) +
           optionalText(rawSpeeds, profile & rawProfile::speedMask) +
           textOf(rawQualities, profile & rawProfile::qualityMask, validRawProfile) + rasterText(width, height);
}

} // namespace

std::string videoCodecToText(const NonRealTimeMetadata& record) {
    using enum EssenceFamily;
    // The pointer is followed without a test, so the record must have its master metadata.
    VEXAMasterMetadata& master = *record.masterMetadata;
    switch (essenceFamily(master.getEssenceFormat())) {
    case d10:
        return textOf(d10Names, master.getBitRate(), "valid D-10 bitRate");
    case dv:
        return dvName(master);
    case mpeg:
        return master.isMPEG4StudioProfile() ? trVoName(master) : mpegHDName(master);
    case gwProxy:
        return std::string(gwProxyName);
    case ulvoRaw:
        return rawName(master);
    case avc:
        return avcCodecToText(record);
    case vc3:
        // Progressive and interlaced IDs share names: 1235 and 1241 both give
        // "VC3_HIGH_1920_1080_10".
        return std::string(
            requireRow(vc3Names, &VC3Name::compressionID, master.getProfileAndLevel(), validVC3Name).text);
    case proRes:
        return textOf(proResNames, master.getProfileAndLevel(), "recognised ProRes profile and level") +
               frameRasterText(master);
    case uncompressed:
        return "SD_10";
    case rvel:
        return rvelCodecToText(record);
    case hevc:
        return hevcCodecToText(record);
    default:
        util::fail("valid essence format");
    }
}

std::uint64_t lineCountOf(VEXAMasterMetadata& master) {
    PictureSize size = master.getDisplaySize();
    // For D-10 the stored lines replace the displayed ones; a height other than the displayed one
    // of 625 lines counts as 525.
    if (master.getEssenceFormat() == VEXAEssenceFormat::d10)
        size.second = (size.second == linesOf625Field.displayed ? linesOf625Field : linesOf525Field).stored;
    return frameHeight(size, master.isProgressive());
}

} // namespace vexa
