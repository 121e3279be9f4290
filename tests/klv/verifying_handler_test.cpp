/*
 * Sends events to VerifyingKLVHandler, which compares them with the elements already in a stream.
 * sendSetAndLabel() always sends the same set and label, and differenceTo() varies the expected
 * bytes and returns the message of the mismatch. Within a group the elements need not match one by
 * one: a classifier accepts or refuses them, and their total size must agree. The last part checks
 * that a file can be written on from the point that verifying has reached.
 */
#include "vexa/klv/verifying_handler.h"

#include "klv/recording_handler.h"
#include "support/bytes.h"
#include "support/failure.h"
#include "support/temporary_file.h"
#include "vexa/klv/fill_item.h"
#include "vexa/klv/write_element.h"
#include "vexa/klv/writer.h"
#include "vexa/util/parse_error.h"

#include <boost/iostreams/device/file.hpp>
#include <boost/iostreams/stream.hpp>

#include <sstream>

namespace vexa::test {
namespace {

const std::string passes = "no exception";

/// Accepts local sets only.
struct SetClassifier : DullKLVHandler {
    // True accepts the element for the group; the other start events keep the inherited answer,
    // which refuses them.
    bool startLocalSet(const KLVKey&, std::uint64_t, std::uint32_t, std::uint32_t) override { return true; }
};

/// Sends a local set of 41 bytes, in a group when there is a classifier, and then a label.
void sendSetAndLabel(VerifyingKLVHandler& verifier, KLVHandler* classifier) {
    verifier.berLengthForm(berFourByteForm);
    if (classifier)
        verifier.startGroup(classifier);
    // 16 bytes of key, 4 of length, then 2 of tag, 2 of item length and 17 of value: 41 in all, of
    // which 21 are the set's content.
    writeLocalSet(verifier, localSetKey, {{1, Bytes(17)}}, berFourByteForm);
    if (classifier)
        verifier.endGroup();
    // Comes after the set or group, so it matches only if the verifier has left the stream exactly
    // behind them.
    verifier.startLabel(labelKey);
    verifier.endLabel(labelKey);
}

std::string differenceTo(const std::string& beforeLabel, KLVHandler* classifier = nullptr) {
    std::istringstream expected(asString(hex(beforeLabel + hexOf(labelKey))));
    VerifyingKLVHandler verifier(expected, nullptr);
    // Catches mismatches alone; a parse error passes through to the caller.
    return messageOf<VerifyingKLVHandler::exception>([&] { sendSetAndLabel(verifier, classifier); });
}

TEST(VerifyingKLVHandler, ComparesKeysFormsAndLengthsButNeitherVersionsNorValues) {
    // 42 digits are 21 bytes, the 0x15 of the set's length. They do not form the item that is
    // sent, which shows that values are passed over.
    const std::string value(42, 'e');
    const KLVKey otherKey = localSetKey.with(15, 0);
    EXPECT_EQ(differenceTo(hexOf(localSetKey.with(KLVKey::versionByte, 9)) + "83 000015" + value), passes);
    EXPECT_EQ(differenceTo(hexOf(otherKey) + "83 000015" + value),
              "Unexpected KLV Key, expected " + toString(localSetKey) + ", actual " + toString(otherKey));
    EXPECT_EQ(differenceTo(hexOf(localSetKey) + "82 0015" + value), "Unexpected BER length form");
    EXPECT_EQ(differenceTo(hexOf(localSetKey) + "83 000014" + value), "Unexpected KLV length, expected 21, actual 20");
}

TEST(VerifyingKLVHandler, AGroupNeedsOnlyAcceptedElementsOfTheSameTotalSize) {
    const std::string set = hexOf(localSetKey);
    SetClassifier classifier;
    // 16 + 4 + 1 = 21 and 16 + 2 + 2 = 20 bytes make up the 41 of the one set sent, in other
    // lengths and another length form.
    EXPECT_EQ(differenceTo(set + "83 000001 ee" + set + "81 02 eeee", &classifier), passes);
    // One byte more of content, 0x16 = 22, makes the group 42 bytes long.
    EXPECT_EQ(differenceTo(set + "83 000016" + std::string(44, 'e'), &classifier), "incorrect group byte count");
    // With 25 bytes of key and length this length adds up to 2^64, which wraps to 0. It must end
    // in a failed seek and not in a small, plausible total.
    EXPECT_THROWS_TEXT(differenceTo(set + "88 ffffffffffffffe7", &classifier), klvutil::parse_error,
                       "unsuccessful seekg()");
    // The classifier does not accept individual items, so the stream's fill item is refused for
    // its kind before sizes matter.
    EXPECT_EQ(differenceTo(hexOf(fillItemKey) + "00", &classifier),
              "Unexpected individual item in group with KLV Key" + toString(fillItemKey));
}

TEST(VerifyingKLVHandler, AGroupFailsAfterTheElementThatReachesPastItsEnd) {
    // The group's 41 bytes hold a set of 21 bytes; the next, of 22, reaches one byte past them.
    const std::string set = hexOf(localSetKey);
    std::istringstream expected(asString(hex(set + "83 000001 ee" + set + "83 000002 eeee" + hexOf(labelKey))));
    VerifyingKLVHandler verifier(expected, nullptr);
    RecordingKLVHandler group;
    EXPECT_EQ(messageOf<VerifyingKLVHandler::exception>([&] { sendSetAndLabel(verifier, &group); }),
              "incorrect group byte count");
    // The classifier sees both sides: first the set that is sent, with 21 bytes of content, then
    // the two sets found in the stream.
    EXPECT_EQ(group.events,
              (Lines{"local set 21", "end local set", "local set 1", "end local set", "local set 2", "end local set"}));
    // 21 + 22 = 43: the second set was passed over as a whole, and the label behind it is
    // untouched.
    EXPECT_EQ(expected.tellg(), 43);
}

TEST(VerifyingKLVHandler, RefusesMisuse) {
    std::istringstream expected;
    VerifyingKLVHandler verifier(expected, nullptr);
    SetClassifier classifier;
    EXPECT_CHECK_FAILS(verifier.endGroup(), "in group");
    // This group stays open for the checks below, so the label is refused as a group item and not
    // compared with the empty stream.
    verifier.startGroup(&classifier);
    EXPECT_CHECK_FAILS(verifier.startGroup(&classifier), "not in group");
    EXPECT_CHECK_FAILS(verifier.startLabel(labelKey), "valid group item");
    EXPECT_CHECK_FAILS(verifier.startLocalItem(1, 0), "expected local item");
}

/// Verifies the first item of a file, alone or as a group, and writes over the second.
template <typename FileStream>
void expectWritingToGoOnAfterVerifying(bool grouped) {
    const std::string item = hexOf(itemKey);
    // Three items of 18 bytes each, so the second starts at 18 and its value is the byte at 35.
    const TemporaryFile file(hex(item + "01 61" + item + "01 62" + item + "01 63"));
    {
        // Reading and writing share this stream, which closes at the end of the block so that the
        // bytes are in the file before it is read back.
        FileStream stream(file.path.string(), std::ios::in | std::ios::out | std::ios::binary);
        GenericKLVWriter writer(stream);
        VerifyingKLVHandler verifier(stream, &writer);
        RecordingKLVHandler classifier;
        verifier.startStream(true);
        verifier.berLengthForm(berShortForm);
        if (grouped)
            verifier.startGroup(&classifier);
        // The file has "a" here. Values are not compared, so "x" passes, and it must not be
        // written either.
        writeIndividualItem(verifier, itemKey, "x", 1);
        if (grouped)
            verifier.endGroup();
        // Straight to the writer, with no seek in between: the verifier itself must have left the
        // stream at 18 and ready to change from reading to writing.
        writer.berLengthForm(berShortForm);
        writeIndividualItem(writer, itemKey, "y", 1);
    }
    std::ostringstream content;
    content << std::ifstream(file.path, std::ios::binary).rdbuf();
    // The second value alone has changed, from 62 to 79, the code of "y"; the items before and
    // after it are intact.
    EXPECT_EQ(bytesOf(content.str()), hex(item + "01 61" + item + "01 79" + item + "01 63"));
}

TEST(VerifyingKLVHandler, LeavesAFileReadyForWritingAfterWhatWasVerified) {
    // A group reads ahead through the stream when it ends, so it has to restore the position on
    // its own path; both stream types are tried because each does its own buffering.
    for (const bool grouped : {false, true}) {
        expectWritingToGoOnAfterVerifying<std::fstream>(grouped);
        expectWritingToGoOnAfterVerifying<boost::iostreams::stream<boost::iostreams::file>>(grouped);
    }
}

} // namespace
} // namespace vexa::test
