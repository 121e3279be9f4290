#pragma once

#include "vexa/metadata/model/metadata_factory.h"
#include "vexa/metadata/model/model_handler.h"
#include "vexa/mxf/header/metadata_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Codes an object model as a primer and one set per object: each object before its children, unless the model carries
/// a `setOrderHintKey` property. The model is one object without an owner and all that it holds; one that cannot be
/// coded throws `util::assertion_failure` before anything reaches the output.
class VEXA_API MXFMetadataModelCoder : public MXFMetadataModelHandler {
public:
    /// Both must outlive the coder.
    MXFMetadataModelCoder(MXFMetadataHandler& output, MXFMetadataFactory& factory);

    void startMetadata() override;
    void endMetadata() override;
    void model(const std::vector<std::shared_ptr<MetadataRoot>>& objects) override;
    MXFMetadataModelSize modelSize(const std::vector<std::shared_ptr<MetadataRoot>>& objects,
                                   std::uint8_t berLengthForm) override;

protected:
    /// Gives each label whose tag is 0 the next free tag from 0x8000 up and returns the whole primer in tag order.
    /// Throws `util::assertion_failure` when two labels share a tag or the tags run out.
    virtual MXFPrimer allocateDynamicTags(const MXFPrimerByLabel& primer);

private:
    MXFPrimer completePrimer(const MXFPrimerByLabel& labels);

    MXFMetadataHandler& output_;
    MXFMetadataFactory& factory_;
};

} // namespace vexa
