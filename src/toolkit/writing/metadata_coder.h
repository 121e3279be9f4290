#pragma once

#include "vexa/klv/monitor.h"
#include "vexa/metadata/metadata_handler.h"
#include "vexa/metadata/model/model_coder.h"
#include "vexa/mxf/header/metadata_coder.h"

#include <memory>

namespace vexa {

/// Writes models and XML documents as the KLV of header metadata. Its primers also hold the tags of the index table
/// segments, and the tags of chosen labels can be fixed beforehand.
class VEXAMetadataCoder : public VEXAMetadataHandler {
public:
    /// Codes with the default registry; `output` must outlive the coder.
    explicit VEXAMetadataCoder(KLVHandler& output);

    /// An empty pointer stands for a new default registry.
    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory);
    void setDynamicTags(const MXFPrimer& tags) { presetTags_ = tags; }
    void setKAGSize(std::uint32_t kagSize) { setCoder_->setKAGSize(kagSize); }

    /// Forgets a block that an exception has left open, so that another can begin.
    void abandonBlock();

    void startMetadata() override;
    void endMetadata() override;
    void model(const MetadataModel& objects) override { modelCoder_->model(objects); }
    MXFMetadataModelSize modelSize(const MetadataModel& objects, std::uint8_t berLengthForm) override {
        return modelCoder_->modelSize(objects, berLengthForm);
    }
    void xmlMetadata(const char* data, std::size_t size) override;

private:
    MXFPrimer presetTags_;
    KLVMonitor monitor_;
    std::unique_ptr<MXFMetadataCoder> setCoder_;
    std::shared_ptr<MXFMetadataFactory> factory_;
    std::unique_ptr<MXFMetadataModelCoder> modelCoder_;
    bool inBlock_ = false;
};

} // namespace vexa
