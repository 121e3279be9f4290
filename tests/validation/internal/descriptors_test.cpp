/*
 * Checks how the picture, sound and coding descriptors of a metadata model are judged. Most tests
 * take a clip, change a few properties of its model in a lambda and list the findings this must
 * bring, in order; an empty list means that the change must be accepted. Every fault gets a model
 * of its own, so cases do not affect each other, while changes to the clip's metadata reach all
 * models built from it afterwards. The last test expects the read itself to fail instead.
 */
#include "support/failure.h"
#include "validation/internal/model_check.h"
#include "vexa/formats/picture/descriptor_values.h"
#include "vexa/formats/picture/prores.h"
#include "vexa/metadata/descriptors/rgba_picture_descriptor.h"
#include "vexa/metadata/sub_descriptors/avc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/hevc_video_sub_descriptor.h"
#include "vexa/metadata/sub_descriptors/mpeg4_video_sub_descriptor.h"

namespace vexa::test {
namespace {

TEST(SoundChecks, JudgeAES3Descriptors) {
    const std::string status = "AES3AudioDescriptor.fixedChannelStatusData.";
    // The byte rates that pass are the sampling rate times 3 bytes: 96000 gives 288000, and
    // 96000000/1001 gives 287712.29, of which the fraction is dropped. The rate 48000/0 must lead
    // to findings, not to a division by zero.
    const auto withStatus = [](MXFRational rate, std::uint32_t byteRate, std::uint8_t byte0, std::uint8_t byte4) {
        return [=](Model& m) {
            m.sound().setSampleRate({25, 1});
            m.sound().setAudioSamplingRate(rate);
            m.sound().setAverageBytesPerSecond(byteRate);
            m.sound().setFixedChannelStatusData({AES3ChannelStatusData{{byte0, 0, 0, 0, byte4}}});
        };
    };
    // Sub-descriptor 2 is the second sound descriptor, since the picture is at 0. Its removal is
    // found twice, as a wrong count and as a missing descriptor.
    expectFindings(
        conformingClip(Format::mpegAES3),
        {{[](Model& m) { m.sound(1).setLinkedTrackID(3); }, {wrong("warning", "FileDescriptor.linkedTrackID")}},
         {[](Model& m) { m.sound().setLinkedTrackID(1); }, {wrong("warning", "FileDescriptor.linkedTrackID")}},
         {[](Model& m) { m.multiple().removeSubDescriptorAt(2); },
          {wrong("warning", "MultipleDescriptor.subDescriptors", "count"), missing("error", "AES3AudioDescriptor")}},
         {[](Model& m) { m.sound().setChannelStatusDataMode({0}); },
          {wrong("error", "AES3AudioDescriptor.channelStatusDataMode")}},
         {withStatus({96000, 1}, 288000, 0x05, 0x10), {}},
         {withStatus({96000000, 1001}, 287712, 0x05, 0x90), {}, Mode::basic},
         {withStatus({48000, 1}, 144000, 0x60, 0),
          {wrong("error", status + "professional_use"), wrong("error", status + "emphasis"),
           wrong("error", status + "unlocked"), wrong("error", status + "sampling_frequency")}},
         {withStatus({48000, 0}, 144000, 0x80, 0),
          {wrong("error", "AES3AudioDescriptor.AverageBytesPerSecond"), wrong("error", status + "sampling_frequency")},
          Mode::basic}});
}

TEST(SoundChecks, JudgeTheOtherCarriages) {
    using Wave = WaveAudioDescriptor;
    // Reaches the sound through the base SoundDescriptor, so that one change fits several
    // carriages.
    const auto layout = [](std::uint32_t channels, std::uint32_t bits) {
        return [=](Model& m) {
            m.sound<SoundDescriptor>().setChannelCount(channels);
            m.sound<SoundDescriptor>().setQuantizationBits(bits);
        };
    };
    const std::string bits = "SoundDescriptor.quantizationBits";
    // Channels and bits are judged together: 24 bits pass with 4 channels but are an error with 8,
    // while 16 bits with 4 channels are only a warning.
    expectFindings(conformingClip(Format::d10), {{layout(4, 24), {}},
                                                 {layout(4, 16), {wrong("warning", bits)}},
                                                 {layout(8, 24), {wrong("error", bits)}},
                                                 {layout(2, 20), {wrong("error", "SoundDescriptor.channelCount")}}});
    // 24 bits times these channels are 24 modulo 2^32.
    expectFindings(conformingClip(Format::vc3Wave),
                   {{layout(0x20000001, 24), {wrong("error", "WaveAudioDescriptor.BlockAlign")}, Mode::basic},
                    {[](Model& m) { m.sound<Wave>().setAverageBytesPerSecond(144001); },
                     {wrong("error", "WaveAudioDescriptor.AverageBytesPerSecond")}}});

    // The metadata must be complete before expectFindings runs, because each model is built from
    // it there.
    const auto proxy = std::make_shared<ClipSource>(sampleMetadata(Format::gwProxy));
    proxy->metadata->productIdentification.productUID = CountingUIDGenerator::uid(1);
    proxy->metadata->version = 0x0102;
    proxy->metadata->quantizationBits = 8;
    expectFindings(proxy, {{layout(2, 8), {}}, {layout(2, 16), {wrong("error", bits)}}});
}

TEST(SoundChecks, TakeProResSoundAsAES3OutsideAS11) {
    // Nothing is spoiled: the wave sound alone brings the finding, in both modes tried here.
    const auto asItIs = [](Model&) {};
    const Lines aes3 = {missing("error", "AES3AudioDescriptor")};
    expectFindings(conformingClip(Format::proResWave), {{asItIs, aes3}, {asItIs, aes3, Mode::basic}});
}

TEST(PictureChecks, JudgePropertiesAndColour) {
    const std::string siting = "CDCIPictureDescriptor.colourSiting";
    // Mode and version both change the verdict. A lacking captureGamma is a warning in detailed
    // mode and nothing in basic. With version 0x0102 the field dominance is no longer unexpected,
    // but the clip's colour siting now is.
    expectFindings(
        conformingClip(Format::hevcAES3),
        {{[](Model& m) { m.picture().removeCaptureGamma(); }, {missing("warning", "PictureDescriptor.captureGamma")}},
         {[](Model& m) { m.picture().removeCaptureGamma(); }, {}, Mode::basic},
         {[](Model& m) { m.picture().setFieldDominance(1); },
          {"warning 4C50000D unexpected PictureDescriptor.fieldDominance"}},
         {[](Model& m) { m.picture().setFieldDominance(1), m.preface->setVersion(0x0102); },
          {wrong("warning", siting)}},
         {[](Model& m) { m.picture().setColourSiting(4); }, {"error 4C50000C deprecated value for " + siting}},
         {[](Model& m) { m.picture().setBlackReferenceLevel(16); },
          {wrong("warning", "CDCIPictureDescriptor.blackReferenceLevel")}},
         {[](Model& m) { m.picture().setAspectRatio(aspectRatio4x3); },
          {wrong("error", "PictureDescriptor.AspectRatio")}}});
}

TEST(PictureChecks, JudgeRastersByFamily) {
    // Only the stored width grows, by 16 from whatever the clip has, so the sampled and display
    // widths stay behind. That is why some families report the sampled width too, while ProRes
    // reports nothing.
    const auto widen = [](Model& m) {
        auto& picture = m.picture<PictureDescriptor>();
        picture.setStoredWidth(picture.getStoredWidth() + 16);
    };
    const std::string stored = wrong("warning", "PictureDescriptor.storedWidth");
    const std::string sampled = wrong("warning", "PictureDescriptor.sampledWidth");
    const std::pair<Format::Enum, Lines> cases[] = {
        {Format::mpegAES3, {stored}},
        {Format::dvAES3, {stored}},
        {Format::vc3AES3, {stored}},
        {Format::d10, {stored, sampled}},
        {Format::ulvoRawAES3, {stored, sampled}},
        {Format::rvelAES3,
         {"warning 4C50000C unexpected PictureDescriptor.storedWidth, PictureDescriptor.storedHeight, "
          "PictureDescriptor.displayWidth and PictureDescriptor.displayHeight values",
          sampled}},
        {Format::uncompressedWave, {wrong("warning", "PictureDescriptor.StoredWidth")}},
        {Format::proResAES3, {}}};
    for (const auto& [format, expected] : cases)
        expectFindings(conformingClip(format), {{widen, expected}});

    // Rounding 0xFFFFFFFF up to a multiple of 16 in 32 bits wraps to 0, which would equal this
    // stored width and hide the fault. The warning must still come.
    const auto wrapAround = [](Model& m) {
        m.picture().setStoredWidth(0);
        m.picture().setSampledWidth(0xFFFFFFFF);
        m.picture().setDisplayWidth(0xFFFFFFFF);
    };
    expectFindings(conformingClip(Format::mpegAES3), {{wrapAround, {stored}}});

    // Rate and size are changed in the clip, not in the model, so that the rest of the model
    // agrees with them and the line map is the sole finding.
    const auto clip525 = conformingClip(Format::uncompressedWave);
    clip525->metadata->editRate = {30000, 1001};
    clip525->metadata->displaySize = {720, 243};
    expectFindings(clip525, {{[](Model& m) {
                                  m.picture().setVideoLineMap({7, 320});
                              },
                              {wrong("warning", "PictureDescriptor.VideoLineMap")}}});
}

TEST(PictureChecks, JudgeProResByProfile) {
    // Coding and alpha depth are set together because the coding decides which depth is accepted.
    // With hq the property itself is unexpected; after with(14, 5) only the value 10 is wrong, and
    // the clip's horizontal subsampling no longer fits the coding.
    const auto coded = [](KLVKey coding, std::uint32_t alphaDepth) {
        return [=](Model& m) {
            m.picture().setPictureEssenceCoding(coding);
            m.picture().setAlphaSamplingDepth(alphaDepth);
        };
    };
    // Changing the key with(14, 7) brings only a warning about the coding, but with(13, 7) brings
    // an error.
    const KLVKey hq = proResPictureEssenceCoding(ProResProfile::hq422);
    expectFindings(conformingClip(Format::proResAES3),
                   {{coded(hq, 8), {"warning 4C50000D unexpected CDCIPictureDescriptor.AlphaSamplingDepth"}},
                    {coded(hq.with(14, 5), 10),
                     {wrong("error", "CDCIPictureDescriptor.AlphaSamplingDepth"),
                      wrong("error", "CDCIPictureDescriptor.HorizontalSubsampling")}},
                    {coded(hq.with(14, 7), 16), {wrong("warning", "PictureDescriptor.PictureEssenceCoding")}},
                    {coded(hq.with(13, 7), 16), {wrong("error", "PictureDescriptor.PictureEssenceCoding")}}});
}

TEST(CodingChecks, JudgeAVCAndHEVCSubDescriptors) {
    using AVC = AVCVideoSubDescriptor;
    using HEVC = HEVCVideoSubDescriptor;
    const auto delay = [](Model& m) { m.bitstream<AVC>().setDecodingDelay(3); };
    // The flag value 0x20 passes for the picture parameter set and draws a warning for the
    // sequence parameter set. The decoding delay is judged in detailed mode but not in basic.
    expectFindings(conformingClip(Format::avcAES3),
                   {{delay, {wrong("warning", "AVCVideoSubDescriptor.decodingDelay")}},
                    {delay, {}, Mode::basic},
                    {[](Model& m) { m.bitstream<AVC>().setPictureParameterSetFlag(0x20); }, {}},
                    {[](Model& m) { m.bitstream<AVC>().setSequenceParameterSetFlag(0x20); },
                     {wrong("warning", "AVCVideoSubDescriptor.sequenceParameterSetFlag")}},
                    {[](Model& m) { m.bitstream<AVC>().setProfile(77); },
                     {wrong("warning", "AVCVideoSubDescriptor.profileAndLevel")}}});
    // The maxGOP line is written out because it reports the presence of the property, not a wrong
    // value, and so does not have the form that wrong() gives.
    expectFindings(conformingAVCIntraClip(Format::avcAES3),
                   {{[](Model& m) { m.picture<MPEGVideoDescriptor>().setMaxGOP(15); },
                     {wrong("warning", "PictureDescriptor.PictureEssenceCoding"),
                      "warning 4C50000D unexpected MPEGVideoDescriptor.maxGOP",
                      missing("warning", "text based descriptive metadata")}}});

    // The clip gets a maxGOP of 1 before its model is built. The count removed below is reported
    // under the name bPictureCount.
    const auto intra = conformingClip(Format::hevcAES3);
    intra->metadata->profileAndLevel = 0x047B;
    intra->metadata->profileConstraint = 0x36A0;
    intra->metadata->maxGOP = 1;
    expectFindings(intra, {{[](Model& m) { m.bitstream<HEVC>().removeMaxBPictureCount(); },
                            {wrong("warning", "HEVCVideoSubDescriptor.constantBPicture"),
                             wrong("warning", "HEVCVideoSubDescriptor.closedGOP"),
                             wrong("warning", "HEVCVideoSubDescriptor.identicalGOP"),
                             missing("warning", "HEVCVideoSubDescriptor.bPictureCount")}}});
}

TEST(CodingChecks, JudgeTheStudioProfileInRGB) {
    using RGBA = RGBAPictureDescriptor;
    const std::string level = wrong("warning", "MPEG4VideoSubDescriptor.profileAndLevel");
    const std::string components = "RGBAPictureDescriptor.pixelLayout.components.";
    // The level finding is expected twice for one changed value. Lists are compared whole, so a
    // single report would fail the test.
    expectFindings(conformingStudioClip(true),
                   {{[](Model& m) { m.bitstream<MPEG4VideoSubDescriptor>().setProfileAndLevel(0xE4); }, {level, level}},
                    {[](Model& m) {
                         // B has 8 bits beside 10 for the others, and A is a fourth component. The
                         // layout brings one size and one code finding, not one for each
                         // component.
                         m.picture<RGBA>().setPixelLayout({{{{'G', 10}, {'B', 8}, {'R', 10}, {'A', 10}}}});
                     },
                     {wrong("error", components + "size"), wrong("error", components + "code")}},
                    {[](Model& m) { m.picture<RGBA>().setPixelLayout(rgbaPixelLayout(10, true)); },
                     {wrong("error", "RGBAPictureDescriptor.signalStandard"),
                      wrong("error", "RGBAPictureDescriptor.captureGamma")}}});
}

TEST(PictureChecks, EndTheReadWhenTheyCannotJudge) {
    // These cases call findingsOf directly, because a failed check leaves no list of findings to
    // compare.
    const Model mpeg(conformingClip(Format::mpegAES3));
    mpeg.picture<MPEGVideoDescriptor>().setProfileAndLevel(0x4A);
    EXPECT_CHECK_FAILS(findingsOf({mpeg.preface}), "recognized MPEGHD profileAndLevel");

    const Model d10(conformingClip(Format::d10));
    // The lack of this property is a failed check, unlike that of captureGamma, which is an
    // ordinary finding.
    d10.picture().removeSampledHeight();
    EXPECT_CHECK_FAILS(findingsOf({d10.preface}), "PictureDescriptor.sampledHeight is present");
}

} // namespace
} // namespace vexa::test
