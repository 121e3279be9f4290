/*
 * Reads primers from streams and from memory, writes them as a fixed-length pack and formats their
 * entries as text. EntryCoder defines the layout of an entry, the tag before the label, and
 * writePrimerPack sends the fields in that same order by hand. primerPackLength must agree with
 * the bytes sent there.
 */
#include "vexa/mxf/header/primer.h"

#include "vexa/klv/handler.h"
#include "vexa/util/text.h"
#include "vexa/util/value_coder.h"

#include <ostream>

namespace vexa {
namespace {

using EntryCoder = RecordCoder<MXFPrimerEntry, &MXFPrimerEntry::first, &MXFPrimerEntry::second>;

// The type of the number decides how many bytes are sent, so callers must pass the exact width of
// the field. That is why the entry count is cast to 32 bits.
template <std::integral T>
void sendNumber(KLVHandler& out, T number) {
    std::array<std::uint8_t, sizeof(T)> bytes{};
    util::storeBigEndian(bytes.data(), number);
    out.value(util::asChars(bytes.data()), bytes.size());
}

} // namespace

void readPrimerEntry(std::istream& input, MXFPrimerEntry& entry) {
    StreamCursor in(input);
    entry = EntryCoder::decode(in);
}

void readPrimerBatch(std::istream& input, MXFPrimer& primer) {
    StreamCursor in(input);
    decodeBatch(in, primer, EntryCoder::decode<StreamCursor>);
}

void internalizePrimer(ByteSpan value, MXFPrimer& primer) {
    ByteCursor in(value);
    decodeBatch(in, primer, EntryCoder::decode<ByteCursor>);
    // A value in memory has a known end, so it is checked here; a stream may go on after the
    // batch.
    in.checkEnd();
}

// The batch header is the entry count and the entry size. With 2 bytes of tag and 16 of label,
// three entries make 8 + 3 * 18 = 62.
std::uint64_t primerPackLength(const MXFPrimer& primer) {
    constexpr std::uint64_t batchHeaderSize = 8;
    return batchHeaderSize + primer.size() * EntryCoder::size;
}

void writePrimerPack(KLVHandler& out, const MXFPrimer& primer) {
    if (out.startFixedLengthPack(primerPackKey, primerPackLength(primer))) {
        sendNumber(out, static_cast<std::uint32_t>(primer.size()));
        sendNumber(out, EntryCoder::size);
        for (const auto& [tag, label] : primer) {
            sendNumber(out, tag);
            out.value(util::asChars(label.bytes.data()), label.bytes.size());
        }
    }
    // The end is sent even when the handler declined the contents.
    out.endFixedLengthPack(primerPackKey);
}

std::string localTagText(std::uint16_t tag) {
    return util::toHex(externalize(tag), ".");
}

std::string toString(const MXFPrimerEntry& entry) {
    return "{ " + localTagText(entry.first) + ", " + toString(entry.second) + " }";
}

std::ostream& operator<<(std::ostream& out, const MXFPrimerEntry& entry) {
    return out << toString(entry);
}

} // namespace vexa
