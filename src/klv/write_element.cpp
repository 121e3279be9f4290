/*
 * Turns whole KLV elements into the calls a streaming producer would make on a KLVHandler: a
 * start, the values or items, and an end. The length passed to a set's or pack's start call is
 * worked out from the items beforehand, because it is announced ahead of them. A start call
 * returns whether the content is wanted; if not, the values and items are skipped, but the end
 * call is still made, so starts and ends stay paired.
 */
#include "vexa/klv/write_element.h"

#include "vexa/klv/coding.h"
#include "vexa/klv/handler.h"

namespace vexa {
namespace {

// An empty value causes no value call here, whereas writeIndividualItem passes a size of zero on.
void sendValue(KLVHandler& handler, bool wanted, ByteSpan bytes) {
    if (wanted && !bytes.empty())
        handler.value(util::asChars(bytes.data()), bytes.size());
}

} // namespace

void writeIndividualItem(KLVHandler& handler, const KLVKey& key, const char* data, std::uint64_t size) {
    if (handler.startIndividualItem(key, size))
        handler.value(data, size);
    handler.endIndividualItem(key);
}

void writeFixedLengthPack(KLVHandler& handler, const KLVKey& key, std::span<const std::uint8_t> bytes) {
    sendValue(handler, handler.startFixedLengthPack(key, bytes.size()), bytes);
    handler.endFixedLengthPack(key);
}

void writeLocalSet(KLVHandler& handler, const KLVKey& key, const KLVLocalItems& items, std::uint8_t berForm) {
    const LocalSetCoding coding = localSetCoding(key);
    // Two items of 4 and 8 bytes with two-byte tags and two-byte lengths give 2*2 + 2*2 + 12 = 20.
    // `berForm` has to be the form in which the handler codes item lengths, or the announced
    // length differs from the bytes that follow.
    std::uint64_t length =
        items.size() * tagFieldSize(coding.tagType) + items.size() * lengthFieldSize(coding.lengthType, berForm);
    for (const auto& item : items)
        length += item.second.size();

    if (handler.startLocalSet(key, length, coding.tagType, coding.lengthType)) {
        for (const auto& [tag, bytes] : items) {
            sendValue(handler, handler.startLocalItem(tag, bytes.size()), bytes);
            handler.endLocalItem(tag);
        }
    }
    handler.endLocalSet(key);
}

void writeVariableLengthPack(KLVHandler& handler, const KLVKey& key, const std::vector<Bytes>& items,
                             std::uint8_t berForm) {
    const std::uint32_t lengthType = variableLengthPackLengthType(key);
    std::uint64_t length = items.size() * lengthFieldSize(lengthType, berForm);
    for (const Bytes& bytes : items)
        length += bytes.size();

    if (handler.startVariableLengthPack(key, length, lengthType)) {
        for (const Bytes& bytes : items) {
            sendValue(handler, handler.startVariableLengthItem(bytes.size()), bytes);
            handler.endVariableLengthItem();
        }
    }
    handler.endVariableLengthPack(key);
}

} // namespace vexa
