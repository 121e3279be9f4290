/*
 * Writes a record as an XML document, sent as events to an XMLContentHandler. The coder makes one
 * Document for each record it handles, and Document::write walks the record from top to bottom,
 * opening the namespace mappings before the root element and closing them after it. Elements pass
 * through enclose, which runs a callback between the start and end events, so the nesting of the
 * lambdas is the nesting of the XML. Empty attribute values are dropped on the way unless marked
 * otherwise, which is how optional fields disappear.
 */
#include "vexa/nrt/coder.h"

#include "formats/table_lookup.h"
#include "nrt/codec_names/codec_names.h"
#include "nrt/values/asc_cdl.h"
#include "nrt/values/aspect.h"
#include "nrt/values/audio.h"
#include "nrt/values/date_time.h"
#include "nrt/values/frame_rates.h"
#include "nrt/values/hex_values.h"
#include "nrt/values/words.h"
#include "vexa/util/timecode_base.h"

#include <initializer_list>

namespace vexa {
namespace {

using std::to_string;

struct Namespace {
    const char* prefix;
    const char* uri;
};

constexpr Namespace nrtNamespace{"", "urn:schemas-quorvaPlate:nonRealTimeMeta:ver.2.00"};
constexpr Namespace libNamespace{"lib", "urn:schemas-quorvaPlate:lib:ver.2.00"};
constexpr Namespace cdlNamespace{"cdl", "urn:ASC:CDL:v1.01"};
// The XML standard binds this prefix itself, so write() announces no mapping for it.
constexpr Namespace xmlNamespace{"xml", "http://www.w3.org/XML/1998/namespace"};

struct Name {
    Name(const char* localName, Namespace in = nrtNamespace) : local(localName), space(in) {}
    // The inner brackets matter: a char added to a const char* would move the pointer, not join
    // text. "Alias" in `libNamespace` gives "lib:Alias"; an empty prefix gives the bare name.
    std::string qualified() const { return *space.prefix ? space.prefix + (':' + local) : local; }

    std::string local;
    Namespace space;
};

struct Attribute {
    const char* name;
    std::string value;
    bool evenIfEmpty = false;
};

constexpr bool always = true;

// An empty value means that the attribute is left out, so callers pass "" for what the record does
// not have.
XMLAttributes makeAttributes(std::initializer_list<Attribute> attributes) {
    XMLAttributes list;
    for (const Attribute& attribute : attributes)
        if (attribute.evenIfEmpty || !attribute.value.empty())
            list.append(attribute.name, attribute.value);
    return list;
}

/// Sends one record.
class Document {
public:
    // Looks for absent pointers before the first event is sent, so that none of them can break off
    // a document halfway. writeAcquisitionRecord relies on this when it dereferences each change.
    Document(XMLContentHandler& writer, const NonRealTimeMetadata& record)
        : writer_(writer), record_(record), master_(util::present(record.masterMetadata, "metadata is present")) {
        for (const auto& change : record.acquisitionChanges)
            util::checkPresent(change, "acquisition change is present");
    }

    void write() {
        writer_.startDocument();
        writer_.startPrefixMapping(nrtNamespace.prefix, nrtNamespace.uri);
        writer_.startPrefixMapping(libNamespace.prefix, libNamespace.uri);
        element("NonRealTimeMeta", {{"lastUpdate", dateText(record_.lastUpdate)}}, [&] {
            writeMaterial();
            element("VideoFormat", {}, [&] { writeVideoFormat(); });
            writeAudioFormat();
            writeDescription();
            writeAcquisitionRecord();
            writeUserMetadata();
            if (record_.ascCdl)
                element("ExtendedContents", {}, [&] { writeColourCorrection(*record_.ascCdl); });
        });
        writer_.endPrefixMapping(libNamespace.prefix);
        writer_.endPrefixMapping(nrtNamespace.prefix);
        writer_.endDocument();
    }

private:
    // Every element goes out here, with the same names in both events. The attributes are complete
    // before `content` runs, so nested elements cannot add to them.
    void enclose(const Name& name, const XMLAttributes& attributes, auto content) {
        const std::string qualified = name.qualified();
        writer_.startElement(name.space.uri, name.local, qualified, attributes);
        content();
        writer_.endElement(name.space.uri, name.local, qualified);
    }

    void element(const Name& name, std::initializer_list<Attribute> attributes, auto content) {
        enclose(name, makeAttributes(attributes), content);
    }

    void element(const Name& name, std::initializer_list<Attribute> attributes) {
        element(name, attributes, [] {});
    }

    // Takes ready-made attributes because `xml:lang` needs a namespace, which an Attribute cannot
    // hold.
    void textElement(const Name& name, const std::string& text, const XMLAttributes& attributes = {}) {
        enclose(name, attributes, [&] { writer_.characters(text); });
    }

    std::string dateText(const MXFTimestamp& time) const { return dateTimeToText(time, record_.timeZone); }

    void writeMaterial() {
        const auto& status = record_.targetMaterialStatus;
        element("TargetMaterial", {{"umidRef", umidToText(master_.getMaterialPackageUID())},
                                   {"status", status ? targetMaterialStatuses.toText(*status) : ""}});
        element("Duration", {{"value", to_string(master_.getDuration())}});
        writeLtcChangeTable();
        const MXFTimestamp created = master_.getCreationDate();
        element("CreationDate", {{"value", dateText(created)}});
        // Left out when equal to the creation date; readCreationDate sets both dates, so the
        // record reads back the same.
        if (const MXFTimestamp modified = master_.getLastModifiedDate(); modified != created)
            element("LastUpdate", {{"value", dateText(modified)}});
        if (record_.keyFrame)
            element("KeyFrame", {{"frameCount", to_string(*record_.keyFrame)}});
    }

    // A multiplier of 1 is stated by neither attribute, 2 by halfStep="true" and others by their
    // number, such as subFrames="4". readLtcChangeTable undoes this.
    void writeLtcChangeTable() {
        std::uint8_t multiplier = 0;
        const std::uint16_t base = timecodeBaseForEditRate(master_.getEditRate(), multiplier);
        element("LtcChangeTable",
                {{"tcFps", to_string(base)},
                 {"halfStep", multiplier == 2 ? "true" : ""},
                 {"subFrames", isOneOf(multiplier, 1, 2) ? "" : to_string(multiplier)}},
                [&] {
                    for (const auto& change : record_.ltcChanges)
                        writeLtcChange(change);
                    if (record_.ltcChanges.empty())
                        writeContinuousTimecode();
                });
    }

    // Describes timecode that runs without a break by its first and last frames: a duration of 100
    // gives `increment` at frame 0 and `end` at frame 99. One frame gives only `end` at 0, and a
    // duration of 0 or less only `increment` at 0.
    void writeContinuousTimecode() {
        const auto writeAt = [&](std::uint64_t frame, LtcChangeStatus::Enum status) {
            // Added in 64 bits, then cut to the low 32: a start timecode of 1000 puts frame 99 at
            // count 1099.
            const auto count =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(master_.getStartTimecode()) + frame);
            writeLtcChange({frame, ltcTimeAddress(master_.getEditRate(), master_.isDropFrame(), count), status});
        };
        const std::int64_t duration = master_.getDuration();
        if (duration != 1)
            writeAt(0, LtcChangeStatus::increment);
        // Subtracting 1 from 0 would turn into a huge unsigned frame number.
        if (duration > 0)
            writeAt(static_cast<std::uint64_t>(duration - 1), LtcChangeStatus::end);
    }

    void writeLtcChange(const NonRealTimeMetadata::LtcChange& change) {
        element("LtcChange", {{"frameCount", to_string(change.frameCount)},
                              {"value", timeAddressToText(change.value)},
                              {"status", ltcChangeStatuses.toText(change.status)}});
    }

    void writeVideoFormat() {
        if (record_.videoRecPort)
            element("VideoRecPort", {{"port", videoPorts.toText(*record_.videoRecPort)}});
        const MXFRational editRate = master_.getEditRate();
        const bool progressive = master_.isProgressive();
        // A record that has no capture rate states the edit rate for it. The codec name can fail
        // for parameters that no table knows, and this happens after the document has begun.
        element("VideoFrame", {{"videoCodec", videoCodecToText(record_)},
                               {"captureFps", frameRateToText(record_.captureFps.value_or(editRate), progressive)},
                               {"formatFps", frameRateToText(editRate, progressive)},
                               {"transferChar", record_.transferChar}});

        const EssenceFamily family = essenceFamily(master_.getEssenceFormat());
        const MXFRational geometry =
            pictureGeometry(family, master_.getAspectRatio(), master_.getDisplaySize(), progressive);
        // Serves twice below: it picks the value and also forces the attribute out, so these two
        // families state pixelAspect even with an empty text while the others omit it.
        const bool statesPixelAspect = isOneOf(family, EssenceFamily::rvel, EssenceFamily::proRes);
        element("VideoLayout",
                {{"pixel", to_string(master_.getDisplaySize().first)},
                 {"numOfVerticalLine", to_string(lineCountOf(master_))},
                 {"aspectRatio", aspectRatioToText(master_.getAspectRatio(), geometry)},
                 {"flip", record_.flip},
                 {"pixelAspect", statesPixelAspect ? pixelAspectToText(geometry) : "", statesPixelAspect}});
    }

    void writeAudioFormat() {
        const std::uint32_t count = master_.getChannelCount();
        element("AudioFormat", {{"numOfChannel", to_string(count)}}, [&] {
            for (std::uint32_t channel = 0; channel < count; ++channel)
                writeAudioPort(channel);
        });
    }

    void writeAudioPort(std::uint32_t channel) {
        // The list of ports may be shorter than the channel count: with 4 channels and 2 ports,
        // channels 2 and 3 get `mxf`. Channels count from 0 here but from 1 in trackDst, so
        // channel 0 goes to "CH1".
        const auto& ports = record_.audioRecPorts;
        element("AudioRecPort",
                {{"port", audioPorts.toText(channel < ports.size() ? ports[channel] : AudioPort::mxf)},
                 {"audioCodec", audioCodecToText(master_.getEssenceFormat(), master_.getQuantizationBits(),
                                                 master_.getFixedChannelStatusData(channel))},
                 {"trackDst", "CH" + to_string(channel + 1)},
                 {"samplingRate", samplingRateToText(master_.getAudioSamplingRate(channel))}});
    }

    void writeDescription() {
        if (!record_.creatorName.empty())
            element("Creator", {{"name", record_.creatorName}});
        // An alias alone still needs its Title around it, which then states an empty usAscii.
        if (!record_.title.empty() || !record_.titleAlias.empty())
            element("Title", {{"usAscii", record_.title, always}}, [&] { writeAlias(); });
        if (!record_.description.empty())
            textElement("Description", record_.description);
    }

    void writeAlias() {
        if (record_.titleAlias.empty())
            return;
        XMLAttributes attributes;
        // The prefixed name is "xml:lang", under which readAlias looks the attribute up.
        if (const Name lang("lang", xmlNamespace); !record_.titleAliasLang.empty())
            attributes.append({lang.space.uri, lang.local, lang.qualified(), record_.titleAliasLang});
        textElement({"Alias", libNamespace}, record_.titleAlias, attributes);
    }

    void writeAcquisitionRecord() {
        if (record_.acquisitionGroups.empty() && record_.acquisitionChanges.empty())
            return;
        element("AcquisitionRecord", {}, [&] {
            for (const auto& group : record_.acquisitionGroups)
                writeGroup(group);
            for (const auto& change : record_.acquisitionChanges)
                writeChangeTable(*change);
        });
    }

    void writeGroup(const NonRealTimeMetadata::AcquisitionGroup& group) {
        element("Group", {{"name", group.name}}, [&] {
            for (const auto& [name, value] : group.items)
                element("Item", {{"name", name, always}, {"value", value, always}});
        });
    }

    void writeChangeTable(const NonRealTimeMetadata::AcquisitionChange& change) {
        element("ChangeTable", {{"name", change.name, always}, {"group", change.group}}, [&] {
            // Empty values and readings are omitted; the reader takes an absent attribute as the
            // empty text, so nothing is lost.
            for (const auto& event : change.events)
                element("Event", {{"frameCount", to_string(event.frameCount)},
                                  {"value", event.value},
                                  {"reading", event.reading},
                                  {"status", acquisitionEventStatuses.toText(event.status)}});
        });
    }

    void writeUserMetadata() {
        if (record_.userDescriptiveMetadata.empty())
            return;
        element("UserDescriptiveMetadata", {}, [&] {
            for (const auto& [name, content] : record_.userDescriptiveMetadata)
                element("Meta", {{"name", name, always}, {"content", content, always}});
        });
    }

    // All numbers lie in one list, and each CDLElement tells cdlToText which of them to write.
    void writeColourCorrection(const std::vector<Binary16>& values) {
        const auto writeNode = [&](const char* name, std::initializer_list<CDLElement> children) {
            element({name, cdlNamespace}, {}, [&] {
                for (const CDLElement& child : children)
                    textElement({child.name, cdlNamespace}, cdlToText(child, values));
            });
        };
        // This mapping covers only the colour correction, so documents without one do not declare
        // it.
        writer_.startPrefixMapping(cdlNamespace.prefix, cdlNamespace.uri);
        element({"ColorCorrectionCollection", cdlNamespace}, {}, [&] {
            // A space is not empty, so makeAttributes keeps the id.
            element({"ColorCorrection", cdlNamespace}, {{"id", " "}}, [&] {
                writeNode("SOPNode", {cdlSlope, cdlOffset, cdlPower});
                writeNode("SatNode", {cdlSaturation});
            });
        });
        writer_.endPrefixMapping(cdlNamespace.prefix);
    }

    // References only: the record and the writer must outlive the Document, which handle() keeps
    // for a single statement.
    XMLContentHandler& writer_;
    const NonRealTimeMetadata& record_;
    VEXAMasterMetadata& master_;
};

class NonRealTimeMetadataCoder : public NonRealTimeMetadataHandler {
public:
    explicit NonRealTimeMetadataCoder(std::shared_ptr<XMLContentHandler> writer) : writer_(std::move(writer)) {}

    void handle(const NonRealTimeMetadata& record) override { Document(*writer_, record).write(); }

private:
    std::shared_ptr<XMLContentHandler> writer_;
};

} // namespace

std::shared_ptr<NonRealTimeMetadataHandler> createNonRealTimeMetadataCoder(std::shared_ptr<XMLContentHandler> writer) {
    // Tested once here, since handle() dereferences the writer without a look.
    util::checkPresent(writer, "writer is present");
    return std::make_shared<NonRealTimeMetadataCoder>(std::move(writer));
}

} // namespace vexa
