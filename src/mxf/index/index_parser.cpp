/*
 * Reads index table segments out of primed sets and hands them to a handler. MXFIndexParser asks
 * for sets with the segment key, and primedSet passes them to readIndexTableSegment, which decodes
 * the properties in the order of forEachIndexProperty and then checks the result. A malformed
 * property is reported, if there is an error handler, and the rest are still read, whereas entries
 * that disagree with the segment's counts fail a check. One segment object and the memory of its
 * entries serve all sets of a parser.
 */
#include "vexa/mxf/index/index_parser.h"

#include "mxf/index/segment_properties.h"
#include "mxf/index/segment_reading.h"
#include "vexa/mxf/messages.h"

#include <type_traits>

namespace vexa {
namespace {

/// The tags of the segment that the static primer lacks.
constexpr MXFPrimerEntry ownEntries[] = {
    {0x3F11, "06.0e.2b.34.01.01.01.0e.04.04.05.01.00.00.00.00"_ul}, // singleIndexLocation
    {0x3F12, "06.0e.2b.34.01.01.01.0e.04.06.02.06.00.00.00.00"_ul}, // singleEssenceLocation
    {0x3F13, "06.0e.2b.34.01.01.01.0e.04.04.05.02.00.00.00.00"_ul}, // forwardIndexDirection
};

template <typename T>
void decodeField(ByteCursor in, T& field, const MXFIndexTableSegment&) {
    decodeInto(in, field);
    // Bytes left over after the value make the property invalid.
    in.checkEnd();
}

void decodeField(ByteCursor in, std::optional<bool>& flag, const MXFIndexTableSegment&) {
    // The flag gets a value only when the property is there, so an absent flag stays distinct from
    // a false one.
    flag = decode<bool>(in);
    in.checkEnd();
}

void decodeField(ByteCursor in, std::vector<MXFDeltaEntry>& entries, const MXFIndexTableSegment&) {
    decodeBatch(in, entries, decode<MXFDeltaEntry, ByteCursor>);
    in.checkEnd();
}

/// Spare bytes may follow the entries.
void decodeField(ByteCursor in, std::vector<MXFIndexEntry>& entries, const MXFIndexTableSegment& segment) {
    // Both counts stand in the segment by now, because forEachIndexProperty visits them before the
    // entries.
    decodeIndexEntryArray(in, entries, segment.sliceCount, segment.posTableCount);
}

/// Decodes one property into its field of `segment`. A malformed value leaves there what was read whole: a rational
/// cut short keeps its numerator.
template <typename T>
void internalizeIndexProperty(const IndexProperty& property, const MXFPropertyMap& values, T& field,
                              const MXFIndexTableSegment& segment, ErrorHandler* errorHandler) {
    // The set keys its values by label, so the tag is first turned into one; the primer holds
    // every tag that is visited.
    const auto value = values.find(indexSegmentPrimer().at(property.tag));
    if (value == values.end()) {
        if (errorHandler && property.presence == IndexPresence::required)
            errorHandler->error(mxfutil::missingProperty, std::string("missing ") + property.name);
        // The field keeps the value it had, so a caller that wants defaults for absent properties
        // has to start from a fresh segment.
        return;
    }
    // A failed check costs this property alone, as the visit goes on with the next; exceptions of
    // other types reach the caller.
    try {
        decodeField(ByteCursor(value->second), field, segment);
    } catch (const util::assertion_failure& failure) {
        if (errorHandler)
            errorHandler->error(mxfutil::invalidProperty,
                                std::string("invalid ") + property.name + " value - " + failure.what());
    }
}

void warnOfInconsistencies(const MXFIndexTableSegment& segment, ErrorHandler& errorHandler) {
    const auto warnIf = [&](bool inconsistent, const char* names) {
        if (inconsistent)
            errorHandler.warning(mxfutil::inconsistentIndexSegment, std::string("inconsistent ") + names);
    };
    const bool constantSize = segment.editUnitByteCount != 0;
    const bool hasEntries = !segment.indexEntryArray.empty();
    warnIf(segment.indexDuration == 0 && !constantSize, "indexDuration and editUnitByteCount");
    // A duration of 12 with 10 entries draws this warning; a segment without entries is left to
    // the other tests.
    warnIf(hasEntries && segment.indexDuration != std::ssize(segment.indexEntryArray),
           "indexDuration and indexEntryArray");
    warnIf(constantSize && segment.indexStartPosition != 0, "editUnitByteCount and indexStartPosition");
    // A segment should have either a constant size or entries: the two flags are equal when it has
    // both or neither.
    warnIf(constantSize == hasEntries, "editUnitByteCount and indexEntryArray");
}

} // namespace

const MXFPrimerByTag& indexSegmentPrimer() {
    static const MXFPrimerByTag labels = [] {
        // These go in first, so that the visit below finds them and does not ask the static
        // primer, where at() would throw for them.
        MXFPrimerByTag map(std::begin(ownEntries), std::end(ownEntries));
        // A default segment is enough, as the visit uses the tags and ignores the fields.
        const MXFIndexTableSegment segment;
        forEachIndexProperty(segment, [&](const IndexProperty& property, const auto&) {
            if (!map.contains(property.tag))
                map.emplace(property.tag, staticPrimerByTag().at(property.tag));
        });
        return map;
    }();
    return labels;
}

void parseIndexTableSegment(const MXFPrimedSet& set, MXFIndexTableSegment& segment, ErrorHandler* errorHandler) {
    forEachIndexProperty(segment, [&](const IndexProperty& property, auto& field) {
        internalizeIndexProperty(property, set.properties, field, segment, errorHandler);
    });
}

void parseIndexTableSegmentFields(const MXFPrimedSet& set, MXFIndexTableSegment& segment, ErrorHandler* errorHandler) {
    forEachIndexProperty(segment, [&](const IndexProperty& property, auto& field) {
        // `field` is declared as a reference, so the type compared has to be one too; the plain
        // vector type would match nothing, and the entries would be decoded after all.
        if constexpr (!std::is_same_v<decltype(field), std::vector<MXFIndexEntry>&>)
            internalizeIndexProperty(property, set.properties, field, segment, errorHandler);
    });
}

// Inconsistencies are just warned of, and before the checks, which run even without an error
// handler.
void checkIndexTableSegment(const MXFIndexTableSegment& segment, ErrorHandler* errorHandler) {
    if (errorHandler)
        warnOfInconsistencies(segment, *errorHandler);
    for (const MXFIndexEntry& entry : segment.indexEntryArray)
        util::check(entry.sliceOffsets.size() == segment.sliceCount, "valid index entry sliceOffsets");
    for (const MXFIndexEntry& entry : segment.indexEntryArray)
        util::check(entry.posTables.size() == segment.posTableCount, "valid index entry posTables");
}

void MXFIndexParser::startStream(bool accurateLengths) {
    MXFPrimedSetParser::startStream(accurateLengths);
    setState(State::beforePrimedSet);
    handler_.startIndex();
}

void MXFIndexParser::endStream(bool stopped) {
    MXFPrimedSetParser::endStream(stopped);
    // The handler hears of the end whether or not the stream was stopped.
    handler_.endIndex();
}

bool MXFIndexParser::isIndexTableSegmentKey(const KLVKey& key) const {
    return key == indexTableSegmentKey;
}

const MXFPrimerByTag& MXFIndexParser::primer() {
    return indexSegmentPrimer();
}

bool MXFIndexParser::wantsPrimedSet(const KLVKey& key) {
    return isIndexTableSegmentKey(key);
}

MXFIndexTableSegment readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler) {
    MXFIndexTableSegment segment;
    readIndexTableSegment(set, errorHandler, segment);
    return segment;
}

void readIndexTableSegment(const MXFPrimedSet& set, ErrorHandler* errorHandler, MXFIndexTableSegment& segment) {
    // The entries are set aside so that the reset below does not free their memory.
    std::vector<MXFIndexEntry> entries = std::move(segment.indexEntryArray);
    segment = MXFIndexTableSegment{};
    // A fresh segment has no entries unless the set has an array whose count and size can be read.
    const auto array = set.properties.find(indexSegmentPrimer().at(indexEntryArrayTag));
    // decodeIndexEntryArray cuts off old entries once it has read the head. Without an array it is
    // not called, and with fewer than 8 bytes it fails within the head, so the entries of the
    // previous segment would pass for those of this one.
    if (array == set.properties.end() || array->second.size() < IndexArrayHead::size)
        entries.clear();
    segment.indexEntryArray = std::move(entries);
    parseIndexTableSegment(set, segment, errorHandler);
    checkIndexTableSegment(segment, errorHandler);
    segment.localSetStart = set.startStreampos;
    segment.localSetEnd = set.endStreampos;
}

void MXFIndexParser::primedSet(const MXFPrimedSet& set) {
    readIndexTableSegment(set, errorHandler(), segment_);
    // The next set overwrites this segment, so a handler that keeps it has to make a copy.
    handler_.indexTableSegment(segment_);
}

void MXFIndexParser::tagMissing(std::uint16_t tag) {
    if (errorHandler())
        errorHandler()->error(mxfutil::unknownTag, "unsupported tag in index segment - " + localTagText(tag));
}

} // namespace vexa
