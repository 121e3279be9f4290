#pragma once

#include "vexa/mxf/container/splitter.h"
#include "vexa/toolkit/essence_key_classifier.h"

#include <memory>

namespace vexa {

/// A generic-container splitter that also knows the kit's private element keys and those of a classifier.
class VEXA_API VEXAEssenceSplitter : public MXFGCSplitter {
public:
    /// `classifier` may be empty; it is asked only about keys that nothing else accepts.
    VEXAEssenceSplitter(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier, bool allowMixedEssenceKinds);

    bool isEssenceElement(const KLVKey& key) const override;
    bool isPictureElement(const KLVKey& key) const override;
    bool isSoundElement(const KLVKey& key) const override;
    bool isDataElement(const KLVKey& key) const override;
    bool isCompoundElement(const KLVKey& key) const override;
    bool allowsMixedEssence() const override { return allowMixedEssenceKinds_; }

private:
    std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier_;
    bool allowMixedEssenceKinds_;
};

} // namespace vexa
