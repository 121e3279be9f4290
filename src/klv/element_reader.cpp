#include "klv/element_reader.h"

#include "klv/element_dispatch.h"
#include "klv/exact_io.h"
#include "klv/key_coding.h"
#include "vexa/klv/smpte_key.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vexa {
namespace {

constexpr std::uint64_t largestPiece = 65536;
constexpr int deepestUniversalSet = 64;
constexpr std::uint64_t lastPosition = std::numeric_limits<std::int64_t>::max();

constexpr std::string_view seekFailure = "unsuccessful seekg()";
constexpr std::string_view ignoreFailure = "unsuccessful ignore()";

/// A seek throws a file stream's buffer away, so a skip that is shorter than such a buffer is done by reading.
constexpr std::uint64_t longestSkipByReading = 8192;

} // namespace

void ElementReader::readElement() {
    KLVKey key;
    if (const std::uint8_t* bytes = take(klvKeySize))
        std::memcpy(key.bytes.data(), bytes, klvKeySize);
    else
        key = readSMPTEKey(input_);
    position_ += klvKeySize;
    readAfterKey(elementKindOf(key), key);
}

void ElementReader::readAfterKey(KLVElementKind kind, const KLVKey& key) {
    klvutil::checkParse(kind != KLVElementKind::universalSet || openUniversalSets_ < deepestUniversalSet,
                        klvutil::invalidCoding, "unimplemented SMPTE KLV coding", key);
    const KLVElementStart start = readStart(kind, key);
    if (sendStartEvent(itemEvent(kind, key), start))
        readContent(start);
    else
        skip(start.length);
    sendEndEvent(itemEvent(kind, key), kind, key);
}

KLVElementStart ElementReader::readStart(KLVElementKind kind, const KLVKey& key) {
    KLVElementStart start{kind, key, kind == KLVElementKind::label ? 0 : readBER()};
    if (kind == KLVElementKind::localSet)
        start.coding = localSetCoding(key);
    else if (kind == KLVElementKind::variableLengthPack)
        start.coding.lengthType = variableLengthPackLengthType(key);
    else if (kind == KLVElementKind::wrapper)
        start.simpleWrapper = wrapperKind(key);
    return start;
}

template <typename ReadItem>
void ElementReader::readItems(std::uint64_t length, std::string_view mismatch, ReadItem readItem) {
    const std::uint64_t first = position_;
    while (position_ - first < length)
        readItem();
    klvutil::checkParse(position_ - first == length, klvutil::incorrectGroupLength, mismatch);
}

void ElementReader::readContent(const KLVElementStart& start) {
    switch (start.kind) {
    case KLVElementKind::localSet:
        readItems(start.length, "incorrect local set length", [&] { readLocalItem(start.coding); });
        break;
    case KLVElementKind::variableLengthPack:
        readItems(start.length, "incorrect variable length pack length",
                  [&] { readVariableLengthItem(start.coding.lengthType); });
        break;
    case KLVElementKind::universalSet:
        ++openUniversalSets_;
        readItems(start.length, "incorrect universal set length", [&] { readElement(); });
        --openUniversalSets_;
        break;
    default:
        readValue(true, start.length);
    }
}

void ElementReader::readLocalItem(const LocalSetCoding& coding) {
    const std::uint32_t tag = readNumber(tagFieldSize(coding.tagType));
    const std::uint64_t length = readLength(coding.lengthType);
    readValue(event().startLocalItem(tag, length), length);
    event().endLocalItem(tag);
}

void ElementReader::readVariableLengthItem(std::uint32_t lengthType) {
    const std::uint64_t length = readLength(lengthType);
    readValue(event().startVariableLengthItem(length), length);
    event().endVariableLengthItem();
}

void ElementReader::readValue(bool wanted, std::uint64_t length) {
    std::uint64_t done = 0;
    while (wanted && done < length) {
        std::uint64_t chunkOffset = done;
        std::uint64_t chunkLength = length - done;
        char* buffer = nullptr;
        if (!event().wantsValue(length, chunkOffset, chunkLength, buffer))
            break;
        util::check(chunkOffset >= done && chunkOffset <= length && chunkLength <= length - chunkOffset,
                    "valid chunk offset");
        if (chunkOffset != done)
            skip(chunkOffset - done);
        readChunk(buffer, chunkLength);
        done = chunkOffset + chunkLength;
    }
    if (length != done)
        skip(length - done);
}

void ElementReader::readChunk(char* buffer, std::uint64_t size) {
    const auto deliver = [&](char* target, std::uint64_t count) {
        if (const std::uint8_t* bytes = take(count))
            std::memcpy(target, bytes, count);
        else
            readExactly(input_, target, count);
        position_ += count;
        event().value(target, count);
    };
    if (buffer)
        return deliver(buffer, size);

    for (std::uint64_t count = 0; size > 0; size -= count) {
        count = std::min(size, largestPiece);
        // A piece in memory is delivered where it is, which is as long as the handler may use it.
        if (const std::uint8_t* bytes = take(count)) {
            position_ += count;
            event().value(util::asChars(bytes), count);
            continue;
        }
        piece_.reserve(largestPiece);
        deliver(util::asChars(piece_.data()), count);
    }
}

std::uint64_t ElementReader::readLength(std::uint32_t lengthType) {
    return lengthType == LengthType::ber ? readBER() : readNumber(lengthFieldSize(lengthType, berForm_));
}

std::uint32_t ElementReader::readNumber(std::uint8_t size) {
    std::uint32_t number = 0;
    if (const std::uint8_t* bytes = take(size)) {
        for (std::uint8_t octet = 0; octet < size; ++octet)
            number = number << 8 | bytes[octet];
    } else {
        number = static_cast<std::uint32_t>(readBigEndian(input_, size));
    }
    position_ += size;
    return number;
}

void ElementReader::skip(std::uint64_t size) {
    if (size == 0)
        return;
    const std::string_view failure = seekable_ ? seekFailure : ignoreFailure;
    klvutil::checkParse(position_ <= lastPosition && size <= lastPosition - position_, klvutil::streamFailed, failure);

    if (take(size)) {
        position_ += size;
        return;
    }
    const std::uint64_t rest = seekable_ && size > longestSkipByReading ? size : size - discard(size);
    if (rest == 0)
        clearEndOfFile(input_);
    else if (seekable_)
        seekInputRelative(input_, static_cast<std::int64_t>(rest));
    klvutil::checkParse(input_.good(), klvutil::streamFailed, failure);
    position_ += size;
}

/// Reads and drops up to `size` bytes, and returns how many there were.
std::uint64_t ElementReader::discard(std::uint64_t size) {
    std::uint64_t done = 0;
    while (done < size && input_.good()) {
        input_.ignore(static_cast<std::streamsize>(std::min(size - done, largestPiece)));
        done += static_cast<std::uint64_t>(input_.gcount());
    }
    return done;
}

} // namespace vexa
