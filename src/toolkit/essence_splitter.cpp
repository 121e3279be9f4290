/*
 * Widens the generic container splitter's key tests with private picture and data keys and with an
 * optional classifier. Each test asks the base class first and the classifier last, so a
 * classifier can add keys but cannot reject one already accepted.
 */
#include "vexa/toolkit/essence_splitter.h"

#include "mxf/container/own_key_tests.h"
#include "vexa/formats/essence/element_keys.h"

namespace vexa {
namespace {

constexpr KLVKey privatePictureKey = "06.0e.2b.34.01.02.01.01.0e.06.03.01.15.01.40.00"_ul;
constexpr KLVKey privateDataKey = "06.0e.2b.34.01.02.01.01.0e.06.03.01.17.01.40.00"_ul;

// Like every essence element key, the private keys are matched whatever their registry version.
bool isPrivatePicture(const KLVKey& key) {
    // Both the general element test and the picture test call this, which keeps them in agreement
    // when a key is added.
    return key == elementKeys::ulvoRawPicture || key == elementKeys::rvelPicture || key == privatePictureKey;
}

bool isPrivateData(const KLVKey& key) {
    return key == privateDataKey;
}

} // namespace

VEXAEssenceSplitter::VEXAEssenceSplitter(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier,
                                         bool allowMixedEssenceKinds)
    : classifier_(std::move(classifier)), allowMixedEssenceKinds_(allowMixedEssenceKinds) {
    // Tests the member, since the parameter has been moved from. The typeid names this class even
    // while a derived object is being built.
    if (!classifier_)
        GCSplitterOwnKeyTests::declare(*this, typeid(VEXAEssenceSplitter));
}

bool VEXAEssenceSplitter::isEssenceElement(const KLVKey& key) const {
    return MXFGCSplitter::isEssenceElement(key) || isPrivatePicture(key) || isPrivateData(key) ||
           (classifier_ && classifier_->isEssenceElement(key));
}

bool VEXAEssenceSplitter::isPictureElement(const KLVKey& key) const {
    return MXFGCSplitter::isPictureElement(key) || isPrivatePicture(key) ||
           (classifier_ && classifier_->isPictureElement(key));
}

// There is no private sound key, so only the base class and the classifier decide.
bool VEXAEssenceSplitter::isSoundElement(const KLVKey& key) const {
    return MXFGCSplitter::isSoundElement(key) || (classifier_ && classifier_->isSoundElement(key));
}

bool VEXAEssenceSplitter::isDataElement(const KLVKey& key) const {
    return MXFGCSplitter::isDataElement(key) || isPrivateData(key) || (classifier_ && classifier_->isDataElement(key));
}

bool VEXAEssenceSplitter::isCompoundElement(const KLVKey& key) const {
    return MXFGCSplitter::isCompoundElement(key) || (classifier_ && classifier_->isCompoundElement(key));
}

} // namespace vexa
