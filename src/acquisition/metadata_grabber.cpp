/*
 * Collects the items of one local set at a time from a reader's callbacks and turns the finished
 * set into an object. startLocalSet picks the tag map and empties set_, startLocalItem points
 * item_ at a new entry, wantsValue lets the reader fill it, and endLocalSet parses the whole. The
 * order matters, since tagMap_ and item_ are null until the first two have run.
 */
#include "acquisition/metadata_grabber.h"

#include "acquisition/messages.h"
#include "vexa/acquisition/set_factories.h"

namespace vexa {

bool MetadataGrabber::startLocalSet(const KLVKey& key, std::uint64_t, std::uint32_t, std::uint32_t) {
    if (!factory_.canParse(key))
        return false;
    set_.key = key;
    set_.properties.clear();
    tagMap_ = &tagMapOf(key);
    return true;
}

void MetadataGrabber::endLocalSet(const KLVKey& key) {
    if (!factory_.canParse(key))
        return;
    // An instance UID from the stream is left alone; if none came, a blank one of the right size
    // is put in.
    set_.properties.try_emplace(instanceUIDLabel, Bytes(ValueCoder<MXFUID>::size));
    auto object = std::dynamic_pointer_cast<AcquisitionMetadataObject>(factory_.parse(set_).first);
    util::checkPresent(object, "parsed object is acquisition metadata");
    result_.push_back(std::move(object));
}

// The keys of the acquisition sets ask for two-byte tags and lengths.
bool MetadataGrabber::startLocalItem(std::uint32_t tag, std::uint64_t) {
    const auto localTag = static_cast<std::uint16_t>(tag);
    const auto [property, isNew] = set_.properties.try_emplace(labelOf(localTag));
    if (!isNew)
        warn(acquisitionMessage::duplicateItem, "duplicate acquisition metadata item", localTag);
    item_ = &property->second;
    return isNew;
}

bool MetadataGrabber::wantsValue(std::uint64_t length, std::uint64_t& chunkOffset, std::uint64_t&, char*& buffer) {
    // The vector takes the full length at once, so that a later chunk lands at its offset behind
    // the earlier ones.
    item_->resize(static_cast<std::size_t>(length));
    buffer = util::asChars(item_->data() + chunkOffset);
    return true;
}

MXFPrimerByTag& MetadataGrabber::tagMapOf(const KLVKey& setKey) {
    if (const auto known = tagMaps_.find(setKey); known != tagMaps_.end())
        return known->second;
    MXFPrimerByTag tagMap;
    for (const auto& [label, tag] : factory_.getSetPrimer(factory_.getType(setKey)))
        tagMap.emplace(tag, label);
    // A std::map keeps its elements in place, so tagMap_ stays valid when maps for other set keys
    // are added.
    return tagMaps_[setKey] = std::move(tagMap);
}

const KLVKey& MetadataGrabber::labelOf(std::uint16_t tag) {
    if (const auto known = tagMap_->find(tag); known != tagMap_->end())
        return known->second;
    if (set_.key != userDefinedAcquisitionSetKey)
        warn(acquisitionMessage::unrecognizedItem, "unrecognized acquisition metadata item", tag);
    // From now on the tag is found in the map, so it raises no second warning.
    return (*tagMap_)[tag] = darkAcquisitionMetadataKey(tag);
}

void MetadataGrabber::warn(const util::uuid& id, std::string_view text, std::uint16_t tag) {
    if (errorHandler_)
        errorHandler_->warning(id, std::string(text) + " - " + localTagText(tag));
}

} // namespace vexa
