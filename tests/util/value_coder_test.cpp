/*
 * Checks the big-endian byte forms of the values, in both directions, together with the failures
 * of short, long or damaged input. Values are decoded in two ways: internalize() takes a whole
 * byte array and demands that it is used up, while readValue() takes what it needs from a stream
 * and leaves the rest. The helper templates run both ways on one hex string, so most tests are
 * lists of a value and its form. Further tests cover partial reads, batches with padding, UMID
 * sizes and UTF-16 text.
 */
#include "vexa/util/named_coders.h"

#include "support/bytes.h"
#include "support/failure.h"
#include "vexa/util/text.h"
#include "vexa/util/vector_stream.h"

namespace vexa {
namespace {

using test::hex;

constexpr auto label = "06.0e.2b.34.01.02.03.04.05.06.07.08.09.0a.0b.0c"_ul;
// The same sixteen bytes as the label above; the two must be changed together.
const std::string labelHex = "060e2b34 01020304 05060708 090a0b0c";

template <typename T>
void expectForm(const T& value, const std::string& form) {
    SCOPED_TRACE(form);
    EXPECT_EQ(externalize(value), hex(form));
    EXPECT_EQ(internalize<T>(hex(form)), value);
}

// For types whose form shows where it ends. One byte less must fail in both ways of reading; one
// byte more must fail for a whole value but stay unread in a stream. The condition for short input
// differs because labels are read as a block and integers byte by byte.
template <typename T>
void expectDelimitedForm(const T& value, const std::string& form, const char* whenShort = "successful get()") {
    expectForm(value, form);
    SCOPED_TRACE(form);
    const Bytes bytes = hex(form);
    const Bytes longer = hex(form + "00");
    const Bytes shorter(bytes.begin(), bytes.end() - 1);
    EXPECT_CHECK_FAILS(internalize<T>(shorter), whenShort);
    EXPECT_CHECK_FAILS(internalize<T>(longer), "valid external length");

    T read{};
    util::vector_istream stream(longer);
    readValue(stream, read);
    EXPECT_EQ(read, value);
    // The stream stops right after the value, before the extra byte.
    EXPECT_EQ(stream.tellg(), std::ssize(bytes));
    util::vector_istream shortStream(shorter);
    EXPECT_CHECK_FAILS(readValue(shortStream, read), whenShort);
}

TEST(ValueCoder, CodesEachTypeToItsBytesAndRefusesOtherLengths) {
    expectDelimitedForm<std::uint8_t>(0xFE, "fe");
    expectDelimitedForm<std::int8_t>(-2, "fe");
    expectDelimitedForm(true, "01");
    expectDelimitedForm<std::uint16_t>(0x8102, "8102");
    expectDelimitedForm<std::int16_t>(-2, "fffe");
    expectDelimitedForm<std::uint32_t>(0x81020304, "81020304");
    expectDelimitedForm<std::int32_t>(-2, "fffffffe");
    expectDelimitedForm<std::uint64_t>(0x8102030405060708, "8102030405060708");
    expectDelimitedForm<std::int64_t>(-2, "fffffffffffffffe");
    expectDelimitedForm(MXFRational{16, -9}, "00000010 fffffff7");
    expectDelimitedForm(MXFTimestamp{2011, 3, 4, 5, 6, 7, 8}, "07db 03 04 05 06 07 08");
    expectDelimitedForm(MXFProductVersion{1, 2, 3, 4, 0x105}, "0001 0002 0003 0004 0105");
    expectDelimitedForm(RGBALayout{{{{'R', 10}, {'G', 12}}}}, "520a 470c 0000 0000 0000 0000 0000 0000");
    expectDelimitedForm(label, labelHex, "successful read()");
    expectDelimitedForm(MXFUID(label.bytes), labelHex, "successful read()");
    // An array starts with its element count and element size, four bytes each; an empty one still
    // states the size.
    expectDelimitedForm(std::vector{label}, "00000001 00000010" + labelHex, "successful read()");
    expectDelimitedForm(std::vector<std::int32_t>{1, -1}, "00000002 00000004 00000001 ffffffff");
    expectDelimitedForm(Bytes{7}, "00000001 00000001 07");
    expectDelimitedForm(std::vector<std::uint32_t>{}, "00000000 00000004");
    // Text has neither a length nor an end mark and takes all the bytes it is given, nulls
    // included, so the checks for one byte less or more do not apply.
    expectForm(std::string("ab\0c", 4), "61 62 00 63");
    expectForm(std::string(), "");
    // True is written as 01, but 02 reads as true too.
    EXPECT_TRUE(internalize<bool>(hex("02")));
}

/// Decodes `form`, which ends early, over `before` both as a whole value and from a stream.
template <typename T>
void expectCutShort(const T& before, const std::string& form, const T& after, const char* condition) {
    SCOPED_TRACE(form);
    const Bytes bytes = hex(form);
    // Starting from a known value shows which parts a failed read has replaced.
    T decoded = before;
    EXPECT_CHECK_FAILS(internalize(bytes, decoded), condition);
    EXPECT_EQ(decoded, after);
    T read = before;
    util::vector_istream stream(bytes);
    EXPECT_CHECK_FAILS(readValue(stream, read), condition);
    EXPECT_EQ(read, after);
}

TEST(ValueCoder, AValueThatEndsEarlyKeepsThePartsReadWhole) {
    // The numerator 0x19 is complete and replaces the 7; the denominator has two of its four bytes
    // and keeps its old value.
    expectCutShort(MXFRational{7, 7}, "00000019 0000", MXFRational{25, 7}, "successful get()");
    expectCutShort(MXFTimestamp{1, 1, 1, 1, 1, 1, 1}, "07db 03 04", MXFTimestamp{2011, 3, 4, 1, 1, 1, 1},
                   "successful get()");
    // Differs from the label in the last byte, so old elements can be told from read ones. Once
    // the array header is read, the old elements are gone and only the complete new one is kept;
    // with a header cut short the array stays as it was.
    const KLVKey other = label.with(15, 0);
    expectCutShort(std::vector{other, other}, "00000002 00000010" + labelHex + "060e2b34", std::vector{label},
                   "successful read()");
    expectCutShort(std::vector{other}, "000000", std::vector{other}, "successful get()");
}

TEST(ValueCoder, ReadU32ThrowsOrAnswersWhenTheStreamEndsEarly) {
    for (const auto& [form, complete] : {std::pair{"00000102", true}, {"000001", false}}) {
        SCOPED_TRACE(form);
        const Bytes bytes = hex(form);
        util::vector_istream stream(bytes);
        std::uint32_t value = 7;
        EXPECT_EQ(readU32(stream, value, std::nothrow), complete);
        // 0x0102 is 258; after a short read the 7 is still there.
        EXPECT_EQ(value, complete ? 258U : 7U);
        util::vector_istream again(bytes);
        if (complete)
            EXPECT_NO_THROW(readU32(again, value));
        else
            EXPECT_CHECK_FAILS(readU32(again, value), "successful get()");
    }
}

TEST(ValueCoder, AppendsUnlessToldToClear) {
    Bytes out{0xAA};
    // False keeps the AA in front; true, in the next call, drops what was there.
    externalizeU16(out, 0x0102, false);
    EXPECT_EQ(out, hex("aa 0102"));
    externalizeRational(out, {1, 2}, true);
    EXPECT_EQ(out, hex("00000001 00000002"));
}

TEST(ValueCoder, BatchPassesOverPaddingAndTrustsNoCount) {
    std::vector<std::int32_t> values;
    // Each element takes 6 bytes, of which the first 4 are the number and the eeee is skipped.
    internalizeI32Batch(hex("00000002 00000006 00000001 eeee 00000002 eeee"), values);
    EXPECT_EQ(values, (std::vector{1, 2}));

    // An element is read before its stated size is judged, so size 3 fails on the size when four
    // bytes are there and on get() when they are not. A huge size fails when skipping its padding,
    // and a huge count when the bytes run out after the first element.
    const std::pair<const char*, const char*> faults[] = {
        {"00000001 00000003 00000001", "valid vector external length"},
        {"00000001 00000003 000001", "successful get()"},
        {"00000001 ffffffff 00000001", "successful seekg()"},
        {"ffffffff 00000004 00000001", "successful get()"},
    };
    for (const auto& fault : faults) {
        const Bytes bytes = hex(fault.first);
        util::vector_istream stream(bytes);
        EXPECT_CHECK_FAILS(internalizeI32Batch(bytes, values), fault.second);
        EXPECT_CHECK_FAILS(readI32Batch(stream, values), fault.second);
    }
}

TEST(ValueCoder, UMIDKindFollowsItsSize) {
    EXPECT_EQ(internalize<UMID>(Bytes(32)), UMID::zero(UMID::basic));
    EXPECT_EQ(internalize<UMID>(Bytes(64)), UMID::zero(UMID::extended));
    EXPECT_CHECK_FAILS(internalize<UMID>(Bytes(48)), "valid UMID size");
    EXPECT_CHECK_FAILS(internalize<UMID>(Bytes()), "valid UMID size");

    UMID umid;
    EXPECT_EQ(externalize(umid), umid.bytes);
    // The kind now asks for 64 bytes while 32 are there; writing checks this as reading does.
    umid.kind = UMID::extended;
    EXPECT_CHECK_FAILS(externalize(umid), "valid UMID size");
}

TEST(ValueCoder, WideTextIsUTF16OnEverySystem) {
    // Where wchar_t has two bytes the emoji takes two units, so the literal is four long instead
    // of three. The pair follows from 0x1F600 - 0x10000 = 0xF600: its upper ten bits 0x3D give
    // d83d, its lower ten 0x200 give de00. The null at the end is kept.
    expectForm(std::wstring(L"A\U0001F600\0", sizeof(wchar_t) == 2 ? 4 : 3), "0041 d83d de00 0000");
    // Writing lets a lone surrogate through unchanged, while reading refuses one, as the cases
    // below show.
    EXPECT_EQ(externalize(std::wstring{L'A', wchar_t{0xD83D}, L'B'}), hex("0041 d83d 0042"));

    EXPECT_CHECK_FAILS(internalize<std::wstring>(hex("0041 00")), "correct size of UTF-16 string");
    EXPECT_CHECK_FAILS(internalize<std::wstring>(hex("de00")), "expected UTF-16 character or leading surrogate");
    EXPECT_CHECK_FAILS(internalize<std::wstring>(hex("d83d 0041")), "expected UTF-16 trailing surrogate");
    EXPECT_CHECK_FAILS(internalize<std::wstring>(hex("d83d")), "expected UTF-16 trailing surrogate");
}

TEST(Text, ConvertsBetweenWideTextAndUTF8) {
    EXPECT_EQ(util::toUTF8(L"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(util::fromUTF8("\xC3\xA9\xF0\x9F\x98\x80"), L"\u00E9\U0001F600");
    // C3 announces a second byte that is not there.
    EXPECT_THROW(util::fromUTF8("\xC3"), std::exception);
    EXPECT_EQ(truncateAtNull(std::wstring(L"ab\0cd", 5)), L"ab");
}

} // namespace
} // namespace vexa
