/*
 * Drives a writer over a string stream and compares the octets it emits with hex strings. The
 * fixture opens the stream, because coding calls fail outside one; a test then chooses a length
 * form or local item types, makes its calls and takes the output, which empties the buffer for the
 * next expectation. Refused calls are recognised by the text of the failed check. The helpers that
 * write whole elements accept a recording handler as well as the writer, and the last test uses
 * this to see which events are sent.
 */
#include "vexa/klv/writer.h"

#include "klv/recording_handler.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/write_element.h"

#include <sstream>

namespace vexa::test {
namespace {

class KLVWriter : public testing::Test {
protected:
    KLVWriter() { writer.startStream(true); }

    // Emptying the buffer lets an expectation see only what was written since the previous call,
    // so tests also call this to drop a set header they do not compare.
    Bytes takeOutput() {
        Bytes bytes = bytesOf(output.str());
        output.str("");
        return bytes;
    }

    // Must stay above the writer, which is constructed from it: members are initialised in the
    // order of declaration.
    std::ostringstream output;
    GenericKLVWriter writer{output};
};

TEST_F(KLVWriter, WritesTheLongestLengthOfEachFormAndNeverWidensIt) {
    // The low bits of a long form give the number of octets that follow, so 0x81 reaches 0xFF and
    // 0x87 reaches 2^56 - 1. One more than that still fits into 64 bits, so longest + 1 does not
    // wrap in any row.
    const struct {
        std::uint8_t form;
        std::uint64_t longest;
        const char* field;
        const char* failure;
    } cases[] = {{berShortForm, 127, "7f", "valid short form length"},
                 {0x81, 0xFF, "81 ff", "enough subsequent octets"},
                 {0x83, 0xFFFFFF, "83 ffffff", "enough subsequent octets"},
                 {0x87, 0xFFFFFFFFFFFFFF, "87 ffffffffffffff", "enough subsequent octets"}};
    for (const auto& row : cases) {
        writer.berLengthForm(row.form);
        EXPECT_CHECK_FAILS(writer.startIndividualItem(itemKey, row.longest + 1), row.failure);
        // Drops whatever the refused call may have written before its length was checked.
        takeOutput();
        writer.startIndividualItem(itemKey, row.longest);
        EXPECT_EQ(takeOutput(), hex(hexOf(itemKey) + row.field));
    }
}

TEST_F(KLVWriter, RefusesWhatItCannotCode) {
    // No length form has been chosen yet, so even a length of 0 cannot be written.
    EXPECT_CHECK_FAILS(writer.startIndividualItem(itemKey, 0), "long form");
    for (const std::uint8_t form : Bytes{0, 0x7F, 0x80})
        EXPECT_CHECK_FAILS(writer.berLengthForm(form), "valid form");
    // The setter accepts 0x89; the refusal comes only when a length is to be written. The form
    // asks for nine octets, more than a 64-bit length has.
    writer.berLengthForm(0x89);
    EXPECT_CHECK_FAILS(writer.startIndividualItem(itemKey, 0), "valid long form");

    writer.berLengthForm(berFourByteForm);
    // The item types must suit the key: localSetKey takes two-byte tags with two-byte lengths, as
    // the next call shows, but not with BER lengths.
    EXPECT_CHECK_FAILS(writer.startLocalSet(localSetKey, 0, TagType::twoBytes, LengthType::ber),
                       "correct local item type and length");
    writer.startLocalSet(localSetKey, 0, TagType::twoBytes, LengthType::twoBytes);
    // 0x10000 is the first number that two octets cannot hold. Tag and length are tested apart,
    // with the other one small.
    EXPECT_CHECK_FAILS(writer.startLocalItem(0x10000, 0), "enough octets");
    EXPECT_CHECK_FAILS(writer.startLocalItem(1, 0x10000), "enough octets");
}

TEST_F(KLVWriter, WritesLocalItemsInTheTagAndLengthTypesLastSet) {
    EXPECT_EQ(std::pair(writer.getTagType(), writer.getLengthType()), std::pair(0U, 0U));
    writer.berLengthForm(berFourByteForm);
    writer.startLocalSet(localSetKey, 0, TagType::twoBytes, LengthType::twoBytes);
    EXPECT_EQ(std::pair(writer.getTagType(), writer.getLengthType()), std::pair(1U, 2U));
    takeOutput();
    // Tag types 0, 1 and 2 give 1, 2 and 4 octets. Length types 1, 2 and 3 do the same for
    // lengths, while 0 means BER in the chosen form, hence 83 000003 in the last row. The setters
    // work in the middle of a set and override what startLocalSet chose.
    const struct {
        std::uint32_t tagType, lengthType;
        const char* bytes;
    } cases[] = {{0, 1, "12 03"}, {1, 2, "0012 0003"}, {2, 3, "00000012 00000003"}, {0, 0, "12 83000003"}};
    for (const auto& row : cases) {
        writer.setTagType(row.tagType);
        writer.setLengthType(row.lengthType);
        writer.startLocalItem(0x12, 3);
        EXPECT_EQ(takeOutput(), hex(row.bytes));
    }
    EXPECT_EQ((std::array{GenericKLVWriter::tagSize(0), GenericKLVWriter::tagSize(1), GenericKLVWriter::tagSize(2)}),
              (std::array<std::uint8_t, 3>{1, 2, 4}));
    EXPECT_CHECK_FAILS(GenericKLVWriter::tagSize(3), "valid tag type");
}

TEST_F(KLVWriter, WritesOnlyInsideAStreamAndNoticesAFailedWrite) {
    EXPECT_CHECK_FAILS(writer.startStream(true), "has not started");
    output.setstate(std::ios_base::badbit);
    EXPECT_CHECK_FAILS(writer.value("a", 1), "successful write()");
    // Even a write of no octets reports the bad stream.
    EXPECT_CHECK_FAILS(writer.value(nullptr, 0), "successful write()");
    // Ending works in spite of the bad stream, and is needed so that the next calls meet a writer
    // without an open stream.
    writer.endStream(false);
    EXPECT_CHECK_FAILS(writer.startLabel(labelKey), "has started");
    EXPECT_CHECK_FAILS(writer.startStream(false), "unbuffered output is possible");
}

TEST_F(KLVWriter, GivesFillItemsTheVersionThatTheStreamHadAtItsFirstOne) {
    const auto versionWritten = [&] {
        writeFillItem(writer, 0, berShortForm);
        return takeOutput().at(KLVKey::versionByte);
    };
    EXPECT_EQ(versionWritten(), 1);
    // The version is stored with the output stream, not the writer. The writer reads it at its
    // first fill item and keeps it until the stream ends, so 2 takes effect only after the restart
    // below.
    setFillItemKeyVersion(output, 2);
    EXPECT_EQ(versionWritten(), 1);
    writer.endStream(false);
    writer.startStream(true);
    EXPECT_EQ(versionWritten(), 2);
    writeIndividualItem(writer, itemKey, "a", 1);
    EXPECT_EQ(takeOutput(), hex(hexOf(itemKey) + "01 61"));
}

TEST_F(KLVWriter, WholeElementsAreMeasuredInTheCodingOfTheirKey) {
    writer.berLengthForm(0x82);
    // The outer length is the sum of the coded items. For 0x03 it is (1 + 3 + 1) + (1 + 3) = 9,
    // for 0x33 (2 + 1 + 1) + (2 + 1) = 7, and for 0x7B (4 + 4 + 1) + (4 + 4) = 17, or 0x11.
    const std::pair<std::uint8_t, const char*> localSets[] = {{0x03, "82 0009 01 820001 61 02 820000"},
                                                              {0x33, "82 0007 0001 01 61 0002 00"},
                                                              {0x7B, "82 0011 00000001 00000001 61 00000002 00000000"}};
    for (const auto& [registry, rest] : localSets) {
        writeLocalSet(writer, keyOf(2, registry), {{1, {'a'}}, {2, {}}}, 0x82);
        EXPECT_EQ(takeOutput(), hex(hexOf(keyOf(2, registry)) + rest));
    }
    // Pack items carry a length but no tag: (3 + 1) + 3 = 7 with BER lengths and (4 + 1) + 4 = 9
    // with four-byte ones.
    const std::pair<std::uint8_t, const char*> packs[] = {{0x04, "82 0007 820001 61 820000"},
                                                          {0x64, "82 0009 00000001 61 00000000"}};
    for (const auto& [registry, rest] : packs) {
        writeVariableLengthPack(writer, keyOf(2, registry), {{'a'}, {}}, 0x82);
        EXPECT_EQ(takeOutput(), hex(hexOf(keyOf(2, registry)) + rest));
    }
}

TEST(WriteElement, SendsNoContentThatWasDeclined) {
    RecordingKLVHandler handler;
    handler.wantsContent = false;
    writeIndividualItem(handler, itemKey, "a", 1);
    writeFixedLengthPack(handler, keyOf(2, 0x05), Bytes(2));
    writeLocalSet(handler, localSetKey, {{1, {'a'}}}, berFourByteForm);
    // Starts and ends still arrive, with the full length. The local set counts 2 + 2 + 1 = 5
    // octets although its item is not sent.
    EXPECT_EQ(handler.events, (Lines{"individual item 1", "end individual item", "fixed length pack 2",
                                     "end fixed length pack", "local set 5", "end local set"}));
}

} // namespace
} // namespace vexa::test
