/*
 * Splits header metadata in two: XML items are collected as text, and all other items go through
 * the set parser and model parser. Both paths end at the same receiver.
 */
#include "toolkit/reading/metadata_parser.h"

#include "toolkit/xml_metadata_key.h"

#include <utility>

namespace vexa {

// Each stage refers to the one before it, so the members must be declared in the order xml_,
// modelParser_, setParser_.
VEXAMetadataParser::VEXAMetadataParser(VEXAMetadataHandler& receiver, MXFMetadataFactory& factory)
    : xml_(receiver), modelParser_(xml_, factory) {}

void VEXAMetadataParser::setErrorHandler(ErrorHandler* errorHandler) {
    modelParser_.setErrorHandler(errorHandler);
    setParser_.setErrorHandler(errorHandler);
}

bool VEXAMetadataParser::startIndividualItem(const KLVKey& key, std::uint64_t length) {
    inXML_ = key == xmlMetadataKey;
    if (!inXML_)
        return setParser_.startIndividualItem(key, length);
    // The previous document must go out before its buffer is cleared for this one.
    xml_.deliverPending();
    xml_.document.clear();
    return true;
}

void VEXAMetadataParser::endIndividualItem(const KLVKey& key) {
    if (std::exchange(inXML_, false))
        xml_.pending = true;
    else
        setParser_.endIndividualItem(key);
}

bool VEXAMetadataParser::wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t& chunkLength,
                                    char*& buffer) {
    // For XML the chunk arguments are left untouched.
    return inXML_ || setParser_.wantsValue(length, chunkOffset, chunkLength, buffer);
}

void VEXAMetadataParser::value(const char* data, std::uint64_t size) {
    if (inXML_)
        xml_.document.append(data, size);
    else
        setParser_.value(data, size);
}

void VEXAMetadataParser::XMLMetadataHandler::endMetadata() {
    deliverPending();
    VEXAMetadataFilter::endMetadata();
}

void VEXAMetadataParser::XMLMetadataHandler::deliverPending() {
    // The flag drops before the call, so a document is delivered once. An empty document arrives
    // as null with size 0.
    if (std::exchange(pending, false))
        xmlMetadata(document.empty() ? nullptr : document.data(), document.size());
}

} // namespace vexa
