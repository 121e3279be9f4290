/*
 * States, for the text-based and AS-11 descriptive sets, the key of each set and the label,
 * encoding and value of its properties. A test opens a table with the set key, adds one row per
 * property, marked as required or optional, and ends with the verify call on that table. A row
 * pairs a value in hex with the same value in C++. The second column is 0 throughout, where most
 * descriptor rows give a local tag.
 */
#include "metadata/sets/set_samples.h"
#include "metadata/sets/set_table.h"
#include "vexa/metadata/descriptive/as11_core_framework.h"
#include "vexa/metadata/descriptive/as11_uk_dpp_framework.h"
#include "vexa/metadata/descriptive/segmentation_frameworks.h"
#include "vexa/metadata/descriptive/text_based_objects.h"

namespace vexa {
namespace {

using namespace test::samples;

// Sample values follow the position of the row, so two properties that change places also differ
// in value: the second string is b, the third c and the fourth d.
TEST(SetTable, TextBasedObject) {
    SET_TABLE(TextBasedObject, "02.53.01.01.0d.01.04.01.04.03.01.00");
    // sixteen(1) and label(1) are the same sample, once as encoded text and once as a value; the
    // argument is again the row number.
    REQUIRED_ROW(TextBasedMetadataPayloadSchemeID, 0, "0d.04.06.08.06.00.00.00.00", sixteen(1), label(1));
    REQUIRED_ROW(TextMIMEMediaType, 0, "0d.04.09.02.02.00.00.00.00", "0062", wstring(L"b"));
    REQUIRED_ROW(TextLanguageCode, 0, "0d.03.01.01.02.02.14.00.00", "0063", wstring(L"c"));
    OPTIONAL_ROW(TextDataDescription, 0, "0d.03.02.01.06.03.02.00.00", "0064", wstring(L"d"));
    table.verify();
}

TEST(SetTable, GenericStreamTextBasedSet) {
    SET_TABLE(GenericStreamTextBasedSet, "02.53.01.01.0d.01.04.01.04.02.01.00");
    REQUIRED_ROW(GenericStreamSID, 0, "0d.01.03.04.08.00.00.00.00", "00000001", u32{1});
    table.verify();
}

TEST(SetTable, UTF8TextBasedSet) {
    SET_TABLE(UTF8TextBasedSet, "02.53.01.01.0d.01.04.01.04.02.02.00");
    // The letter takes one byte here, while the same letter in UTF16TextBasedSet takes two.
    REQUIRED_ROW(UTF8TextData, 0, "0d.03.01.02.20.03.01.00.00", "61", string("a"));
    table.verify();
}

TEST(SetTable, UTF16TextBasedSet) {
    SET_TABLE(UTF16TextBasedSet, "02.53.01.01.0d.01.04.01.04.02.03.00");
    REQUIRED_ROW(UTF16TextData, 0, "0d.03.01.02.20.03.02.00.00", "0061", wstring(L"a"));
    table.verify();
}

TEST(SetTable, AS11CoreFramework) {
    SET_TABLE(AS11CoreFramework, "02.53.01.01.0d.01.07.01.0b.01.01.00");
    REQUIRED_ROW(SeriesTitle, 0, "01.0d.01.07.01.0b.01.01.01", "0061", wstring(L"a"));
    REQUIRED_ROW(ProgrammeTitle, 0, "01.0d.01.07.01.0b.01.01.02", "0062", wstring(L"b"));
    REQUIRED_ROW(EpisodeTitleNumber, 0, "01.0d.01.07.01.0b.01.01.03", "0063", wstring(L"c"));
    REQUIRED_ROW(ShimName, 0, "01.0d.01.07.01.0b.01.01.04", "0064", wstring(L"d"));
    // This row stands fifth although its label ends in 0a. The value follows the row and not the
    // label, so from here on it runs one ahead: AudioTrackLayout ends in 05 and holds 6.
    REQUIRED_ROW(ShimVersion, 0, "01.0d.01.07.01.0b.01.01.0a", "0005", u16{5});
    REQUIRED_ROW(AudioTrackLayout, 0, "01.0d.01.07.01.0b.01.01.05", "06", u8{6});
    REQUIRED_ROW(PrimaryAudioLanguage, 0, "01.0d.01.07.01.0b.01.01.06", "0067", wstring(L"g"));
    REQUIRED_ROW(ClosedCaptionsPresent, 0, "01.0d.01.07.01.0b.01.01.07", "01", true);
    OPTIONAL_ROW(ClosedCaptionsType, 0, "01.0d.01.07.01.0b.01.01.08", "09", u8{9});
    OPTIONAL_ROW(ClosedCaptionsLanguage, 0, "01.0d.01.07.01.0b.01.01.09", "006a", wstring(L"j"));
    table.verify();
}

// Row number, next-to-last label byte and sample agree in this table: Synopsis is row 2, has 02 in
// its label and holds the second letter. A new row in the middle would shift the samples after it.
// Flags, the ratio and the date use fixed samples instead.
TEST(SetTable, AS11UKDPPFramework) {
    SET_TABLE(AS11UKDPPFramework, "02.53.01.01.0d.0c.01.01.01.01.00.00");
    REQUIRED_ROW(ProductionNumber, 0, "01.0d.0c.01.01.01.01.01.00", "0061", wstring(L"a"));
    REQUIRED_ROW(Synopsis, 0, "01.0d.0c.01.01.01.01.02.00", "0062", wstring(L"b"));
    REQUIRED_ROW(Originator, 0, "01.0d.0c.01.01.01.01.03.00", "0063", wstring(L"c"));
    REQUIRED_ROW(CopyrightYear, 0, "01.0d.0c.01.01.01.01.04.00", "0004", u16{4});
    OPTIONAL_ROW(OtherIdentifier, 0, "01.0d.0c.01.01.01.01.05.00", "0065", wstring(L"e"));
    OPTIONAL_ROW(OtherIdentifierType, 0, "01.0d.0c.01.01.01.01.06.00", "0066", wstring(L"f"));
    OPTIONAL_ROW(Genre, 0, "01.0d.0c.01.01.01.01.07.00", "0067", wstring(L"g"));
    OPTIONAL_ROW(Distributor, 0, "01.0d.0c.01.01.01.01.08.00", "0068", wstring(L"h"));
    // A rational is two four-byte numbers, numerator first: 0x10 and 9 for 16:9.
    OPTIONAL_ROW(PictureRatio, 0, "01.0d.0c.01.01.01.01.09.00", "00000010 00000009", MXFRational{16, 9});
    REQUIRED_ROW(Is3D, 0, "01.0d.0c.01.01.01.01.0a.00", "01", true);
    OPTIONAL_ROW(TypeOf3D, 0, "01.0d.0c.01.01.01.01.0b.00", "0b", u8{11});
    OPTIONAL_ROW(ProductPlacement, 0, "01.0d.0c.01.01.01.01.0c.00", "01", true);
    REQUIRED_ROW(PSEPass, 0, "01.0d.0c.01.01.01.01.0d.00", "0d", u8{13});
    OPTIONAL_ROW(PSEManufacturer, 0, "01.0d.0c.01.01.01.01.0e.00", "006e", wstring(L"n"));
    OPTIONAL_ROW(PSEVersion, 0, "01.0d.0c.01.01.01.01.0f.00", "006f", wstring(L"o"));
    OPTIONAL_ROW(VideoComments, 0, "01.0d.0c.01.01.01.01.10.00", "0070", wstring(L"p"));
    REQUIRED_ROW(SecondaryAudioLanguage, 0, "01.0d.0c.01.01.01.01.11.00", "0071", wstring(L"q"));
    REQUIRED_ROW(TertiaryAudioLanguage, 0, "01.0d.0c.01.01.01.01.12.00", "0072", wstring(L"r"));
    REQUIRED_ROW(AudioLoudnessStandard, 0, "01.0d.0c.01.01.01.01.13.00", "13", u8{19});
    OPTIONAL_ROW(AudioComments, 0, "01.0d.0c.01.01.01.01.14.00", "0074", wstring(L"t"));
    // Signed samples are the negated row number, which exercises the sign: row 21 holds -21, whose
    // lowest byte is 0x100 - 21 = 0xEB.
    REQUIRED_ROW(LineUpStart, 0, "01.0d.0c.01.01.01.01.15.00", "ffffffffffffffeb", i64{-21});
    REQUIRED_ROW(IdentClockStart, 0, "01.0d.0c.01.01.01.01.16.00", "ffffffffffffffea", i64{-22});
    REQUIRED_ROW(TotalNumberOfParts, 0, "01.0d.0c.01.01.01.01.17.00", "0017", u16{23});
    REQUIRED_ROW(TotalProgrammeDuration, 0, "01.0d.0c.01.01.01.01.18.00", "ffffffffffffffe8", i64{-24});
    REQUIRED_ROW(AudioDescriptionPresent, 0, "01.0d.0c.01.01.01.01.19.00", "01", true);
    OPTIONAL_ROW(AudioDescriptionType, 0, "01.0d.0c.01.01.01.01.1a.00", "1a", u8{26});
    REQUIRED_ROW(OpenCaptionsPresent, 0, "01.0d.0c.01.01.01.01.1b.00", "01", true);
    OPTIONAL_ROW(OpenCaptionsType, 0, "01.0d.0c.01.01.01.01.1c.00", "1c", u8{28});
    // Row 29 is past the 26 small letters, so the capitals take over: A is 27 and C is 29.
    OPTIONAL_ROW(OpenCaptionsLanguage, 0, "01.0d.0c.01.01.01.01.1d.00", "0043", wstring(L"C"));
    // Unlike the other properties named Present, this one is a number and not a flag, so its
    // sample is the row number 30.
    REQUIRED_ROW(SigningPresent, 0, "01.0d.0c.01.01.01.01.1e.00", "1e", u8{30});
    OPTIONAL_ROW(SignLanguage, 0, "01.0d.0c.01.01.01.01.1f.00", "1f", u8{31});
    // 07db is the year 2011; month, day and the time fields follow with one byte each, all
    // different so that swapped fields show.
    REQUIRED_ROW(CompletionDate, 0, "01.0d.0c.01.01.01.01.20.00", "07db 03 04 05 06 07 08", timestamp);
    OPTIONAL_ROW(TextlessElementsExist, 0, "01.0d.0c.01.01.01.01.21.00", "01", true);
    OPTIONAL_ROW(ProgrammeHasText, 0, "01.0d.0c.01.01.01.01.22.00", "01", true);
    OPTIONAL_ROW(ProgrammeTextLanguage, 0, "01.0d.0c.01.01.01.01.23.00", "0049", wstring(L"I"));
    REQUIRED_ROW(ContactEmail, 0, "01.0d.0c.01.01.01.01.24.00", "004a", wstring(L"J"));
    REQUIRED_ROW(ContactTelephoneNumber, 0, "01.0d.0c.01.01.01.01.25.00", "004b", wstring(L"K"));
    table.verify();
}

// The table has no rows, so the set key is all that it states.
TEST(SetTable, DMSegmentationFramework) {
    SET_TABLE(DMSegmentationFramework, "02.53.01.01.0d.01.07.01.01.01.01.00");
    table.verify();
}

TEST(SetTable, AS11SegmentationFramework) {
    SET_TABLE(AS11SegmentationFramework, "02.53.01.01.0d.01.07.01.0b.02.01.00");
    REQUIRED_ROW(PartNumber, 0, "01.0d.01.07.01.0b.02.01.01", "0001", u16{1});
    REQUIRED_ROW(PartTotal, 0, "01.0d.01.07.01.0b.02.01.02", "0002", u16{2});
    table.verify();
}

} // namespace
} // namespace vexa
