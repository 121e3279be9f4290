#include "vexa/klv/element.h"

#include "klv/element_reader.h"

#include <algorithm>

namespace vexa {

KLVElement::KLVElement(const KLVKey& key, std::istream& input, KLVHandler& handler, std::uint8_t& berForm,
                       const Locator& locator, bool seekable)
    : key_(key), input_(input), handler_(handler), berForm_(berForm), locator_(locator), seekable_(seekable) {}

void KLVElement::parseAs(KLVElementKind kind) {
    const std::streamoff position = std::max<std::streamoff>(locator_.streampos(), 0);
    ElementReader(input_, handler_, berForm_, toOffset(position), seekable_).readAfterKey(kind, key_);
}

std::shared_ptr<KLVElement> createKLVElement(const KLVKey& key, std::istream& input, KLVHandler& handler,
                                             std::uint8_t& berForm, const Locator& locator, bool seekable) {
    const auto make = [&]<typename Element>(std::type_identity<Element>) -> std::shared_ptr<KLVElement> {
        return std::make_shared<Element>(key, input, handler, berForm, locator, seekable);
    };
    switch (elementKind(key)) {
    case KLVElementKind::individualItem:
        return make(std::type_identity<KLVIndividualItem>());
    case KLVElementKind::label:
        return make(std::type_identity<KLVLabel>());
    case KLVElementKind::universalSet:
        return make(std::type_identity<KLVUniversalSet>());
    case KLVElementKind::localSet:
        return make(std::type_identity<KLVLocalSet>());
    case KLVElementKind::fixedLengthPack:
        return make(std::type_identity<KLVFixedLengthPack>());
    case KLVElementKind::variableLengthPack:
        return make(std::type_identity<KLVVariableLengthPack>());
    default:
        return make(std::type_identity<KLVWrapper>());
    }
}

} // namespace vexa
