#pragma once

#include "nrt/values/asc_cdl.h"
#include "vexa/formats/default_metadata.h"
#include "vexa/nrt/metadata.h"
#include "vexa/nrt/xml_attributes.h"

#include <string>
#include <string_view>

namespace vexa {

/// Builds the record of one document from its elements, which it knows by their paths below the root: "" for the root
/// itself, "/VideoFormat/VideoFrame" and so on. It passes over any other path.
class RecordBuilder {
public:
    RecordBuilder();

    const NonRealTimeMetadata& record() const { return record_; }

    void startElement(std::string_view path, const XMLAttributes& attributes);
    void endElement(std::string_view path, const std::string& text);

private:
    class Attributes;

    void readRoot(const Attributes& attributes);
    void readTargetMaterial(const Attributes& attributes);
    void readDuration(const Attributes& attributes);
    void readLtcChangeTable(const Attributes& attributes);
    void readLtcChange(const Attributes& attributes);
    void readCreationDate(const Attributes& attributes);
    void readLastUpdate(const Attributes& attributes);
    void readKeyFrame(const Attributes& attributes);
    void readVideoRecPort(const Attributes& attributes);
    void readVideoFrame(const Attributes& attributes);
    void readVideoLayout(const Attributes& attributes);
    void readAudioFormat(const Attributes& attributes);
    void readAudioRecPort(const Attributes& attributes);
    void readCreator(const Attributes& attributes);
    void readTitle(const Attributes& attributes);
    void readAlias(const Attributes& attributes);
    void readGroup(const Attributes& attributes);
    void readItem(const Attributes& attributes);
    void readChangeTable(const Attributes& attributes);
    void readEvent(const Attributes& attributes);
    void readMeta(const Attributes& attributes);
    void readColourCorrections(const Attributes& attributes);

    std::shared_ptr<VEXADefaultMetadata> master_ = std::make_shared<VEXADefaultMetadata>(0);
    NonRealTimeMetadata record_;
    std::uint16_t ltcTcFps_ = 0;
    std::uint8_t ltcSubFrames_ = 1;
    std::vector<Binary16> ascCdlValues_ = identityCDL();
};

} // namespace vexa
