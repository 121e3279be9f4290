#include "vexa/mxf/header/metadata_parser.h"

#include "mxf/value_collecting.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/mxf/messages.h"
#include "vexa/util/check.h"
#include "vexa/util/text.h"

#include <limits>

namespace vexa {
namespace {

/// Whether `map` holds `key` with another value.
template <typename Map>
bool contradicts(const Map& map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    const auto found = map.find(key);
    return found != map.end() && found->second != value;
}

void checkAgainstStaticPrimer(const MXFPrimer& primer, ErrorHandler& errors) {
    for (const MXFPrimerEntry& entry : primer) {
        if (contradicts(staticPrimerByTag(), entry.first, entry.second))
            errors.error(mxfutil::nonStandardPrimerKey, "non-standard primer key - " + toString(entry));
        if (contradicts(staticPrimerByLabel(), entry.second, entry.first))
            errors.warning(mxfutil::nonStandardPrimerTag, "non-standard primer tag - " + toString(entry));
    }
}

void checkAgainstItself(const MXFPrimer& primer, ErrorHandler& errors) {
    MXFPrimerByTag labels;
    MXFPrimerByLabel tags;
    for (const MXFPrimerEntry& entry : primer) {
        const auto& [tag, label] = entry;
        if (labels.try_emplace(tag, label).first->second != label)
            errors.error(mxfutil::inconsistentPrimerKey, "inconsistent primer key - " + toString(entry));
        if (tags.try_emplace(label, tag).first->second != tag)
            errors.warning(mxfutil::inconsistentPrimerTag, "inconsistent primer tag - " + toString(entry));
    }
}

} // namespace

void MXFMetadataParser::startStream(bool accurateLengths) {
    MXFPrimedSetParser::startStream(accurateLengths);
    setState(State::beforePrimer);
    primerMap_.clear();
    unjudgedBERForm_.reset();
    handler_.startMetadata();
}

void MXFMetadataParser::endStream(bool stopped) {
    MXFPrimedSetParser::endStream(stopped);
    handler_.endMetadata();
}

void MXFMetadataParser::berLengthForm(std::uint8_t form) {
    unjudgedBERForm_ = form;
}

bool MXFMetadataParser::startFixedLengthPack(const KLVKey& key, std::uint64_t length) {
    if (state() != State::beforePrimer || key != primerPackKey)
        return false;
    startCollectingValue(primerBytes_, length);
    setState(State::inPrimer);
    return true;
}

void MXFMetadataParser::value(const char* data, std::uint64_t size) {
    if (state() == State::inPrimer)
        collectValue(primerBytes_, data, size);
    else
        MXFPrimedSetParser::value(data, size);
}

void MXFMetadataParser::endFixedLengthPack(const KLVKey& key) {
    if (state() != State::inPrimer || key != primerPackKey)
        return;
    MXFPrimer entries = decodePrimer();
    if (ErrorHandler* errors = errorHandler()) {
        checkAgainstStaticPrimer(entries, *errors);
        checkAgainstItself(entries, *errors);
    }
    for (const auto& [tag, label] : entries)
        primerMap_.try_emplace(tag, label);
    setState(State::beforePrimedSet);
    handler_.extendPrimer(entries);
    handler_.primer(entries);
}

bool MXFMetadataParser::startLocalSet(const KLVKey& key, std::uint64_t length, std::uint32_t tagType,
                                      std::uint32_t lengthType) {
    const std::uint8_t form = std::exchange(unjudgedBERForm_, std::nullopt).value_or(berFourByteForm);
    if (form != berFourByteForm && errorHandler())
        errorHandler()->warning(mxfutil::nonStandardLengthCoding,
                                "non-standard BER length form - 0x" + util::toHex(form, 2));
    maxItemLength_ = 0;
    berItemLengths_ = lengthType == LengthType::ber;
    if (lengthType == LengthType::oneByte)
        warnOfLengthType("Fixed 1 byte");
    else if (lengthType == LengthType::fourBytes)
        warnOfLengthType("Fixed 4 byte");
    return MXFPrimedSetParser::startLocalSet(key, length, tagType, lengthType);
}

bool MXFMetadataParser::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    maxItemLength_ = std::max(maxItemLength_, length);
    return MXFPrimedSetParser::startLocalItem(tag, length);
}

void MXFMetadataParser::endLocalSet(const KLVKey& key) {
    // BER lengths are justified only by an item that two bytes cannot measure.
    if (berItemLengths_ && maxItemLength_ <= std::numeric_limits<std::uint16_t>::max())
        warnOfLengthType("BER");
    MXFPrimedSetParser::endLocalSet(key);
}

bool MXFMetadataParser::wantsPrimedSet(const KLVKey& key) {
    return handler_.wantsPrimedSet(key);
}

void MXFMetadataParser::primedSet(const MXFPrimedSet& set) {
    handler_.primedSet(set);
}

void MXFMetadataParser::tagMissing(std::uint16_t tag) {
    if (errorHandler())
        errorHandler()->error(mxfutil::unknownTag, "tag missing in primer - " + localTagText(tag));
}

MXFPrimer MXFMetadataParser::decodePrimer() const {
    try {
        MXFPrimer entries;
        internalizePrimer(primerBytes_, entries);
        return entries;
    } catch (const util::assertion_failure& failure) {
        if (errorHandler())
            errorHandler()->error(mxfutil::invalidPrimerValue, std::string("invalid primer value - ") + failure.what());
        return formatPrimer();
    }
}

void MXFMetadataParser::warnOfLengthType(const std::string& name) const {
    if (errorHandler())
        errorHandler()->warning(mxfutil::nonStandardLengthCoding, "non-standard local item length type - " + name);
}

} // namespace vexa
