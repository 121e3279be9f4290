/*
 * Lists the properties of the sub-descriptor classes as tables and lets SetTable hold the classes
 * against them. SET_TABLE creates the object and checks its set key, a row sets one sample and
 * compares the coded bytes, and verify() runs the checks that need the complete table. Rows name
 * only the properties of the class under test, not those it inherits. A row states the bytes and
 * the typed sample separately, so an error in the coding cannot hide in both.
 */
#include "metadata/sets/set_samples.h"
#include "metadata/sets/set_table.h"
#include "vexa/metadata/sub_descriptors/aac_audio_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/container_constraints_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mca_labels.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"

namespace vexa {
namespace {

using namespace test::samples;

TEST(SetTable, ContainerConstraintsSubDescriptor) {
    // There are no rows, so what remains to check is the key, the class after a round trip and the
    // absence of reports.
    SET_TABLE(ContainerConstraintsSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.67.00");
    table.verify();
}

TEST(SetTable, MCALabelSubDescriptor) {
    SET_TABLE(MCALabelSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.6a.00");
    // Tag 0 means that there is no fixed tag; one is assigned when the set is written. The three
    // required rows come first, in the order in which their absence is reported.
    REQUIRED_ROW(LabelDictionaryID, 0, "0e.01.03.07.01.01.00.00.00", sixteen(1), label(1));
    // A new object already has a link ID of its own, which the sample replaces.
    REQUIRED_ROW(LinkID, 0, "0e.01.03.07.01.05.00.00.00", sixteen(2), uid(2));
    // Getter and sample must have exactly the same type, so a bare literal would not compile. Wide
    // text is coded as UTF-16, two bytes for this letter.
    REQUIRED_ROW(TagSymbol, 0, "0e.01.03.07.01.02.00.00.00", "0063", wstring(L"c"));
    OPTIONAL_ROW(TagName, 0, "0e.01.03.07.01.03.00.00.00", "0064", wstring(L"d"));
    // Samples follow the row number, here 5, and letters do the same: c is the third. As they
    // differ, a parser that mixed up two properties of the same type would be noticed.
    OPTIONAL_ROW(ChannelID, 0, "0e.01.03.04.0a.00.00.00.00", "00000005", u32{5});
    // A narrow string takes one byte for a letter, where the wide ones around it take two.
    OPTIONAL_ROW(SpokenLanguage, 0, "0d.03.01.01.02.03.15.00.00", "66", string("f"));
    OPTIONAL_ROW(Title, 0, "0e.01.05.10.00.00.00.00.00", "0067", wstring(L"g"));
    OPTIONAL_ROW(TitleVersion, 0, "0e.01.05.11.00.00.00.00.00", "0068", wstring(L"h"));
    OPTIONAL_ROW(TitleSubVersion, 0, "0e.01.05.12.00.00.00.00.00", "0069", wstring(L"i"));
    OPTIONAL_ROW(Episode, 0, "0e.01.05.13.00.00.00.00.00", "006a", wstring(L"j"));
    OPTIONAL_ROW(PartitionKind, 0, "0e.01.04.01.05.00.00.00.00", "006b", wstring(L"k"));
    OPTIONAL_ROW(PartitionNumber, 0, "0e.01.04.01.06.00.00.00.00", "006c", wstring(L"l"));
    OPTIONAL_ROW(AudioContentKind, 0, "0e.03.02.01.02.20.00.00.00", "006d", wstring(L"m"));
    OPTIONAL_ROW(AudioElementKind, 0, "0e.03.02.01.02.21.00.00.00", "006e", wstring(L"n"));
    table.verify();
}

TEST(SetTable, AudioChannelLabelSubDescriptor) {
    SET_TABLE(AudioChannelLabelSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.6b.00");
    // The sample is a link ID, coded as its bare sixteen bytes without a count.
    OPTIONAL_ROW(SoundfieldGroup, 0, "0e.01.03.07.01.06.00.00.00", sixteen(1), uid(1));
    table.verify();
}

TEST(SetTable, SoundfieldGroupLabelSubDescriptor) {
    SET_TABLE(SoundfieldGroupLabelSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.6c.00");
    // A list starts with its count and the size of an element: one element of 0x10 bytes, followed
    // by 01 and fifteen zeros for uid(1).
    OPTIONAL_ROW(GroupOfSoundfieldGroups, 0, "0e.01.03.07.01.04.00.00.00", "00000001 00000010" + sixteen(1),
                 vector{uid(1)});
    table.verify();
}

TEST(SetTable, GroupOfSoundfieldGroupsLabelSubDescriptor) {
    // The class adds no properties of its own, but its key must still lead back to this class and
    // not to a base.
    SET_TABLE(GroupOfSoundfieldGroupsLabelSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.6d.00");
    table.verify();
}

TEST(SetTable, AVCVideoSubDescriptor) {
    SET_TABLE(AVCVideoSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.6e.00");
    // The fixed tags from 0x8001 on lie in the range that dynamic tags are also taken from, so the
    // allocation has to leave them out whenever they are in use.
    OPTIONAL_ROW(ConstantBPicture, 0x8001, "0e.04.01.06.06.01.03.00.00", "01", true);
    OPTIONAL_ROW(CodedContentKind, 0x8002, "0e.04.01.06.06.01.04.00.00", "02", u8{2});
    OPTIONAL_ROW(ClosedGOP, 0x8004, "0e.04.01.06.06.01.06.00.00", "01", true);
    OPTIONAL_ROW(IdenticalGOP, 0x8005, "0e.04.01.06.06.01.07.00.00", "01", true);
    OPTIONAL_ROW(MaxGOP, 0x8006, "0e.04.01.06.06.01.08.00.00", "0005", u16{5});
    OPTIONAL_ROW(BPictureCount, 0x8007, "0e.04.01.06.06.01.09.00.00", "0006", u16{6});
    OPTIONAL_ROW(MaximumBitRate, 0x8008, "0e.04.01.06.06.01.0b.00.00", "00000007", u32{7});
    // The rows keep the order of parsing, which is not that of the tags: 0x8012 stands between
    // 0x8008 and 0x8009.
    OPTIONAL_ROW(AverageBitRate, 0x8012, "0e.04.01.06.06.01.14.00.00", "00000008", u32{8});
    OPTIONAL_ROW(Profile, 0x8009, "0e.04.01.06.06.01.0a.00.00", "09", u8{9});
    OPTIONAL_ROW(ProfileConstraint, 0x800A, "0e.04.01.06.06.01.0c.00.00", "0a", u8{10});
    OPTIONAL_ROW(Level, 0x800B, "0e.04.01.06.06.01.0d.00.00", "0b", u8{11});
    // The only required property here, and so the only one reported when all rows are erased.
    REQUIRED_ROW(DecodingDelay, 0x800C, "0e.04.01.06.06.01.0e.00.00", "0c", u8{12});
    OPTIONAL_ROW(MaximumRefFrames, 0x800D, "0e.04.01.06.06.01.0f.00.00", "0d", u8{13});
    OPTIONAL_ROW(SequenceParameterSetFlag, 0x800E, "0e.04.01.06.06.01.10.00.00", "0e", u8{14});
    OPTIONAL_ROW(PictureParameterSetFlag, 0x800F, "0e.04.01.06.06.01.11.00.00", "0f", u8{15});
    table.verify();
}

TEST(SetTable, HEVCVideoSubDescriptor) {
    SET_TABLE(HEVCVideoSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.81.01");
    // The tags are largely those of the AVC table but the labels differ, 06.02 in place of 06.01
    // near the end. Changing a tag in one table does not call for a change in the other, but a
    // file cannot hold both sets.
    REQUIRED_ROW(DecodingDelay, 0x800C, "0e.04.01.06.06.02.0e.00.00", "01", u8{1});
    OPTIONAL_ROW(ConstantBPicture, 0x8001, "0e.04.01.06.06.02.03.00.00", "01", true);
    OPTIONAL_ROW(CodedContentKind, 0x8002, "0e.04.01.06.06.02.04.00.00", "03", u8{3});
    OPTIONAL_ROW(ClosedGOP, 0x8004, "0e.04.01.06.06.02.06.00.00", "01", true);
    OPTIONAL_ROW(IdenticalGOP, 0x8005, "0e.04.01.06.06.02.07.00.00", "01", true);
    OPTIONAL_ROW(MaxGOP, 0x8006, "0e.04.01.06.06.02.08.00.00", "0006", u16{6});
    OPTIONAL_ROW(MaxBPictureCount, 0x8007, "0e.04.01.06.06.02.09.00.00", "0007", u16{7});
    OPTIONAL_ROW(MaximumBitRate, 0x8008, "0e.04.01.06.06.02.0b.00.00", "00000008", u32{8});
    OPTIONAL_ROW(AverageBitRate, 0x8012, "0e.04.01.06.06.02.14.00.00", "00000009", u32{9});
    OPTIONAL_ROW(Profile, 0x8009, "0e.04.01.06.06.02.0a.00.00", "0a", u8{10});
    // Two bytes wide here, where the AVC property of the same name has one.
    OPTIONAL_ROW(ProfileConstraint, 0x800A, "0e.04.01.06.06.02.0c.00.00", "000b", u16{11});
    OPTIONAL_ROW(Level, 0x800B, "0e.04.01.06.06.02.0d.00.00", "0c", u8{12});
    OPTIONAL_ROW(Tier, 0x8013, "0e.04.01.06.06.02.12.00.00", "0d", u8{13});
    OPTIONAL_ROW(MaximumRefFrames, 0x800D, "0e.04.01.06.06.02.0f.00.00", "0e", u8{14});
    OPTIONAL_ROW(VideoParameterSetFlag, 0x8014, "0e.04.01.06.06.02.13.00.00", "0f", u8{15});
    OPTIONAL_ROW(SequenceParameterSetFlag, 0x800E, "0e.04.01.06.06.02.10.00.00", "10", u8{16});
    OPTIONAL_ROW(PictureParameterSetFlag, 0x800F, "0e.04.01.06.06.02.11.00.00", "11", u8{17});
    // Reported as "ctuSize", since nameOf lowers the three letters together.
    OPTIONAL_ROW(CTUSize, 0x8015, "0e.04.01.06.06.02.15.00.00", "12", u8{18});
    OPTIONAL_ROW(TileUniformSpacingFlag, 0x8016, "0e.04.01.06.06.02.16.00.00", "01", true);
    OPTIONAL_ROW(TileColumnsMinus1, 0x8017, "0e.04.01.06.06.02.17.00.00", "14", u8{20});
    OPTIONAL_ROW(TileRowsMinus1, 0x8018, "0e.04.01.06.06.02.18.00.00", "15", u8{21});
    // Count 1, element size 2 and the value 0x16, which is 22. The braces matter: they make a
    // vector of one element 22, where parentheses would make one of 22 elements.
    OPTIONAL_ROW(TileWidthMinus1, 0x8019, "0e.04.01.06.06.02.19.00.00", "00000001 00000002 0016", vector{u16{22}});
    OPTIONAL_ROW(TileHeightMinus1, 0x801A, "0e.04.01.06.06.02.1a.00.00", "00000001 00000002 0017", vector{u16{23}});
    table.verify();
}

TEST(SetTable, MPEG4VideoSubDescriptor) {
    SET_TABLE(MPEG4VideoSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.68.00");
    // No row is required, so erasing all of them must yield no report at all.
    OPTIONAL_ROW(SingleSequence, 0x8000, "0d.04.01.06.02.02.02.00.00", "01", true);
    OPTIONAL_ROW(ConstantBVOPs, 0x8001, "0d.04.01.06.02.02.03.00.00", "01", true);
    OPTIONAL_ROW(CodedContentType, 0x8002, "0d.04.01.06.02.02.04.00.00", "03", u8{3});
    OPTIONAL_ROW(LowDelay, 0x8003, "0d.04.01.06.02.02.05.00.00", "01", true);
    OPTIONAL_ROW(ClosedGOV, 0x8004, "0d.04.01.06.02.02.06.00.00", "01", true);
    OPTIONAL_ROW(IdenticalGOV, 0x8005, "0d.04.01.06.02.02.07.00.00", "01", true);
    OPTIONAL_ROW(MaxGOV, 0x8006, "0d.04.01.06.02.02.08.00.00", "0007", u16{7});
    // Reported as "bVOPCount": these capitals are not among the acronyms that nameOf knows, so
    // only the first letter is lowered.
    OPTIONAL_ROW(BVOPCount, 0x8007, "0d.04.01.06.02.02.09.00.00", "0008", u16{8});
    OPTIONAL_ROW(BitRate, 0x8008, "0d.04.01.06.02.02.0b.00.00", "00000009", u32{9});
    OPTIONAL_ROW(ProfileAndLevel, 0x8009, "0d.04.01.06.02.02.0a.00.00", "0a", u8{10});
    table.verify();
}

TEST(SetTable, AACAudioSubDescriptor) {
    SET_TABLE(AACAudioSubDescriptor, "02.53.01.01.0d.01.01.01.01.01.78.00");
    // Neither property has a fixed tag, so in the written form both depend on the tags assigned
    // there and on the primer that lists them.
    OPTIONAL_ROW(SamplingFrequency, 0, "0e.04.02.04.03.01.04.00.00", "01", u8{1});
    OPTIONAL_ROW(ChannelConfiguration, 0, "0e.04.02.04.03.01.03.00.00", "02", u8{2});
    table.verify();
}

TEST(SetTable, UlvoLookControlSubDescriptor) {
    // The second byte of this tail is 13, not 53 as in the tables above. It selects BER lengths,
    // which let a table grow beyond 65,535 bytes.
    SET_TABLE(UlvoLookControlSubDescriptor, "02.13.01.01.0e.06.0c.02.01.02.02.42");
    // The number is stored as given and not derived from the tables: it stays 1 although eight
    // streams are set by the end.
    REQUIRED_ROW(NumberOfLUTs, 0xFE00, "06.0e.06.05.31.40.01.01.01", "01", u8{1});
    // A stream is coded as its bare bytes, with no count before them. The comma in the braces
    // splits the macro argument, and the variadic tail of the row macros joins the parts again.
    OPTIONAL_ROW(LUTData1, 0xFE01, "06.0e.06.05.31.40.01.01.11", "02ff", MXFDataStream{{2, 255}});
    OPTIONAL_ROW(LUTData2, 0xFE02, "06.0e.06.05.31.40.01.01.12", "03ff", MXFDataStream{{3, 255}});
    OPTIONAL_ROW(LUTData3, 0xFE03, "06.0e.06.05.31.40.01.01.13", "04ff", MXFDataStream{{4, 255}});
    OPTIONAL_ROW(LUTData4, 0xFE04, "06.0e.06.05.31.40.01.01.14", "05ff", MXFDataStream{{5, 255}});
    OPTIONAL_ROW(LUTData5, 0xFE05, "06.0e.06.05.31.40.01.01.15", "06ff", MXFDataStream{{6, 255}});
    OPTIONAL_ROW(LUTData6, 0xFE06, "06.0e.06.05.31.40.01.01.16", "07ff", MXFDataStream{{7, 255}});
    OPTIONAL_ROW(LUTData7, 0xFE07, "06.0e.06.05.31.40.01.01.17", "08ff", MXFDataStream{{8, 255}});
    OPTIONAL_ROW(LUTData8, 0xFE08, "06.0e.06.05.31.40.01.01.18", "09ff", MXFDataStream{{9, 255}});
    table.verify();
}

TEST(SetTable, UlvoCamProfileSubDescriptor) {
    // With 53 in the second byte, lengths take two bytes, so a stream in this set ends at 65,535
    // bytes.
    SET_TABLE(UlvoCamProfileSubDescriptor, "02.53.01.01.0e.06.0c.02.01.02.02.41");
    REQUIRED_ROW(NumberOfLensProfileInformation, 0xFF00, "06.0e.06.04.20.02.03.03.01", "01", u8{1});
    // The numbering runs in step: stream n has tag 0xFF00 + n and a label that ends in 0x10 + n,
    // so stream 8 has 0xFF08 and 18.
    OPTIONAL_ROW(LensProfileInformation1, 0xFF01, "06.0e.06.04.20.02.03.03.11", "02ff", MXFDataStream{{2, 255}});
    OPTIONAL_ROW(LensProfileInformation2, 0xFF02, "06.0e.06.04.20.02.03.03.12", "03ff", MXFDataStream{{3, 255}});
    OPTIONAL_ROW(LensProfileInformation3, 0xFF03, "06.0e.06.04.20.02.03.03.13", "04ff", MXFDataStream{{4, 255}});
    OPTIONAL_ROW(LensProfileInformation4, 0xFF04, "06.0e.06.04.20.02.03.03.14", "05ff", MXFDataStream{{5, 255}});
    OPTIONAL_ROW(LensProfileInformation5, 0xFF05, "06.0e.06.04.20.02.03.03.15", "06ff", MXFDataStream{{6, 255}});
    OPTIONAL_ROW(LensProfileInformation6, 0xFF06, "06.0e.06.04.20.02.03.03.16", "07ff", MXFDataStream{{7, 255}});
    OPTIONAL_ROW(LensProfileInformation7, 0xFF07, "06.0e.06.04.20.02.03.03.17", "08ff", MXFDataStream{{8, 255}});
    OPTIONAL_ROW(LensProfileInformation8, 0xFF08, "06.0e.06.04.20.02.03.03.18", "09ff", MXFDataStream{{9, 255}});
    table.verify();
}

TEST(SetTable, MP4VideoSubDescriptor) {
    // The tail starts with 01 and not 02, so this is no local set and cannot be written to a file.
    // The round trip therefore parses the coded set directly.
    SET_TABLE(MP4VideoSubDescriptor, "01.01.01.0e.0f.6f.ee.15.87.00.00.00");
    OPTIONAL_ROW(LengthSize, 0, "0e.0f.6f.ee.15.87.00.00.01", "01", u8{1});
    // One array of type 0x21, which is 33, with flag 0 and one unit; the unit has three elements
    // of one byte, 67 42 00. The zero at the end shows that trailing zeros are kept.
    OPTIONAL_ROW(ParameterSets, 0, "0e.0f.6f.ee.15.87.00.00.02", "00000001 21 00 00000001 00000003 00000001 674200",
                 MP4ParameterSets{{{33, {false, {{0x67, 0x42, 0x00}}}}}});
    table.verify();
}

} // namespace
} // namespace vexa
