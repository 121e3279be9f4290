/*
 * States the expected encoding of the locators and of the file, picture, sound and data
 * descriptors, with one table per class. A table starts with the set key and takes one row per
 * property: local tag, label, value in hex and the same value in C++. The verify call comes last,
 * after the rows. Samples mostly follow the row number, negated for signed types, so that mixed-up
 * properties and lost signs show.
 */
#include "metadata/sets/set_samples.h"
#include "metadata/sets/set_table.h"
#include "vexa/metadata/descriptors/aes3_audio_descriptor.h"
#include "vexa/metadata/descriptors/cdci_picture_descriptor.h"
#include "vexa/metadata/descriptors/data_descriptors.h"
#include "vexa/metadata/descriptors/file_descriptor.h"
#include "vexa/metadata/descriptors/locators.h"
#include "vexa/metadata/descriptors/mpeg_audio_descriptor.h"
#include "vexa/metadata/descriptors/mpeg_video_descriptor.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/descriptors/sound_descriptor.h"
#include "vexa/metadata/descriptors/wave_audio_descriptor.h"

namespace vexa {
namespace {

using namespace test::samples;

TEST(SetTable, NetworkLocator) {
    SET_TABLE(NetworkLocator, "02.53.01.01.0d.01.01.01.01.01.32.00");
    // The string is bare UTF-16 of two bytes per letter, with neither a length nor a terminator in
    // the value.
    REQUIRED_ROW(URLString, 0x4001, "01.01.02.01.01.01.00.00.00", "0061", wstring(L"a"));
    table.verify();
}

TEST(SetTable, TextLocator) {
    SET_TABLE(TextLocator, "02.53.01.01.0d.01.01.01.01.01.33.00");
    REQUIRED_ROW(LocatorName, 0x4101, "02.01.04.01.02.01.00.00.00", "0061", wstring(L"a"));
    table.verify();
}

TEST(SetTable, FileDescriptor) {
    // The rows of FileDescriptor are checked by way of DataDescriptor, so the key is the one that
    // the DataDescriptor table below gives as well.
    LEVEL_TABLE(FileDescriptor, DataDescriptor, "02.53.01.01.0d.01.01.01.01.01.43.00");
    OPTIONAL_ROW(LinkedTrackID, 0x3006, "05.06.01.01.03.05.00.00.00", "00000001", u32{1});
    REQUIRED_ROW(SampleRate, 0x3001, "01.04.06.01.01.00.00.00.00", "00000010 00000009", MXFRational{16, 9});
    // Row 3 holds -3, in eight bytes of two's complement ending in 0x100 - 3 = 0xFD.
    OPTIONAL_ROW(ContainerDuration, 0x3002, "01.04.06.01.02.00.00.00.00", "fffffffffffffffd", i64{-3});
    REQUIRED_ROW(EssenceContainer, 0x3004, "02.06.01.01.04.01.02.00.00", sixteen(4), label(4));
    // The encoding has the same 16-byte form as the row above, but the value is a UID here and a
    // label there.
    OPTIONAL_ROW(Codec, 0x3005, "02.06.01.01.04.01.03.00.00", sixteen(5), uid(5));
    table.verify();
}

TEST(SetTable, MultipleDescriptor) {
    // There are no rows, so this table states the set key alone.
    SET_TABLE(MultipleDescriptor, "02.53.01.01.0d.01.01.01.01.01.44.00");
    table.verify();
}

TEST(SetTable, PictureDescriptor) {
    // The rows are not sorted by tag. The samples count the rows, so a row added in the middle
    // means renumbering the ones below it.
    SET_TABLE(PictureDescriptor, "02.53.01.01.0d.01.01.01.01.01.27.00");
    OPTIONAL_ROW(SignalStandard, 0x3215, "05.04.05.01.13.00.00.00.00", "01", u8{1});
    REQUIRED_ROW(FrameLayout, 0x320C, "01.04.01.03.01.04.00.00.00", "02", u8{2});
    REQUIRED_ROW(StoredWidth, 0x3203, "01.04.01.05.02.02.00.00.00", "00000003", u32{3});
    REQUIRED_ROW(StoredHeight, 0x3202, "01.04.01.05.02.01.00.00.00", "00000004", u32{4});
    // Widths and heights are unsigned, while the F2, X and Y offsets are signed and get negative
    // samples: row 5 holds -5, encoded as fffffffb.
    OPTIONAL_ROW(StoredF2Offset, 0x3216, "05.04.01.03.02.08.00.00.00", "fffffffb", i32{-5});
    OPTIONAL_ROW(SampledWidth, 0x3205, "01.04.01.05.01.08.00.00.00", "00000006", u32{6});
    OPTIONAL_ROW(SampledHeight, 0x3204, "01.04.01.05.01.07.00.00.00", "00000007", u32{7});
    OPTIONAL_ROW(SampledXOffset, 0x3206, "01.04.01.05.01.09.00.00.00", "fffffff8", i32{-8});
    OPTIONAL_ROW(SampledYOffset, 0x3207, "01.04.01.05.01.0a.00.00.00", "fffffff7", i32{-9});
    OPTIONAL_ROW(DisplayHeight, 0x3208, "01.04.01.05.01.0b.00.00.00", "0000000a", u32{10});
    OPTIONAL_ROW(DisplayWidth, 0x3209, "01.04.01.05.01.0c.00.00.00", "0000000b", u32{11});
    OPTIONAL_ROW(DisplayXOffset, 0x320A, "01.04.01.05.01.0d.00.00.00", "fffffff4", i32{-12});
    OPTIONAL_ROW(DisplayYOffset, 0x320B, "01.04.01.05.01.0e.00.00.00", "fffffff3", i32{-13});
    // The four Active rows have tags from 0x8041 on. MXF leaves tags from 0x8000 upwards to the
    // primer of each file, so the label is what identifies these properties.
    OPTIONAL_ROW(ActiveHeight, 0x8041, "0e.04.01.05.01.13.00.00.00", "0000000e", u32{14});
    OPTIONAL_ROW(ActiveWidth, 0x8042, "0e.04.01.05.01.14.00.00.00", "0000000f", u32{15});
    OPTIONAL_ROW(ActiveXOffset, 0x8043, "0e.04.01.05.01.15.00.00.00", "fffffff0", i32{-16});
    OPTIONAL_ROW(ActiveYOffset, 0x8044, "0e.04.01.05.01.16.00.00.00", "ffffffef", i32{-17});
    OPTIONAL_ROW(DisplayF2Offset, 0x3217, "05.04.01.03.02.07.00.00.00", "ffffffee", i32{-18});
    REQUIRED_ROW(AspectRatio, 0x320E, "01.04.01.01.01.01.00.00.00", "00000010 00000009", MXFRational{16, 9});
    OPTIONAL_ROW(ActiveFormatDescriptor, 0x3218, "05.04.01.03.02.09.00.00.00", "14", u8{20});
    // An array is written as count, item size and items: one item of four bytes, here -1. The
    // sample does not follow the row number, which is 21.
    REQUIRED_ROW(VideoLineMap, 0x320D, "02.04.01.03.02.05.00.00.00", "00000001 00000004 ffffffff", vector{-1});
    OPTIONAL_ROW(AlphaTransparency, 0x320F, "02.05.20.01.02.00.00.00.00", "16", u8{22});
    // Sixteen bytes built from the row number 23, given as text for the encoding and as a label
    // for the value.
    OPTIONAL_ROW(CaptureGamma, 0x3210, "02.04.01.02.01.01.01.02.00", sixteen(23), label(23));
    // The three image offsets are unsigned, unlike the offsets in the rows above.
    OPTIONAL_ROW(ImageAlignmentOffset, 0x3211, "02.04.18.01.01.00.00.00.00", "00000018", u32{24});
    OPTIONAL_ROW(ImageStartOffset, 0x3213, "02.04.18.01.02.00.00.00.00", "00000019", u32{25});
    OPTIONAL_ROW(ImageEndOffset, 0x3214, "02.04.18.01.03.00.00.00.00", "0000001a", u32{26});
    OPTIONAL_ROW(FieldDominance, 0x3212, "02.04.01.03.01.06.00.00.00", "1b", u8{27});
    OPTIONAL_ROW(PictureEssenceCoding, 0x3201, "02.04.01.06.01.00.00.00.00", sixteen(28), label(28));
    OPTIONAL_ROW(CodingEquations, 0x321A, "02.04.01.02.01.01.03.01.00", sixteen(29), label(29));
    OPTIONAL_ROW(ColourPrimaries, 0x3219, "09.04.01.02.01.01.06.01.00", sixteen(30), label(30));
    table.verify();
}

TEST(SetTable, CDCIPictureDescriptor) {
    SET_TABLE(CDCIPictureDescriptor, "02.53.01.01.0d.01.01.01.01.01.28.00");
    REQUIRED_ROW(ComponentDepth, 0x3301, "02.04.01.05.03.0a.00.00.00", "00000001", u32{1});
    REQUIRED_ROW(HorizontalSubsampling, 0x3302, "01.04.01.05.01.05.00.00.00", "00000002", u32{2});
    OPTIONAL_ROW(VerticalSubsampling, 0x3308, "02.04.01.05.01.10.00.00.00", "00000003", u32{3});
    OPTIONAL_ROW(ColourSiting, 0x3303, "01.04.01.05.01.06.00.00.00", "04", u8{4});
    // A flag has just one useful sample, 01 for true, so it does not carry the row number.
    OPTIONAL_ROW(ReversedByteOrder, 0x330B, "05.03.01.02.01.0a.00.00.00", "01", true);
    // This is the one signed value in the table and it has two bytes: -6 is 0x10000 - 6 = 0xFFFA.
    OPTIONAL_ROW(PaddingBits, 0x3307, "02.04.18.01.04.00.00.00.00", "fffa", i16{-6});
    OPTIONAL_ROW(AlphaSamplingDepth, 0x3309, "02.04.01.05.03.07.00.00.00", "00000007", u32{7});
    OPTIONAL_ROW(BlackReferenceLevel, 0x3304, "01.04.01.05.03.03.00.00.00", "00000008", u32{8});
    OPTIONAL_ROW(WhiteReferenceLevel, 0x3305, "01.04.01.05.03.04.00.00.00", "00000009", u32{9});
    OPTIONAL_ROW(ColourRange, 0x3306, "02.04.01.05.03.05.00.00.00", "0000000a", u32{10});
    table.verify();
}

TEST(SetTable, RGBAPictureDescriptor) {
    SET_TABLE(RGBAPictureDescriptor, "02.53.01.01.0d.01.01.01.01.01.29.00");
    OPTIONAL_ROW(ComponentMaxReferenceLevel, 0x3406, "05.04.01.05.03.0b.00.00.00", "00000001", u32{1});
    OPTIONAL_ROW(ComponentMinReferenceLevel, 0x3407, "05.04.01.05.03.0c.00.00.00", "00000002", u32{2});
    OPTIONAL_ROW(AlphaMaxReferenceLevel, 0x3408, "05.04.01.05.03.0d.00.00.00", "00000003", u32{3});
    OPTIONAL_ROW(AlphaMinReferenceLevel, 0x3409, "05.04.01.05.03.0e.00.00.00", "00000004", u32{4});
    OPTIONAL_ROW(ScanningDirection, 0x3405, "05.04.01.04.04.01.00.00.00", "05", u8{5});
    // A pixel layout takes 16 bytes like a label, but layout(6) is its value in C++. PaletteLayout
    // has the same form with 8.
    REQUIRED_ROW(PixelLayout, 0x3401, "02.04.01.05.03.06.00.00.00", sixteen(6), layout(6));
    // The bytes of the palette are wrapped as an array: a count of 1, an item size of 1, then the
    // byte 07.
    OPTIONAL_ROW(Palette, 0x3403, "02.04.01.05.03.08.00.00.00", "00000001 00000001 07", Bytes{7});
    OPTIONAL_ROW(PaletteLayout, 0x3404, "02.04.01.05.03.09.00.00.00", sixteen(8), layout(8));
    table.verify();
}

TEST(SetTable, MPEGVideoDescriptor) {
    SET_TABLE(MPEGVideoDescriptor, "02.53.01.01.0d.01.01.01.01.01.51.00");
    // The five flags of this set share the sample 01, so a mix-up between them can show only in
    // tag or label, not in the value.
    OPTIONAL_ROW(SingleSequence, 0x8000, "05.04.01.06.02.01.02.00.00", "01", true);
    OPTIONAL_ROW(ConstantBFrames, 0x8001, "05.04.01.06.02.01.03.00.00", "01", true);
    OPTIONAL_ROW(CodedContentType, 0x8002, "05.04.01.06.02.01.04.00.00", "03", u8{3});
    OPTIONAL_ROW(LowDelay, 0x8003, "05.04.01.06.02.01.05.00.00", "01", true);
    OPTIONAL_ROW(ClosedGOP, 0x8004, "05.04.01.06.02.01.06.00.00", "01", true);
    OPTIONAL_ROW(IdenticalGOP, 0x8005, "05.04.01.06.02.01.07.00.00", "01", true);
    OPTIONAL_ROW(MaxGOP, 0x8006, "05.04.01.06.02.01.08.00.00", "0007", u16{7});
    OPTIONAL_ROW(BPictureCount, 0x8007, "05.04.01.06.02.01.09.00.00", "0008", u16{8});
    // Tags and labels run in different orders here: BitRate has the lower tag, 0x8008, but its
    // label has 0b where that of ProfileAndLevel has 0a.
    OPTIONAL_ROW(BitRate, 0x8008, "05.04.01.06.02.01.0b.00.00", "00000009", u32{9});
    OPTIONAL_ROW(ProfileAndLevel, 0x8009, "05.04.01.06.02.01.0a.00.00", "0a", u8{10});
    table.verify();
}

TEST(SetTable, SoundDescriptor) {
    SET_TABLE(SoundDescriptor, "02.53.01.01.0d.01.01.01.01.01.42.00");
    REQUIRED_ROW(AudioSamplingRate, 0x3D03, "05.04.02.03.01.01.01.00.00", "00000010 00000009", MXFRational{16, 9});
    REQUIRED_ROW(Locked, 0x3D02, "04.04.02.03.01.04.00.00.00", "01", true);
    // A signed single byte: row 3 holds -3, which is fd. DialNorm in row 7 holds -7, or f9, in the
    // same way.
    OPTIONAL_ROW(AudioReferenceLevel, 0x3D04, "01.04.02.01.01.03.00.00.00", "fd", i8{-3});
    OPTIONAL_ROW(ElectroSpatialFormulation, 0x3D05, "01.04.02.01.01.01.00.00.00", "04", u8{4});
    // ChannelCount and QuantizationBits are both four-byte numbers; their samples 5 and 6 keep
    // them apart.
    REQUIRED_ROW(ChannelCount, 0x3D07, "05.04.02.01.01.04.00.00.00", "00000005", u32{5});
    REQUIRED_ROW(QuantizationBits, 0x3D01, "04.04.02.03.03.04.00.00.00", "00000006", u32{6});
    OPTIONAL_ROW(DialNorm, 0x3D0C, "05.04.02.07.01.00.00.00.00", "f9", i8{-7});
    OPTIONAL_ROW(SoundEssenceCompression, 0x3D06, "02.04.02.04.02.00.00.00.00", sixteen(8), label(8));
    table.verify();
}

TEST(SetTable, WaveAudioDescriptor) {
    SET_TABLE(WaveAudioDescriptor, "02.53.01.01.0d.01.01.01.01.01.48.00");
    REQUIRED_ROW(BlockAlign, 0x3D0A, "05.04.02.03.02.01.00.00.00", "0001", u16{1});
    OPTIONAL_ROW(SequenceOffset, 0x3D0B, "05.04.02.03.02.02.00.00.00", "02", u8{2});
    REQUIRED_ROW(AverageBytesPerSecond, 0x3D09, "05.04.02.03.03.05.00.00.00", "00000003", u32{3});
    // MPEGAudioDescriptor has a property of this name too, but with another label, so the two rows
    // are not interchangeable.
    OPTIONAL_ROW(ChannelAssignment, 0x3D32, "07.04.02.01.01.05.00.00.00", sixteen(4), label(4));
    OPTIONAL_ROW(PeakEnvelopeVersion, 0x3D29, "08.04.02.03.01.06.00.00.00", "00000005", u32{5});
    OPTIONAL_ROW(PeakEnvelopeFormat, 0x3D2A, "08.04.02.03.01.07.00.00.00", "00000006", u32{6});
    OPTIONAL_ROW(PointsPerPeakValue, 0x3D2B, "08.04.02.03.01.08.00.00.00", "00000007", u32{7});
    OPTIONAL_ROW(PeakEnvelopeBlockSize, 0x3D2C, "08.04.02.03.01.09.00.00.00", "00000008", u32{8});
    OPTIONAL_ROW(PeakChannels, 0x3D2D, "08.04.02.03.01.0a.00.00.00", "00000009", u32{9});
    OPTIONAL_ROW(PeakFrames, 0x3D2E, "08.04.02.03.01.0b.00.00.00", "0000000a", u32{10});
    // A position is a signed eight-byte number: -11 for row 11, ending in 0x100 - 11 = 0xF5.
    OPTIONAL_ROW(PeakOfPeaksPosition, 0x3D2F, "08.04.02.03.01.0c.00.00.00", "fffffffffffffff5", i64{-11});
    // The fixed sample date, 4 March 2011, written as a two-byte year and six single bytes.
    OPTIONAL_ROW(PeakEnvelopeTimestamp, 0x3D30, "08.04.02.03.01.0d.00.00.00", "07db 03 04 05 06 07 08", timestamp);
    // The stream is wrapped like an array of single bytes: count 1, item size 1, then 0d for row
    // 13.
    OPTIONAL_ROW(PeakEnvelopeDataStream, 0x3D31, "08.04.02.03.01.0e.00.00.00", "00000001 00000001 0d", Bytes{13});
    table.verify();
}

TEST(SetTable, AES3AudioDescriptor) {
    SET_TABLE(AES3AudioDescriptor, "02.53.01.01.0d.01.01.01.01.01.47.00");
    OPTIONAL_ROW(Emphasis, 0x3D0D, "05.04.02.05.01.06.00.00.00", "01", u8{1});
    OPTIONAL_ROW(BlockStartOffset, 0x3D0F, "05.04.02.03.02.03.00.00.00", "0002", u16{2});
    OPTIONAL_ROW(AuxiliaryBitsMode, 0x3D08, "05.04.02.05.01.01.00.00.00", "03", u8{3});
    // The same array form as for byte streams: one item of one byte, holding the row number 4.
    OPTIONAL_ROW(ChannelStatusDataMode, 0x3D10, "05.04.02.05.01.02.00.00.00", "00000001 00000001 04", Bytes{4});
    // One item of 0x18 = 24 bytes: the eight written out here and the 16 from sixteen(0). The
    // first byte is 01, so a default AES3ChannelStatusData does not encode to zeros alone;
    // changing its defaults means changing this text.
    OPTIONAL_ROW(FixedChannelStatusData, 0x3D11, "05.04.02.05.01.03.00.00.00",
                 "00000001 00000018 0100000000000000" + sixteen(0), vector{AES3ChannelStatusData{}});
    table.verify();
}

TEST(SetTable, MPEGAudioDescriptor) {
    SET_TABLE(MPEGAudioDescriptor, "02.53.01.01.0d.01.01.01.01.01.5e.00");
    // The name is also used in MPEGVideoDescriptor, where the property has the tag 0x8008 and a
    // different label. The rows of this set give 0 in place of a tag.
    OPTIONAL_ROW(BitRate, 0, "0a.04.02.04.03.01.02.00.00", "00000001", u32{1});
    OPTIONAL_ROW(ChannelAssignment, 0, "0a.04.02.04.03.01.05.00.00", sixteen(2), label(2));
    table.verify();
}

TEST(SetTable, DataDescriptor) {
    // Only the property that DataDescriptor adds is listed; the rows of FileDescriptor, checked
    // under the same key, are not repeated.
    SET_TABLE(DataDescriptor, "02.53.01.01.0d.01.01.01.01.01.43.00");
    OPTIONAL_ROW(DataEssenceCoding, 0x3E01, "03.04.03.03.02.00.00.00.00", sixteen(1), label(1));
    table.verify();
}

TEST(SetTable, VBIDataDescriptor) {
    // No rows, as with ANCDataDescriptor: the two tables differ in their set keys alone, 5b
    // against 5c.
    SET_TABLE(VBIDataDescriptor, "02.53.01.01.0d.01.01.01.01.01.5b.00");
    table.verify();
}

TEST(SetTable, ANCDataDescriptor) {
    SET_TABLE(ANCDataDescriptor, "02.53.01.01.0d.01.01.01.01.01.5c.00");
    table.verify();
}

} // namespace
} // namespace vexa
