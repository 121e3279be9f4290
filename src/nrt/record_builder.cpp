/*
 * Fills a record from the elements of a document, each given by its path below the root.
 * startElement looks the path up in a table of readers that take the attributes, and endElement
 * picks up the values that are text; paths in neither are ignored. Values go to the master
 * metadata or to the record itself. Order matters: a reader may use what an earlier element
 * stored, such as the time zone of the root, the timecode base of the LtcChangeTable or the scan
 * type of the VideoFrame.
 */
#include "nrt/record_builder.h"

#include "formats/table_lookup.h"
#include "nrt/codec_names/codec_names.h"
#include "nrt/values/aspect.h"
#include "nrt/values/audio.h"
#include "nrt/values/date_time.h"
#include "nrt/values/frame_rates.h"
#include "nrt/values/hex_values.h"
#include "nrt/values/numbers.h"
#include "nrt/values/words.h"

namespace vexa {
namespace {

constexpr std::string_view aliasPath = "/Title/Alias";
constexpr std::string_view colourCorrectionsPath = "/ExtendedContents/ColorCorrectionCollection";

struct CDLPath {
    std::string_view path;
    CDLElement element;
};

constexpr CDLPath cdlPaths[] = {
    {"/ColorCorrection/SOPNode/Slope", cdlSlope},
    {"/ColorCorrection/SOPNode/Offset", cdlOffset},
    {"/ColorCorrection/SOPNode/Power", cdlPower},
    {"/ColorCorrection/SatNode/Saturation", cdlSaturation},
};

/// What the enclosing element has appended, unless a name with "/" in it has faked the path.
auto& enclosing(auto& list) {
    util::check(!list.empty(), "has started");
    return list.back();
}

} // namespace

/// An attribute that is absent reads as the empty text.
class RecordBuilder::Attributes {
public:
    explicit Attributes(const XMLAttributes& attributes) : attributes_(attributes) {}

    bool has(std::string_view name) const {
        const XMLAttribute* found = attributes_.find(name);
        return found && !found->localName.empty();
    }

    std::string operator[](std::string_view name) const {
        const XMLAttribute* found = attributes_.find(name);
        return found ? found->value : std::string();
    }

private:
    const XMLAttributes& attributes_;
};

RecordBuilder::RecordBuilder() {
    // Both names share one object: what the readers store through `master_` appears in the record.
    record_.masterMetadata = master_;
}

void RecordBuilder::startElement(std::string_view path, const XMLAttributes& attributes) {
    struct Reader {
        std::string_view path;
        void (RecordBuilder::*read)(const Attributes&);
    };
    static constexpr Reader readers[] = {
        {"", &RecordBuilder::readRoot},
        {"/TargetMaterial", &RecordBuilder::readTargetMaterial},
        {"/Duration", &RecordBuilder::readDuration},
        {"/LtcChangeTable", &RecordBuilder::readLtcChangeTable},
        {"/LtcChangeTable/LtcChange", &RecordBuilder::readLtcChange},
        {"/CreationDate", &RecordBuilder::readCreationDate},
        {"/LastUpdate", &RecordBuilder::readLastUpdate},
        {"/KeyFrame", &RecordBuilder::readKeyFrame},
        {"/VideoFormat/VideoRecPort", &RecordBuilder::readVideoRecPort},
        {"/VideoFormat/VideoFrame", &RecordBuilder::readVideoFrame},
        {"/VideoFormat/VideoLayout", &RecordBuilder::readVideoLayout},
        {"/AudioFormat", &RecordBuilder::readAudioFormat},
        {"/AudioFormat/AudioRecPort", &RecordBuilder::readAudioRecPort},
        {"/Creator", &RecordBuilder::readCreator},
        {"/Title", &RecordBuilder::readTitle},
        {aliasPath, &RecordBuilder::readAlias},
        {"/AcquisitionRecord/Group", &RecordBuilder::readGroup},
        {"/AcquisitionRecord/Group/Item", &RecordBuilder::readItem},
        {"/AcquisitionRecord/ChangeTable", &RecordBuilder::readChangeTable},
        {"/AcquisitionRecord/ChangeTable/Event", &RecordBuilder::readEvent},
        {"/UserDescriptiveMetadata/Meta", &RecordBuilder::readMeta},
        {colourCorrectionsPath, &RecordBuilder::readColourCorrections},
    };
    // Only the whole path counts, so an element in an unexpected place is skipped like an unknown
    // one.
    if (const Reader* reader = findRow(readers, &Reader::path, path))
        (this->*reader->read)(Attributes(attributes));
}

// Text is complete only at the end of an element. The collection's own path has to be tested
// before the prefix test, which it would pass too; by then its children have ended, so the values
// are ready to copy. For the children the prefix is cut:
// "/ExtendedContents/ColorCorrectionCollection/ColorCorrection/SatNode/Saturation" is looked up as
// "/ColorCorrection/SatNode/Saturation".
void RecordBuilder::endElement(std::string_view path, const std::string& text) {
    if (path == aliasPath)
        record_.titleAlias = text;
    else if (path == "/Description")
        record_.description = text;
    else if (path == colourCorrectionsPath)
        record_.ascCdl = ascCdlValues_;
    else if (path.starts_with(colourCorrectionsPath))
        if (const CDLPath* numbers = findRow(cdlPaths, &CDLPath::path, path.substr(colourCorrectionsPath.size())))
            textToCDL(numbers->element, text, ascCdlValues_);
}

void RecordBuilder::readRoot(const Attributes& attributes) {
    const auto [timestamp, zone] = textToDateTime(attributes["lastUpdate"]);
    record_.lastUpdate = timestamp;
    record_.timeZone = zone;
}

void RecordBuilder::readTargetMaterial(const Attributes& attributes) {
    master_->materialPackageUID = textToUMID(attributes["umidRef"]);
    if (attributes.has("status"))
        record_.targetMaterialStatus = targetMaterialStatuses.fromText(attributes["status"]);
}

void RecordBuilder::readDuration(const Attributes& attributes) {
    const std::string value = attributes["value"];
    // "-1" is taken out before the unsigned reading, which has no negative numbers.
    master_->duration = value == "-1" ? unknownDuration : static_cast<std::int64_t>(textToUInt64(value));
}

// subFrames wins over halfStep; with neither, or with a false halfStep, the number is 1.
// readLtcChange needs both fields, so they are set when the table starts, before its children.
void RecordBuilder::readLtcChangeTable(const Attributes& attributes) {
    ltcTcFps_ = textToUInt16(attributes["tcFps"]);
    if (attributes.has("subFrames"))
        ltcSubFrames_ = textToUInt8(attributes["subFrames"]);
    else
        ltcSubFrames_ = attributes.has("halfStep") && textToBoolean(attributes["halfStep"]) ? 2 : 1;
}

void RecordBuilder::readLtcChange(const Attributes& attributes) {
    const std::uint64_t frame = textToUInt64(attributes["frameCount"]);
    const LtcChangeStatus::Enum status = ltcChangeStatuses.fromText(attributes["status"]);
    const SMPTE12MTimecode value = hexTextToTimecodeBytes(attributes["value"]);
    record_.ltcChanges.push_back({frame, value, status});
    // The address at frame 0 also gives the master its start timecode and drop-frame flag; a later
    // change at frame 0 would replace them. Changes at other frames only join the list.
    if (frame == 0) {
        master_->startTimecode = ltcCount(ltcTcFps_, ltcSubFrames_, value);
        master_->dropFrame = value.dropFrame();
    }
}

// Reads the date as the last modified one and copies it, so both are equal until a LastUpdate
// follows. One that came earlier would be overwritten.
void RecordBuilder::readCreationDate(const Attributes& attributes) {
    readLastUpdate(attributes);
    master_->creationDate = master_->lastModifiedDate;
}

void RecordBuilder::readLastUpdate(const Attributes& attributes) {
    const auto [timestamp, zone] = textToDateTime(attributes["value"]);
    master_->lastModifiedDate = timestamp;
    // The record has one zone for all its dates. When they disagree it becomes empty, and a
    // further date with a zone clears it again rather than setting it.
    if (zone != record_.timeZone)
        record_.timeZone.clear();
}

void RecordBuilder::readKeyFrame(const Attributes& attributes) {
    record_.keyFrame = textToUInt64(attributes["frameCount"]);
}

void RecordBuilder::readVideoRecPort(const Attributes& attributes) {
    record_.videoRecPort = videoPorts.fromText(attributes["port"]);
}

void RecordBuilder::readVideoFrame(const Attributes& attributes) {
    const std::string formatFps = attributes["formatFps"];
    // The one text gives both the rate and the scan type. They are stored first, so that
    // textToVideoCodec receives a master that has them.
    master_->editRate = textToFormatFps(formatFps);
    master_->progressive = formatFpsIsProgressive(formatFps);
    if (attributes.has("captureFps"))
        record_.captureFps = textToCaptureFps(attributes["captureFps"]);
    textToVideoCodec(attributes["videoCodec"], *master_, record_);
    record_.transferChar = attributes["transferChar"];
}

void RecordBuilder::readVideoLayout(const Attributes& attributes) {
    if (attributes.has("aspectRatio"))
        master_->aspectRatio = textToRatio(attributes["aspectRatio"], ':');
    // The line count becomes a display height again, the reverse of lineCountOf, by means of the
    // format and scan type that readVideoFrame stored; a VideoLayout before its VideoFrame would
    // be converted without them.
    const std::uint32_t lineCount = textToUInt32(attributes["numOfVerticalLine"]);
    master_->displaySize = {textToUInt32(attributes["pixel"]),
                            lineCountToDisplayHeight(master_->essenceFormat, lineCount, master_->progressive)};
    if (attributes.has("flip"))
        record_.flip = attributes["flip"];
    completePictureParameters(*master_);
}

void RecordBuilder::readAudioFormat(const Attributes& attributes) {
    master_->channelCount = textToUInt16(attributes["numOfChannel"]);
    // One track for each channel: 4 channels give the counts 1, 1, 1, 1.
    master_->audioTrackChannelCounts.assign(master_->channelCount, 1);
}

// Ports and sampling rates grow by one for each element, channel status only for AES3 codecs.
void RecordBuilder::readAudioRecPort(const Attributes& attributes) {
    record_.audioRecPorts.push_back(audioPorts.fromText(attributes["port"]));
    if (const std::string codec = attributes["audioCodec"]; isAES3AudioCodec(codec)) {
        master_->fixedChannelStatusData.push_back(textToChannelStatus(codec));
        const std::uint32_t bits = textToAudioCodec(codec);
        // A depth of 0 counts as not yet set; after that each AES3 port must state the same one,
        // so 24 followed by 16 fails.
        util::check(isOneOf(master_->quantizationBits, 0u, bits), "consistent audioCodec");
        master_->quantizationBits = bits;
    }
    master_->audioSamplingRates.push_back(
        {static_cast<std::int32_t>(textToUInt32OrUnknown(attributes["samplingRate"])), 1});
}

void RecordBuilder::readCreator(const Attributes& attributes) {
    record_.creatorName = attributes["name"];
}

void RecordBuilder::readTitle(const Attributes& attributes) {
    record_.title = attributes["usAscii"];
}

void RecordBuilder::readAlias(const Attributes& attributes) {
    if (attributes.has("xml:lang"))
        record_.titleAliasLang = attributes["xml:lang"];
}

void RecordBuilder::readGroup(const Attributes& attributes) {
    record_.acquisitionGroups.emplace_back().name = attributes["name"];
}

void RecordBuilder::readItem(const Attributes& attributes) {
    // The group that started last encloses the item, because readGroup appends at the start tag.
    enclosing(record_.acquisitionGroups).items.emplace_back(attributes["name"], attributes["value"]);
}

void RecordBuilder::readChangeTable(const Attributes& attributes) {
    const auto& change =
        record_.acquisitionChanges.emplace_back(std::make_shared<NonRealTimeMetadata::AcquisitionChange>());
    change->group = attributes["group"];
    change->name = attributes["name"];
}

void RecordBuilder::readEvent(const Attributes& attributes) {
    enclosing(record_.acquisitionChanges)
        ->events.push_back({textToUInt32(attributes["frameCount"]), attributes["value"], attributes["reading"],
                            acquisitionEventStatuses.fromText(attributes["status"])});
}

void RecordBuilder::readMeta(const Attributes& attributes) {
    record_.userDescriptiveMetadata.emplace_back(attributes["name"], attributes["content"]);
}

void RecordBuilder::readColourCorrections(const Attributes&) {
    // Starting from the identity gives nodes that the document omits their neutral values, and
    // keeps a second collection from inheriting the first.
    ascCdlValues_ = identityCDL();
}

} // namespace vexa
