/*
 * Writes a set of labelled properties to a KLVHandler as a local set whose item tags come from a
 * primer. codePrimedSet announces the set with the length from primedSetLength, then sends the
 * properties in the order that codingOrder returns. The announced length has to match what is sent
 * afterwards, so both passes leave out private properties through isCoded and choose BER length
 * fields through itemBERForm.
 */
#include "vexa/mxf/header/primed_set.h"

#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/klv/handler.h"
#include "vexa/util/value_coder.h"

#include <algorithm>

namespace vexa {
namespace {

using Property = MXFPropertyMap::value_type;

bool isCoded(const Property& property) {
    return !privatePropertyKeyPattern.matches(property.first);
}

// A value of 127 bytes gets berShortForm, one of 128 bytes berFourByteForm.
std::uint8_t itemBERForm(const Bytes& value) {
    constexpr std::size_t shortFormLimit = 128;
    return value.size() < shortFormLimit ? berShortForm : berFourByteForm;
}

std::vector<KLVKey> orderHint(const MXFPropertyMap& properties) {
    const auto hint = properties.find(propertyOrderHintKey);
    return hint == properties.end() ? std::vector<KLVKey>{} : internalize<std::vector<KLVKey>>(hint->second);
}

// Hinted labels come first in the hint's order, the others in map order: labels 1, 2, 3 with the
// hint 3, 1 give 3, 1, 2. Hinted labels that the set lacks are skipped. The pointers refer into
// `properties`, which must stay unchanged while they are in use.
std::vector<const Property*> codingOrder(const MXFPropertyMap& properties) {
    std::vector<const Property*> order;
    order.reserve(properties.size());
    std::vector<KLVKey> hinted = orderHint(properties);
    for (const KLVKey& label : hinted)
        if (const auto property = properties.find(label); property != properties.end() && isCoded(*property))
            order.push_back(&*property);

    // Sorting has to wait until the loop above has used the hint's own order; the search for
    // neighbours and binary_search both need sorted labels.
    std::sort(hinted.begin(), hinted.end());
    util::check(std::adjacent_find(hinted.begin(), hinted.end()) == hinted.end(),
                "no repeated properties in primed set order hint");
    for (const Property& property : properties)
        if (isCoded(property) && !std::binary_search(hinted.begin(), hinted.end(), property.first))
            order.push_back(&property);
    return order;
}

void codeProperty(KLVHandler& out, const MXFPrimerByLabel& primer, const Property& property, bool berLengths) {
    const auto& [label, value] = property;
    const auto entry = primer.find(label);
    util::check(entry != primer.end(), "valid primed set property key");
    if (berLengths)
        out.berLengthForm(itemBERForm(value));
    if (out.startLocalItem(entry->second, value.size()) && !value.empty())
        out.value(util::asChars(value.data()), value.size());
    out.endLocalItem(entry->second);
}

} // namespace

std::uint64_t primedSetLength(const MXFPrimedSet& set) {
    const LocalSetCoding coding = localSetCoding(set.key);
    std::uint64_t length = 0;
    for (const Property& property : set.properties) {
        const Bytes& value = property.second;
        if (isCoded(property))
            length +=
                value.size() + tagFieldSize(coding.tagType) + lengthFieldSize(coding.lengthType, itemBERForm(value));
    }
    return length;
}

void codePrimedSet(KLVHandler& out, const MXFPrimerByLabel& primer, const MXFPrimedSet& set,
                   std::uint8_t berLengthForm) {
    const LocalSetCoding coding = localSetCoding(set.key);
    util::check(coding.tagType == TagType::twoBytes, "supported primed set tag type");
    const bool berLengths = coding.lengthType == LengthType::ber;
    if (out.startLocalSet(set.key, primedSetLength(set), coding.tagType, coding.lengthType))
        for (const Property* property : codingOrder(set.properties))
            codeProperty(out, primer, *property, berLengths);
    out.endLocalSet(set.key);
    // The items have changed the handler's length form, so the caller's form is put back for what
    // follows the set.
    if (berLengths)
        out.berLengthForm(berLengthForm);
}

} // namespace vexa
