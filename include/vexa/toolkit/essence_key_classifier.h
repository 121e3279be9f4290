#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

namespace vexa {

/// Tells which keys are generic-container essence elements, and of what kind.
class VEXA_API VEXAGCEssenceKeyClassifier {
public:
    virtual ~VEXAGCEssenceKeyClassifier() = default;

    /// Whether the key is that of an essence element of any kind.
    virtual bool isEssenceElement(const KLVKey& key) = 0;

    /// Whether the key is that of a picture element.
    virtual bool isPictureElement(const KLVKey& key) = 0;

    /// Whether the key is that of a sound element.
    virtual bool isSoundElement(const KLVKey& key) = 0;

    /// Whether the key is that of a data element.
    virtual bool isDataElement(const KLVKey& key) = 0;

    /// Whether the key is that of a compound element.
    virtual bool isCompoundElement(const KLVKey& key) = 0;
};

} // namespace vexa
