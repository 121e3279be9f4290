/*
 * Packs a text into a KLV essence mark and a UMID into system items, and reads both back. Narrow
 * and wide texts differ by key, which tells the parser how to decode the bytes. Empty metadata
 * stays empty throughout: it yields no item when written and an empty text when parsed.
 */
#include "vexa/toolkit/package_metadata.h"

#include "vexa/acquisition/items.h"
#include "vexa/klv/ber_length.h"
#include "vexa/klv/handler.h"
#include "vexa/klv/reader.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/value_coder.h"
#include "vexa/util/vector_stream.h"

namespace vexa {
namespace {

constexpr KLVKey narrowMarkKey = "06.0e.2b.34.01.01.01.05.03.01.02.0a.02.00.00.00"_ul;
constexpr KLVKey wideMarkKey = "06.0e.2b.34.01.01.01.05.03.01.02.0a.02.01.00.00"_ul;

Bytes essenceMark(const KLVKey& key, const Bytes& value) {
    if (value.empty())
        return {};
    // The length shares a 32-bit word with the form byte, so a larger one would spill into that
    // byte.
    util::check(value.size() <= maxFourByteLength, "enough subsequent octets");

    Bytes item = externalize(key);
    // Short lengths take a single byte. A length of 200 takes four: the form byte, then 00 00 C8.
    if (value.size() <= maxShortFormLength)
        encode(item, static_cast<std::uint8_t>(value.size()));
    else
        encode(item, static_cast<std::uint32_t>(std::size_t{berFourByteForm} << 24 | value.size()));
    item.insert(item.end(), value.begin(), value.end());
    return item;
}

/// Narrow marks have no character set; each byte is taken as a signed number and widened to 16 bits.
std::wstring widen(const Bytes& narrow) {
    // The byte 0x41 stays 0x41, while 0xE9 becomes 0xFFE9.
    std::wstring text;
    for (const std::uint8_t byte : narrow)
        text += static_cast<wchar_t>(byte < 0x80 ? byte : 0xFF00 | byte);
    return text;
}

class EssenceMarkGrabber : public DullKLVHandler {
public:
    // Emptying the buffer here keeps bytes of an earlier item out of the next mark.
    bool startIndividualItem(const KLVKey& key, std::uint64_t) override {
        value_.clear();
        return key == narrowMarkKey || key == wideMarkKey;
    }

    bool wantsValue(std::uint64_t, std::uint64_t&, std::uint64_t&, char*&) override { return true; }

    // Appends, because a value may arrive in several pieces; decoding waits for the end of the
    // item.
    void value(const char* data, std::uint64_t size) override { value_.insert(value_.end(), data, data + size); }

    void endIndividualItem(const KLVKey& key) override {
        if (key == narrowMarkKey)
            text = widen(value_);
        else if (key == wideMarkKey)
            text = internalize<std::wstring>(value_);
    }

    // Stays empty when no mark is found; with several marks the last one wins.
    std::wstring text;

private:
    Bytes value_;
};

} // namespace

Bytes createVEXAPackageKLVMetadata(const std::string& text) {
    return essenceMark(narrowMarkKey, externalize(text));
}

Bytes createVEXAPackageKLVMetadata(const std::wstring& text) {
    return essenceMark(wideMarkKey, externalize(text));
}

std::wstring parseVEXAPackageKLVMetadata(const Bytes& klvMetadata) {
    if (klvMetadata.empty())
        return {};
    EssenceMarkGrabber grabber;
    util::vector_istream stream(klvMetadata);
    GenericKLVReader(&grabber).read(stream, 0);
    return grabber.text;
}

// The UMID item is written even when there is no KLV metadata.
MXFSystemItems createVEXAPackageMetadata(const UMID& umid, const Bytes& klvMetadata) {
    MXFSystemItems items;
    items.emplace_back(umidItemTag, externalize(umid));
    if (!klvMetadata.empty())
        items.emplace_back(klvMetadataItemType, klvMetadata);
    return items;
}

// A missing UMID comes back as zero and missing metadata as empty bytes. If a tag occurs twice,
// the later item replaces the earlier.
std::pair<UMID, Bytes> parseVEXAPackageMetadata(const MXFSystemItems& items) {
    std::pair<UMID, Bytes> found{UMID::zero(), {}};
    for (const auto& [tag, value] : items) {
        if (tag == umidItemTag)
            internalize(value, found.first);
        else if (tag == klvMetadataItemType)
            found.second = value;
    }
    return found;
}

} // namespace vexa
