/*
 * Recognizes the elements of an SDTI-CP system item and delivers them to the system handler,
 * reporting faults in the data without stopping. An item starts with the fixed-length system
 * metadata pack, may go on with metadata sets, and ends with a control element if the pack
 * announced one. state_ keeps what is due next, and setsSeen_ keeps which sets have already come
 * since the last pack.
 */
#include "vexa/mxf/system/sdticp_parser.h"

#include "mxf/system/sdticp_elements.h"

#include <optional>

namespace vexa {
namespace {

constexpr util::uuid messages = "4C4E0000-95D8-11E1-BBB2-109ADD4AC68C"_uuid;
constexpr util::uuid invalidElement = messages.message(1);
constexpr util::uuid badSystemMetadata = messages.message(2);
constexpr util::uuid extraSet = messages.message(3);
constexpr util::uuid badControlData = messages.message(4);
constexpr util::uuid wrongBlockCount = messages.message(5);

// Gives the position in metadataSets. A key that fits the pattern but has a type outside the
// table, such as 6, yields nothing, and systemLocalSet() then reports it as invalid.
std::optional<std::size_t> findMetadataSet(const KLVKey& key) {
    if (sdticp::metadataSetPattern.matches(key)) {
        for (std::size_t kind = 0; kind < sdticp::metadataSets.size(); ++kind) {
            if (sdticp::metadataSets[kind].elementType == key[sdticp::elementTypeByte])
                return kind;
        }
    }
    return std::nullopt;
}

bool isControlKey(const KLVKey& key) {
    // The last byte is cleared before the comparison, so its value in the key does not matter.
    return key.with(sdticp::itemCountByte, 0) == sdticp::controlKey;
}

MXFSDTICPSystemMetadata decodeSystemMetadata(const Bytes& value) {
    ByteCursor in(value);
    const auto metadata = decode<MXFSDTICPSystemMetadata>(in);
    util::check(in.remaining() == 0, "valid STTICP System Metadata external length");
    return metadata;
}

} // namespace

bool MXFSDTICPSystemParser::wantsSystem(const KLVKey& key) {
    if (key == sdticp::systemMetadataKey || sdticp::metadataSetPattern.matches(key) ||
        sdticp::controlPattern.matches(key))
        return true;
    reportInvalidKey(key);
    return false;
}

void MXFSDTICPSystemParser::systemFixedLengthPack(const KLVKey& key, const Bytes& value) {
    util::check(key == sdticp::systemMetadataKey, "valid SDTI-CP fixed length pack");
    // The previous item announced control data, but a new item begins without it.
    if (state_ == State::expectsControl)
        report(badControlData, "missing SDTI-CP control data");
    setsSeen_.reset();
    // Set before decoding, so that after a malformed pack the sets that follow are still delivered
    // without a finding about missing system metadata.
    state_ = State::expectsNoControl;
    MXFSDTICPSystemMetadata metadata;
    try {
        metadata = decodeSystemMetadata(value);
    } catch (const util::assertion_failure& failure) {
        report(badSystemMetadata, std::string("invalid SDTI-CP system metadata value - ") + failure.what());
        return;
    }
    if (metadata.systemMetadataBitmap & MXFSDTICPSystemMetadata::controlDataBit)
        state_ = State::expectsControl;
    handler_.systemMetadata(metadata);
}

void MXFSDTICPSystemParser::systemLocalSet(const KLVKey& key, const MXFSystemItems& items) {
    if (state_ == State::expectsPack) {
        report(badSystemMetadata, "missing SDTI-CP system metadata");
        state_ = State::expectsNoControl;
    }
    if (const auto kind = findMetadataSet(key))
        metadataSet(*kind, key, items);
    else if (isControlKey(key))
        controlElement(items);
    else
        reportInvalidKey(key);
}

void MXFSDTICPSystemParser::systemVariableLengthPack(const KLVKey&, const std::vector<Bytes>&) {
    util::fail("valid SDTI-CP variable length pack");
}

void MXFSDTICPSystemParser::setErrorHandler(ErrorHandler* errorHandler) {
    errorHandler_ = errorHandler;
}

void MXFSDTICPSystemParser::metadataSet(std::size_t kind, const KLVKey& key, const MXFSystemItems& items) {
    const sdticp::MetadataSet& set = sdticp::metadataSets[kind];
    // A repeated set or a wrong count is reported, but the items are delivered all the same. A key
    // that states 3 for a set of two items, for instance, only causes a warning.
    if (errorHandler_ && setsSeen_[kind])
        report(extraSet, "unexpected extra SDTI-CP " + std::string(set.name) + " metadata");
    if (errorHandler_ && key[sdticp::itemCountByte] != items.size())
        report(wrongBlockCount, "incorrect SDTI-CP " + std::string(set.name) + " metadata block count");
    setsSeen_.set(kind);
    (handler_.*set.deliver)(items);
}

void MXFSDTICPSystemParser::controlElement(const MXFSystemItems& items) {
    if (state_ == State::expectsNoControl)
        report(badControlData, "unexpected SDTI-CP control data");
    if (items.size() != 1)
        report(badControlData, "incorrect SDTI-CP control data block count");
    // Control data closes the item, so a system metadata pack is due next.
    state_ = State::expectsPack;
    // Of several items only the first is delivered, and an empty list delivers nothing.
    if (!items.empty())
        handler_.controlData(items.front().first, items.front().second);
}

void MXFSDTICPSystemParser::reportInvalidKey(const KLVKey& key) {
    if (errorHandler_)
        report(invalidElement, "invalid SDTI-CP system element - " + toString(key));
}

void MXFSDTICPSystemParser::report(const util::uuid& id, std::string_view text) {
    // The same text is reported only once, however many items repeat the fault. Nothing is
    // recorded while no error handler is set, so one that is set later still gets its reports.
    if (!errorHandler_ || reported_.contains(text))
        return;
    const std::string& kept = *reported_.emplace(text).first;
    if (id == wrongBlockCount)
        errorHandler_->warning(id, kept);
    else
        errorHandler_->error(id, kept);
}

} // namespace vexa
