#include "vexa/klv/writer.h"

#include "klv/exact_io.h"
#include "vexa/klv/fill_item.h"

namespace vexa {
namespace {

void writeNumber(std::ostream& output, std::uint64_t number, std::uint8_t size) {
    util::check(fitsOctets(number, size), "enough octets");
    std::array<std::uint8_t, sizeof number> field{};
    util::storeBigEndian(field.data(), number, size);
    writeExactly(output, util::asChars(field.data()), size);
}

void writeItemLength(std::ostream& output, std::uint64_t length, std::uint32_t lengthType, std::uint8_t berForm) {
    if (lengthType == LengthType::ber)
        writeBERLength(output, length, berForm);
    else
        writeNumber(output, length, lengthFieldSize(lengthType, berForm));
}

} // namespace

void GenericKLVWriter::startStream(bool accurateLengths) {
    util::check(!started_, "has not started");
    util::check(accurateLengths, "unbuffered output is possible");
    started_ = true;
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
    util::check(!localSet || localSetCoding(start.key) == start.coding, "correct local item type and length");

    const KLVKey key = keyToWrite(start);
    writeExactly(output_, util::asChars(key.bytes.data()), key.bytes.size());
    if (start.kind != KLVElementKind::label)
        writeBERLength(output_, start.length, berForm_);

    if (localSet)
        itemCoding_ = start.coding;
    else if (start.kind == KLVElementKind::variableLengthPack)
        itemCoding_.lengthType = start.coding.lengthType;
    return true;
}

bool GenericKLVWriter::startLocalItem(std::uint32_t tag, std::uint64_t length) {
    checkStarted();
    writeNumber(output_, tag, tagFieldSize(itemCoding_.tagType));
    writeItemLength(output_, length, itemCoding_.lengthType, berForm_);
    return true;
}

bool GenericKLVWriter::startVariableLengthItem(std::uint64_t length) {
    checkStarted();
    writeItemLength(output_, length, itemCoding_.lengthType, berForm_);
    return true;
}

void GenericKLVWriter::value(const char* data, std::uint64_t size) {
    checkStarted();
    writeExactly(output_, data, size);
}

void GenericKLVWriter::checkStarted() const {
    util::check(started_, "has started");
}

KLVKey GenericKLVWriter::keyToWrite(const KLVElementStart& start) {
    if (start.kind != KLVElementKind::individualItem || !isFillItemKey(start.key))
        return start.key;
    if (!fillItemKeyVersion_)
        fillItemKeyVersion_ = getFillItemKeyVersion(output_);
    return *fillItemKeyVersion_ == 0 ? start.key : start.key.with(KLVKey::versionByte, *fillItemKeyVersion_);
}

} // namespace vexa
