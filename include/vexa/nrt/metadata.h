#pragma once

#include "vexa/acquisition/binary16.h"
#include "vexa/formats/master_metadata.h"
#include "vexa/nrt/codes.h"
#include "vexa/util/export.h"
#include "vexa/util/rational.h"
#include "vexa/util/smpte12m_timecode.h"
#include "vexa/util/timestamp.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vexa {

/// The contents of one NonRealTimeMeta document, the XML metadata that accompanies a clip.
///
/// What also describes the essence is in the master metadata. An empty text, list or optional means absent. A copy
/// shares the master metadata and the change tables with its original.
struct NonRealTimeMetadata {
    /// A name and its value.
    using AcquisitionItem = std::pair<std::string, std::string>;
    /// A name and its content.
    using UserDescriptiveMeta = std::pair<std::string, std::string>;

    /// Settings of the camera that hold for the whole clip.
    struct AcquisitionGroup {
        std::string name;                   ///< Such as "Camera"; may be empty.
        std::vector<AcquisitionItem> items; ///< In the order of the document.

        /// Compares field by field.
        bool operator==(const AcquisitionGroup&) const = default;
    };

    /// What happened to a setting at one frame.
    struct AcquisitionEvent {
        std::uint32_t frameCount = 0; ///< From the start of the clip.
        std::string value;            ///< The setting, such as "F4"; empty when not given.
        std::string reading;          ///< Kept as written; empty when not given.
        /// What kind of event it is.
        AcquisitionEventStatus::Enum status = AcquisitionEventStatus::none;

        /// Compares field by field.
        bool operator==(const AcquisitionEvent&) const = default;
    };

    /// The history of a setting that changes during the clip.
    struct AcquisitionChange {
        std::string name;                     ///< The setting, such as "Iris".
        std::string group;                    ///< The group of the setting, such as "Lens"; may be empty.
        std::vector<AcquisitionEvent> events; ///< In the order of the document.

        /// Compares field by field.
        bool operator==(const AcquisitionChange&) const = default;
    };

    /// A point at which the longitudinal timecode changes its course.
    struct LtcChange {
        std::uint64_t frameCount = 0; ///< From the start of the clip.
        SMPTE12MTimecode value;       ///< The document holds the time address, which is the first four bytes.
        /// How the timecode runs from this point on.
        LtcChangeStatus::Enum status = LtcChangeStatus::increment;

        /// Compares field by field.
        bool operator==(const LtcChange&) const = default;
    };

    /// The zone text of every date, such as "Z" or "+09:00"; empty when the dates have none or disagree. The parser
    /// brings dates to UTC, but the coder appends this text without shifting the time.
    std::string timeZone;
    MXFTimestamp lastUpdate = currentTimestamp();       ///< When the document last changed.
    std::shared_ptr<VEXAMasterMetadata> masterMetadata; ///< From the parser, always a VEXADefaultMetadata.
    /// The operator's verdict on the clip.
    std::optional<TargetMaterialStatus::Enum> targetMaterialStatus;
    std::optional<std::uint64_t> keyFrame; ///< The frame that stands for the clip.
    /// The input from which the pictures were recorded.
    std::optional<VideoPort::Enum> videoRecPort;
    std::optional<MXFRational> captureFps;      ///< Frames per second; 0/0 is variable, and absent is the edit rate.
    std::string flip;                           ///< How the picture is mirrored, as written.
    std::vector<AudioPort::Enum> audioRecPorts; ///< One per channel; a channel beyond the end is written as MXF.

    bool cbgFlag = false;   ///< Constant bytes per GOP. Only the names of AVC formats show it.
    bool proxyFlag = false; ///< The clip is a proxy. Only the names of AVC and HEVC formats show it.
    /// For the coder only: class AVC by its nominal bit rate rather than its exact one, and HEVC not at all.
    bool codecClassFlag = false;
    /// For the coder only: 12, 26 and 28 select the G, H and I names for R-VEL formats that have no fixed name.
    std::uint32_t rvelModel = 0;

    /// Who made the clip.
    std::string creatorName;
    std::string title;          ///< In US-ASCII.
    std::string titleAlias;     ///< The title in any script.
    std::string titleAliasLang; ///< The language of the alias.
    /// Free text about the clip.
    std::string description;
    std::string transferChar; ///< The transfer characteristic, as written.
    /// The settings of the acquisition record that hold for the whole clip.
    std::vector<AcquisitionGroup> acquisitionGroups;
    /// The change tables of the acquisition record.
    std::vector<std::shared_ptr<AcquisitionChange>> acquisitionChanges;
    std::vector<LtcChange> ltcChanges; ///< When empty, the coder derives them from the start timecode and duration.
    /// The user's own entries, in the order of the document.
    std::vector<UserDescriptiveMeta> userDescriptiveMetadata;

    /// The colour decision: slope, offset and power, each for red, green and blue, and then saturation. The parser
    /// gives all ten; the coder takes those that are missing as neutral.
    std::optional<std::vector<Binary16>> ascCdl;
};

/// Receives clip metadata, one record for each document.
class VEXA_API NonRealTimeMetadataHandler {
public:
    virtual ~NonRealTimeMetadataHandler();

    /// Takes one record. A handler that needs it later copies it.
    virtual void handle(const NonRealTimeMetadata& record) = 0;
};

} // namespace vexa
