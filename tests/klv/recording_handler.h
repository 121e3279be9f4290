/*
 * Turns KLV events into lines of text that can be compared as a whole, and supplies the keys and
 * the spelling of keys that build the input. Start, end and value events go through record(),
 * which adds the position, calls `onEvent` and returns `wantsContent` as the answer to a start.
 * The two callbacks and the flag let a caller decline content, pick chunks, or throw in the middle
 * of a stream.
 */
#pragma once

#include "vexa/klv/element_events.h"
#include "vexa/util/text.h"

#include <functional>
#include <string>
#include <vector>

namespace vexa::test {

using Lines = std::vector<std::string>;

/// A key whose category and registry bytes name a coding.
constexpr KLVKey keyOf(std::uint8_t category, std::uint8_t registry) {
    // The bytes at index 4 and 5, counted from 0, are replaced; the others stay the same for all
    // keys made here.
    return "06.0e.2b.34.00.00.01.01.0d.01.02.03.04.05.06.07"_ul.with(4, category).with(5, registry);
}

inline constexpr KLVKey itemKey = keyOf(1, 0x01);
inline constexpr KLVKey universalSetKey = keyOf(2, 0x01);
inline constexpr KLVKey localSetKey = keyOf(2, 0x53);
inline constexpr KLVKey labelKey = keyOf(4, 0x01);

/// The key in hexadecimal, for spelling streams.
inline std::string hexOf(const KLVKey& key) {
    // The spaces keep the key apart from the digits next to it when strings are joined.
    return ' ' + util::toHex(key.bytes) + ' ';
}

/// Keeps each event but wantsValue() as a line such as "local item 3C0A 4 @24": what, its numbers, and the position
/// when there is a locator.
class RecordingKLVHandler : public KLVElementEvents<KLVHandler> {
public:
    Lines events;
    std::string values; ///< All value bytes, one after the other.
    // The answer to each start event; false declines the content, but the end event is still
    // recorded.
    bool wantsContent = true;
    // Left empty, it accepts what the source proposes.
    std::function<bool(std::uint64_t& offset, std::uint64_t& length, char*& buffer)> chooseChunk;
    std::function<void(const std::string& event)> onEvent;

    // Keeps a pointer, so the locator must live until endStream() has been recorded.
    void setLocator(const Locator& locator) override { locator_ = &locator; }
    void startStream(bool) override { record("start"); }
    // Goes around record(), so form lines have no position and do not reach `onEvent`.
    void berLengthForm(std::uint8_t form) override { events.push_back("form " + util::toHex(form, 2)); }
    void endLocalItem(std::uint32_t tag) override { record("end local item " + util::toHex(tag)); }
    bool startVariableLengthItem(std::uint64_t length) override { return record("item " + std::to_string(length)); }
    void endVariableLengthItem() override { record("end item"); }

    void endStream(bool stopped) override {
        // Recorded before the locator is dropped, since this line needs its position too.
        record(stopped ? "stopped" : "end");
        locator_ = nullptr;
    }

    bool startLocalItem(std::uint32_t tag, std::uint64_t length) override {
        return record("local item " + util::toHex(tag) + ' ' + std::to_string(length));
    }

    bool wantsValue(std::uint64_t, std::uint64_t& offset, std::uint64_t& length, char*& buffer) override {
        return !chooseChunk || chooseChunk(offset, length, buffer);
    }

    void value(const char* data, std::uint64_t size) override {
        // The bytes are added first, so `onEvent` already finds them in `values`.
        values.append(data, size);
        record("value " + std::to_string(size));
    }

protected:
    bool startElement(const KLVElementStart& start) override {
        return record(std::string(elementKindName(start.kind)) + ' ' + std::to_string(start.length));
    }

    void endElement(KLVElementKind kind, const KLVKey&) override {
        record("end " + std::string(elementKindName(kind)));
    }

private:
    bool record(const std::string& event) {
        // The line is stored before `onEvent` runs, so it is kept even when the callback throws.
        // The callback gets the event without the position.
        events.push_back(locator_ ? event + " @" + std::to_string(std::streamoff(locator_->streampos())) : event);
        if (onEvent)
            onEvent(event);
        return wantsContent;
    }

    const Locator* locator_ = nullptr;
};

} // namespace vexa::test
