/*
 * Reads and writes the random index pack, a list of partition entries followed by a four-byte
 * overall length. Both directions share one entry coder and one length formula, so reading checks
 * what writing produces. The sum includes the BER length field in front of the value, which is why
 * its form is passed along.
 */
#include "vexa/mxf/structure/random_index_pack.h"

#include "vexa/klv/ber_length.h"
#include "vexa/klv/coding.h"
#include "vexa/klv/write_element.h"
#include "vexa/util/value_coder.h"

namespace vexa {
namespace {

using EntryCoder = RecordCoder<MXFRandomIndexEntry, &MXFRandomIndexEntry::bodySID, &MXFRandomIndexEntry::byteOffset>;

constexpr std::size_t overallLengthSize = sizeof(std::uint32_t);
constexpr std::uint8_t unknownForm = 0;

/// The size of the whole pack, which its last four bytes repeat so that it can be found from the end of the file.
std::uint64_t overallLength(std::uint64_t entryCount, std::uint8_t berLengthForm) {
    return klvKeySize + berLengthFieldSize(berLengthForm) + entryCount * EntryCoder::size + overallLengthSize;
}

} // namespace

std::vector<MXFRandomIndexEntry> internalizeRandomIndexPack(ByteSpan value, std::uint8_t berLengthForm) {
    util::check(value.size() % EntryCoder::size == overallLengthSize, "valid RIP external length");
    ByteCursor in(value);
    // The division drops the trailing length: with twelve-byte entries, 28 bytes leave a remainder
    // of 4 and give two entries.
    std::vector<MXFRandomIndexEntry> entries(value.size() / EntryCoder::size);
    for (MXFRandomIndexEntry& entry : entries)
        entry = EntryCoder::decode(in);
    // An unknown form leaves the last four bytes unread, because the sum can't be computed without
    // the size of the length field.
    util::check(berLengthForm == unknownForm || in.get<std::uint32_t>() == overallLength(entries.size(), berLengthForm),
                "correct RIP overall length");
    return entries;
}

void externalizeRandomIndexPack(Bytes& out, const std::vector<MXFRandomIndexEntry>& entries, std::uint8_t berLengthForm,
                                bool clear) {
    const auto length = static_cast<std::uint32_t>(overallLength(entries.size(), berLengthForm));
    if (clear)
        out.clear();
    for (const MXFRandomIndexEntry& entry : entries)
        EntryCoder::encode(out, entry);
    encode(out, length);
}

void writeRandomIndexPack(KLVHandler& out, const std::vector<MXFRandomIndexEntry>& entries) {
    Bytes value;
    // The form used for the sum must be the one set on the handler, or the overall length would
    // not match the bytes written.
    externalizeRandomIndexPack(value, entries, berFourByteForm, false);
    out.berLengthForm(berFourByteForm);
    writeFixedLengthPack(out, randomIndexPackKey, value);
}

} // namespace vexa
