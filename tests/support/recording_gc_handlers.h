/*
 * Turns the callbacks of a generic container reader, and of the handlers for its system items,
 * into lines of text that a test can compare with an expected list. Each callback adds its line to
 * `events` in order of arrival, so the vector also shows how the calls interleave. `describe`
 * gives system items the same form in both recorders, and the essence callbacks meet in `record`,
 * which also copies the bytes. Nothing is cleared between runs, so a recorder that is used twice
 * holds the lines of both.
 */
#pragma once

#include "vexa/mxf/container/essence_handler.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/text.h"

#include <string>
#include <vector>

namespace vexa::test {

/// Items as "83=0102 88=": tags and values in hexadecimal, each after a blank.
inline std::string describe(const MXFSystemItems& items) {
    std::string text;
    // Since the blank belongs to the item, callers add the result straight to a word: "set 0201"
    // becomes "set 0201 83=01", and with no items the line simply ends after the word.
    for (const auto& [tag, value] : items)
        text += ' ' + util::toHex(tag, 2) + '=' + util::toHex(value);
    return text;
}

/// Takes all three faces of a generic container. Keeps the essence, and each event as a line: "start" and "end" for the
/// stream, "[" and "]" for a content package, "picture 100" with the size, "set 0201 83=01" with key bytes 14 and 15.
class RecordingGCHandler : public DullMXFGCStructureHandler, public MXFGCSystemHandler, public MXFGCEssenceHandler {
public:
    struct Element {
        KLVKey key;
        Bytes data;

        bool operator==(const Element&) const = default;
    };

    std::vector<std::string> events;
    std::vector<Element> elements;
    // The length forms go here and not into `events`, so the event lists stay the same whatever
    // form a file uses.
    std::vector<std::uint8_t> berForms;

    void startStream(std::uint64_t) override { events.emplace_back("start"); }
    void endStream() override { events.emplace_back("end"); }
    void startContentPackage() override { events.emplace_back("["); }
    void endContentPackage() override { events.emplace_back("]"); }

    bool wantsSystem(const KLVKey&) override { return true; }
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override {
        events.push_back("set " + keyEnd(key) + describe(items));
    }
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override {
        events.push_back("pack " + keyEnd(key) + ' ' + util::toHex(value));
    }
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override {
        // The reference stays valid only until the next line is added to `events`, so the loop
        // must not record anything else.
        std::string& line = events.emplace_back("items " + keyEnd(key));
        // The equals sign marks an empty item too: two empty items give " = =", not a line that
        // looks like a pack without items.
        for (const Bytes& item : items)
            line += " =" + util::toHex(item);
    }

    // Accepts each element and leaves the buffer pointer as it came; the size and data are looked
    // at later, in `record`.
    bool wantsEssence(const KLVKey&, std::uint64_t, char*&) override { return true; }
    void berLengthForm(std::uint8_t form) override { berForms.push_back(form); }
    void pictureElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        record("picture", key, data, size);
    }
    void soundElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        record("sound", key, data, size);
    }
    void dataElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        record("data", key, data, size);
    }
    void compoundElement(const KLVKey& key, const char* data, std::uint64_t size) override {
        record("compound", key, data, size);
    }

private:
    static std::string keyEnd(const KLVKey& key) { return util::toHex(ByteSpan(key.bytes).last(2)); }

    void record(const std::string& kind, const KLVKey& key, const char* data, std::uint64_t size) {
        // A null pointer is expected for an empty element and is not marked. With a size of 100 it
        // gives "picture 100 without data", so that lost data shows up in the event list.
        events.push_back(kind + ' ' + std::to_string(size) + (data || size == 0 ? "" : " without data"));
        // With a null pointer the length must be taken as zero, or the copy below would read 100
        // bytes from nowhere.
        const ByteSpan bytes = util::asBytes(data, data ? size : 0);
        // The bytes are copied, so they outlast the caller's buffer. An element without data is
        // added as well, which keeps `elements` in step with the essence lines in `events`.
        elements.push_back({key, Bytes(bytes.begin(), bytes.end())});
    }
};

/// Takes both kinds of system item. Keeps the system metadata, and each event as a line: "system 7" with the continuity
/// count, "package 83=01" and the like, "control 05=01", and "proxy 2 A1 B2" with frame count and timecodes.
class RecordingSystemItemHandler : public MXFSDTICPSystemHandler, public MXFGWProxySystemHandler {
public:
    std::vector<std::string> events;
    std::vector<MXFSDTICPSystemMetadata> packs;

    void systemMetadata(const MXFSDTICPSystemMetadata& metadata) override {
        events.push_back("system " + std::to_string(metadata.continuityCount));
        packs.push_back(metadata);
    }
    void packageMetadata(const MXFSystemItems& items) override { events.push_back("package" + describe(items)); }
    void pictureMetadata(const MXFSystemItems& items) override { events.push_back("picture" + describe(items)); }
    void soundMetadata(const MXFSystemItems& items) override { events.push_back("sound" + describe(items)); }
    void dataMetadata(const MXFSystemItems& items) override { events.push_back("data" + describe(items)); }
    void controlData(std::uint32_t tag, const Bytes& value) override {
        // Wraps the single tag and value in a list of one item, to get the form that `describe`
        // gives to the other items.
        events.push_back("control" + describe({{tag, value}}));
    }

    void systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) override {
        // The frame count is decimal but the timecodes are hexadecimal; the reference is used up
        // before another line can be added.
        std::string& line = events.emplace_back("proxy " + std::to_string(frameCount));
        for (const std::uint64_t timecode : timecodes)
            line += ' ' + util::toHex(timecode);
    }
};

} // namespace vexa::test
