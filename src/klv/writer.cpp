/*
 * Codes KLV elements as bytes on an output stream: a key, a length unless the element is a label,
 * then the values or items that the caller sends. Calls between startStream and endStream go
 * through write(), which either appends to a buffer or sends the buffer and then the new bytes, so
 * the order on the stream is the order of the calls. KLVWriteGathering switches that buffering on
 * and off and sends what has collected.
 */
#include "vexa/klv/writer.h"

#include "klv/exact_io.h"
#include "klv/length_field.h"
#include "klv/write_gathering.h"
#include "vexa/klv/fill_item.h"

namespace vexa {
namespace {

CodedField itemLengthField(std::uint64_t length, std::uint32_t lengthType, std::uint8_t berForm) {
    if (lengthType == LengthType::ber)
        return berLengthField(length, berForm);
    return bigEndianField(length, lengthFieldSize(lengthType, berForm));
}

} // namespace

void GenericKLVWriter::startStream(bool accurateLengths) {
    util::check(!started_, "has not started");
    util::check(accurateLengths, "unbuffered output is possible");
    started_ = true;
    // Makes the first fill item of this run ask the stream for its key version again.
    fillItemKeyVersion_.reset();
}

void GenericKLVWriter::endStream(bool) {
    checkStarted();
    started_ = false;
}

void GenericKLVWriter::berLengthForm(std::uint8_t form) {
    util::check(form == berShortForm || form > berNoForm, "valid form");
    berForm_ = form;
}

bool GenericKLVWriter::startElement(const KLVElementStart& start) {
    checkStarted();
    const bool localSet = start.kind == KLVElementKind::localSet;
    // Tested before the key is written, so that a set whose coding does not suit its key leaves no
    // partial element in the output.
    util::check(!localSet || localSetCoding(start.key) == start.coding, "correct local item type and length");

    const KLVKey key = keyToWrite(start);
    write(util::asChars(key.bytes.data()), key.bytes.size());
    if (start.kind != KLVElementKind::label) {
        const CodedField length = berLengthField(start.length, berForm_);
        write(length.data(), length.size);
    }

    // The item calls carry no coding, so it is kept for them here until another set or pack
    // starts. A variable-length pack has no tags and replaces the length type alone.
    if (localSet)
        itemCoding_ = start.coding;
    else if (start.kind == KLVElementKind::variableLengthPack)
        itemCoding_.lengthType = start.coding.lengthType;
    return true;
}

bool GenericKLVWriter::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    checkStarted();
    const CodedField tagField = bigEndianField(tag, tagFieldSize(itemCoding_.tagType));
    write(tagField.data(), tagField.size);
    const CodedField lengthField = itemLengthField(length, itemCoding_.lengthType, berForm_);
    write(lengthField.data(), lengthField.size);
    return true;
}

bool GenericKLVWriter::startVariableLengthItem(std::uint64_t length) {
    checkStarted();
    const CodedField lengthField = itemLengthField(length, itemCoding_.lengthType, berForm_);
    write(lengthField.data(), lengthField.size);
    return true;
}

void GenericKLVWriter::value(const char* data, std::uint64_t size) {
    checkStarted();
    write(data, size);
}

void GenericKLVWriter::checkStarted() const {
    util::check(started_, "has started");
}

KLVKey GenericKLVWriter::keyToWrite(const KLVElementStart& start) {
    if (start.kind != KLVElementKind::individualItem || !isFillItemKey(start.key))
        return start.key;
    // Looked up at the first fill item and then kept, so that later fill items in the same run get
    // the same version. A version of 0 leaves the caller's key as it is.
    if (!fillItemKeyVersion_)
        fillItemKeyVersion_ = getFillItemKeyVersion(output_);
    return *fillItemKeyVersion_ == 0 ? start.key : start.key.with(KLVKey::versionByte, *fillItemKeyVersion_);
}

// A held-back write is tested against the stream's state as it is written, so that a stream that has already failed
// fails at the same write as without gathering; a stream in any other state than good is written at once.
void GenericKLVWriter::write(const char* data, std::uint64_t size) {
    if (gathering_ && size < KLVWriteGathering::largeWrite && output_.good()) {
        // With 250 KiB held and room for 256, a write of 10 KiB exceeds the 6 KiB left, so the
        // buffer is sent first. The write then fits, being smaller than 64 KiB.
        if (size > gathered_.capacity() - gathered_.size())
            sendGathered();
        gathered_.insert(gathered_.end(), data, data + size);
        return;
    }
    sendGathered();
    writeExactly(output_, data, size);
}

void GenericKLVWriter::sendGathered() {
    if (gathered_.empty())
        return;
    // What failed to go out is not tried again.
    struct Forget {
        std::vector<char>& bytes;
        ~Forget() { bytes.clear(); }
    } forget{gathered_};
    writeExactly(output_, gathered_.data(), gathered_.size());
}

void KLVWriteGathering::start(GenericKLVWriter& writer) {
    // write() takes the vector's capacity as its limit, so the room must be reserved here.
    // Clearing the vector after a send keeps that room.
    writer.gathered_.reserve(capacity);
    writer.gathering_ = true;
}

void KLVWriteGathering::send(GenericKLVWriter& writer) {
    writer.sendGathered();
}

void KLVWriteGathering::finish(GenericKLVWriter& writer) {
    // Switched off first, because sending can throw and would otherwise leave gathering on.
    writer.gathering_ = false;
    writer.sendGathered();
}

} // namespace vexa
