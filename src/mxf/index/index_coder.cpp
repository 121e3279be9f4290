/*
 * Turns index table segments into KLV local sets and writes them through a filler that pads
 * between them. A run goes startIndex, then indexTableSegment for each segment, then endIndex, and
 * inRun_ guards the first two calls. codeIndexTableSegment picks the properties to write, and the
 * itemValue overloads turn a field into its bytes.
 */
#include "vexa/mxf/index/index_coder.h"

#include "mxf/index/segment_properties.h"
#include "vexa/mxf/index/index_entry_coding.h"

namespace vexa {
namespace {

template <typename T>
Bytes itemValue(const T& field) {
    return externalize(field);
}

Bytes itemValue(const MXFUID& instanceUID) {
    // A segment with a zero identifier gets a new one here, so coding it twice gives different
    // bytes.
    return externalize(instanceUID.isZero() ? generateUUID() : instanceUID);
}

Bytes itemValue(const std::optional<bool>& flag) {
    // The flags are visited as whenSet, so an empty one never gets here, where value() would
    // throw.
    return externalize(flag.value());
}

Bytes itemValue(const std::vector<MXFIndexEntry>& entries) {
    Bytes value;
    externalizeIndexEntryArray(value, entries, false);
    return value;
}

} // namespace

void codeIndexTableSegment(KLVLocalItems& items, const MXFIndexTableSegment& segment, bool codesDefaultValues) {
    items.clear();
    forEachIndexProperty(segment, [&]<typename T>(const IndexProperty& property, const T& field) {
        // An editUnitByteCount of 0 is written when codesDefaultValues is true and left out
        // otherwise, while a posTableCount of 0 is left out either way.
        if (property.presence == IndexPresence::required ||
            (property.presence == IndexPresence::usual && codesDefaultValues) || field != T{})
            items.emplace_back(property.tag, itemValue(field));
    });
}

void MXFIndexCoder::startIndex() {
    util::check(!inRun_, "index coder state is before start");
    inRun_ = true;
    filler_.setLocator(monitor_.locator());
    filler_.startStream(true);
    filler_.berLengthForm(berFourByteForm);
    filler_.setPadding(PaddingMode::aligned, alignment_, 0);
    // Opens an item with nothing in it, so that the first indexTableSegment has one to close.
    filler_.startFilledItem();
}

void MXFIndexCoder::indexTableSegment(const MXFIndexTableSegment& segment) {
    util::check(inRun_, "index coder state is before index table segment");
    // A segment is padded only when another follows: the last one is padded with the partition's whole index.
    filler_.endFilledItem();
    filler_.startFilledItem();
    KLVLocalItems items;
    codeIndexTableSegment(items, segment, codesDefaultValues());
    writeLocalSet(filler_, indexTableSegmentKey, items, berFourByteForm);
}

void MXFIndexCoder::endIndex() {
    filler_.setPadding(PaddingMode::aligned, 0, 0);
    filler_.endFilledItem();
    inRun_ = false;
    filler_.endStream(false);
}

} // namespace vexa
