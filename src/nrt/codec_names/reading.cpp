/*
 * Reads a codec name into a picture description in two stages. `textToVideoCodec` finds the
 * essence format from the name, lets the parser of that family fill `master`, and sets the flags
 * of the record. `completePictureParameters` comes later, once the display size is known, and adds
 * sampling, line maps and bit rates that depend on it. Both stages work on the same `master`,
 * whose scan and edit rate must be set before them. Fields that a family does not write keep the
 * value they had.
 */
#include "formats/picture/field_lines.h"
#include "nrt/codec_names/codec_names.h"
#include "nrt/codec_names/spelling.h"
#include "nrt/values/numbers.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/uncompressed.h"
#include "vexa/formats/picture/vc3.h"
#include "vexa/mxf/system/gwproxy_handler.h"

namespace vexa {
namespace {

using Format = VEXAEssenceFormat;

constexpr const char* validVideoCodec = "valid videoCodec";

Format::Enum textToEssenceFormat(std::string_view text) {
    constexpr Spelling prefixes[] = {
        {"JVQ", Format::d10},
        {"DV25DATA", Format::dvAES3},
        {"MPEG2HD", Format::mpegAES3},
        {"MPEG4TrVo", Format::mpegAES3},
        {"Q19RAW", Format::ulvoRawAES3},
        {"Q17RAW", Format::ulvoRawAES3},
        {"Q17_R-VEL", Format::rvelAES3},
        {"R-VEL_G", Format::rvelAES3},
        {"R-VEL_H", Format::rvelAES3},
        {"PLR2200", Format::rvelAES3},
        {"AVC", Format::avcAES3},
        {"HEVC", Format::hevcAES3},
        {"VC3", Format::vc3AES3},
        {"ProRes", Format::proResAES3},
    };
    // These two names must match as a whole; the names in the table only have to begin with their
    // prefix.
    if (text == gwProxyName)
        return Format::gwProxy;
    if (text == "SD-10")
        return makeEssenceFormat(EssenceFamily::uncompressed, SoundCarriage{});
    return static_cast<Format::Enum>(takePrefix(prefixes, text, validVideoCodec));
}

void parseMPEGHD(std::string_view text, VEXADefaultMetadata& master) {
    // The profile is taken from the end of the name and the bit rate from its start; the middle is
    // not looked at.
    const auto* profile = findRow(mpegHDProfiles, [&](const Spelling& row) { return text.ends_with(row.text); });
    master.profileAndLevel = static_cast<std::uint16_t>(util::present(profile, "supported MPEG2ProfileAndLevel").value);
    const auto* rate = findRow(mpegHDRates, [&](const MPEGHDRate& row) { return text.starts_with(row.text); });
    master.bitRate = util::present(rate, "supported MPEG HD bitRate").bitRate;
}

void parseTrVoChroma(std::string_view text, VEXADefaultMetadata& master) {
    // Only a name that ends in "422" takes this path. Both color flags are cleared, so that
    // nothing stays from an earlier description.
    if (text.ends_with("422")) {
        master.subsampling = subsampling422;
        master.rgbPictureEssence = master.xyzPictureEssence = false;
        master.componentDepth = trVoDepth;
        return;
    }
    constexpr struct {
        std::string_view text;
        bool rgb;
        std::uint32_t depth; ///< When the name states none after the chroma.
    } chromas[] = {{"444RGB", true, trVoDepth}, {"444XYZ", false, trVoXYZDepth}};
    // The chroma may stand anywhere in the name, and what follows it is read as a depth:
    // "444RGB12" gives 12.
    const auto named = [&](const auto& chroma) { return text.find(chroma.text) != text.npos; };
    const auto& chroma = util::present(findRow(chromas, named), "supported MPEG-4 TrVo subsampling/chroma");
    master.subsampling = subsampling444;
    master.rgbPictureEssence = chroma.rgb;
    master.xyzPictureEssence = !chroma.rgb;
    const std::string_view depth = text.substr(text.find(chroma.text) + chroma.text.size());
    master.componentDepth = depth.empty() ? chroma.depth : textToUInt32(depth);
}

void parseTrVo(std::string_view text, VEXADefaultMetadata& master) {
    parseTrVoChroma(text, master);
    master.constantBFrames = master.lowDelay = master.closedGOP = master.identicalGOP = true;
    master.maxGOP = 1;
    master.bPictureCount = 0;
    // This is the bit rate at the frame rate for which the qualities are defined. `completeMPEG`
    // later converts it to the real edit rate.
    master.bitRate = takePrefix(trVoQualities, text, "supported MPEG-4 TrVo quality");
}

std::uint16_t textToUlvoRawProfileAndLevel(std::string_view text) {
    // Camera, speed and quality follow each other in the name. Each call takes its part off the
    // front of `text`, so the order of the three calls is that of the name.
    std::uint32_t profile = takePrefix(rawCameras, text, validRawProfile);
    profile |= takePrefix(rawSpeeds, text, validRawProfile);
    return static_cast<std::uint16_t>(profile | takePrefix(rawQualities, text, validRawProfile));
}

void parseProResVideoCodec(std::string_view text, VEXADefaultMetadata& master) {
    // Drops the last two fields, so that "X_1920_1080" is looked up as "X". The raster itself is
    // not stored here.
    for (int dimension = 0; dimension < 2; ++dimension) {
        const std::size_t at = text.rfind('_');
        util::check(at != text.npos, "valid ProResProfileAndLevel");
        text = text.substr(0, at);
    }
    master.profileAndLevel = static_cast<std::uint16_t>(
        requireRow(proResNames, &Spelling::text, text, "supported ProResProfileAndLevel").value);
    master.componentDepth = 10;
    master.subsampling = proResSubsampling(master.profileAndLevel);
    // For other samplings the flag keeps its earlier value.
    if (master.subsampling == subsampling444)
        master.rgbPictureEssence = true;
}

void parseVC3VideoCodec(std::string_view text, VEXADefaultMetadata& master) {
    // The word fixes the sampling before the scan picks its compression ID, so a word that the scan then refuses leaves
    // the sampling written.
    const auto named = [&](const VC3Name& row) { return row.text == text; };
    // Any row with this word will do here, because the sampling and depth do not depend on the
    // scan.
    const std::uint16_t anyID = util::present(findRow(vc3Names, named), validVC3Name).compressionID;
    master.subsampling = vc3Subsampling(anyID);
    master.componentDepth = vc3ComponentDepth(anyID);
    master.rgbPictureEssence = master.subsampling == subsampling444;
    const auto scanned = [&](const VC3Name& row) { return named(row) && row.progressive == master.progressive; };
    // The same word can stand for different compression IDs in the two scans, so the row must
    // agree with `master.progressive`. The row also supplies the display size, which the name does
    // not state.
    const VC3Name& name = util::present(findRow(vc3Names, scanned), validVC3Name);
    master.profileAndLevel = name.compressionID;
    master.displaySize = name.displaySize;
}

void completeStandardDefinition(VEXADefaultMetadata& master, EssenceFamily family) {
    // Heights are those of one field, and the height tells the two line standards apart: a DV
    // picture of 288 lines gets 4:2:0, and one of 240 lines gets 4:1:1.
    constexpr struct {
        EssenceFamily family;
        PictureSize displaySize;
        Subsampling subsampling;
        VideoLineMap lineMap;
    } rasters[] = {
        {EssenceFamily::d10, {720, 288}, subsampling422, {7, 320}},
        {EssenceFamily::d10, {720, 243}, subsampling422, {7, 270}},
        {EssenceFamily::dv, {720, 288}, subsampling420, {23, 335}},
        {EssenceFamily::dv, {720, 240}, subsampling411, {7, 285}},
    };
    master.componentDepth = 8;
    // A size that is not listed keeps its sampling and line map; only the depth is set for it.
    for (const auto& raster : rasters)
        if (raster.family == family && raster.displaySize == master.displaySize) {
            master.subsampling = raster.subsampling;
            master.videoLineMap = raster.lineMap;
        }
}

void completeMPEG(VEXADefaultMetadata& master) {
    const std::uint32_t height = master.displaySize.second;
    const bool is720p = master.progressive && height == 720;
    if (master.mpeg4StudioProfile) {
        // Scales the bit rate in place, so a second call would scale it again. A 720p picture
        // takes half the rate of its quality before the edit rate is applied: at half the quality
        // frame rate it ends at a quarter.
        master.bitRate = static_cast<std::uint32_t>(master.bitRate / (is720p ? 2 : 1) * roundedUpRate(master.editRate) /
                                                    trVoQualityFrameRate);
        master.componentDepth = 10;
        // The profile is looked up from the scaled bit rate and the depth, so both must be set
        // before this call.
        master.profileAndLevel = mpeg4StudioProfileAndLevel(master.displaySize, master.progressive, master.subsampling,
                                                            master.componentDepth, master.editRate, master.bitRate);
    } else if (findRow(mpegHDProfiles, &Spelling::value, master.profileAndLevel)) {
        master.componentDepth = 8;
        master.subsampling =
            master.profileAndLevel == MPEGProfileAndLevel::profile422AtHigh ? subsampling422 : subsampling420;
    }
    // 540 is the field height of interlaced 1080-line pictures. Other heights keep their line map.
    if (height == 1080 || height == 540 || is720p)
        master.videoLineMap = hdVideoLineMap(height, master.progressive);
}

void completeRaw(VEXADefaultMetadata& master, const PictureSize& otherMappedSize) {
    master.componentDepth = 0;
    master.subsampling = {};
    // The two raw families share the 3840 by 2160 raster and differ in the second size. Any other
    // size leaves the line map as it was.
    if (isOneOf(master.displaySize, PictureSize{3840, 2160}, otherMappedSize))
        master.videoLineMap = hdVideoLineMap(master.displaySize.second, true);
}

void completeUncompressed(VEXADefaultMetadata& master) {
    master.componentDepth = 10;
    master.subsampling = subsampling422;
    // The frame size depends on the depth and sampling set just above, and the bit rate on the
    // frame size.
    const std::uint32_t frameSize =
        uncompressedFrameSize(master.displaySize, master.subsampling, master.progressive, master.componentDepth);
    master.bitRate = bitRateOfFrames(frameSize, master.editRate);
}

} // namespace

void textToVideoCodec(std::string_view text, VEXADefaultMetadata& master, NonRealTimeMetadata& record) {
    using enum EssenceFamily;
    master.essenceFormat = textToEssenceFormat(text);
    // Only the AVC and HEVC parsers look for a proxy mark, so the others rely on this reset.
    record.proxyFlag = false;
    // Each family writes the CBG flag at its own point of the name, so one refused before it leaves the flag as it was.
    switch (essenceFamily(master.essenceFormat)) {
    case d10:
        record.cbgFlag = true;
        master.bitRate = requireRow(d10Names, &Spelling::text, text, validVideoCodec).value;
        break;
    case dv:
        record.cbgFlag = true;
        master.bitRate = dvBitRate;
        break;
    case gwProxy:
        record.cbgFlag = true;
        master.bitRate = getGWProxyBitRate();
        break;
    case mpeg:
        // One test sets both flags and also picks the parser, so the three cannot disagree.
        record.cbgFlag = master.mpeg4StudioProfile = text.starts_with("MPEG4TrVo");
        (master.mpeg4StudioProfile ? parseTrVo : parseMPEGHD)(text, master);
        break;
    case ulvoRaw:
        master.profileAndLevel = textToUlvoRawProfileAndLevel(text);
        record.cbgFlag = true;
        master.bitRate = 0;
        break;
    case rvel:
        master.profileAndLevel = textToRVELProfileAndLevel(text);
        record.cbgFlag = true;
        master.bitRate = 0;
        break;
    case avc:
        parseAVCVideoCodec(text, master, record);
        break;
    case hevc:
        parseHEVCVideoCodec(text, master, record);
        record.cbgFlag = false;
        break;
    case vc3:
        parseVC3VideoCodec(text, master);
        record.cbgFlag = true;
        break;
    case proRes:
        parseProResVideoCodec(text, master);
        record.cbgFlag = true;
        break;
    default:
        record.cbgFlag = true;
        break;
    }
}

std::uint32_t lineCountToDisplayHeight(Format::Enum format, std::uint32_t lineCount, bool progressive) {
    if (format == Format::d10) {
        // A D-10 count that is not the stored one of 625 lines is taken for 525 lines. The stored
        // lines are replaced by the displayed ones, which drops the coded lines that are not
        // shown.
        const FieldLineCounts& field = lineCount == 2 * linesOf625Field.stored ? linesOf625Field : linesOf525Field;
        lineCount = 2 * field.displayed;
    }
    // Interlaced pictures keep the height of one field, so 1080 lines become 540.
    return progressive ? lineCount : lineCount / 2;
}

void completePictureParameters(VEXADefaultMetadata& master) {
    using enum EssenceFamily;
    switch (const EssenceFamily family = essenceFamily(master.essenceFormat)) {
    case d10:
    case dv:
        return completeStandardDefinition(master, family);
    case mpeg:
        return completeMPEG(master);
    case ulvoRaw:
        return completeRaw(master, {4096, 2160});
    case rvel:
        return completeRaw(master, {1920, 1080});
    case uncompressed:
        return completeUncompressed(master);
    // The other families need nothing here, as their parsers have already written what the name
    // gives.
    default:
        return;
    }
}

} // namespace vexa
