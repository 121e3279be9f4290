#include "validation/metadata/bitstream_sets.h"

#include "formats/table_lookup.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/hevc.h"

namespace vexa {
namespace {

/// The coded content kinds and parameter set flags of SMPTE ST 381-3.
enum ContentKind : std::uint8_t { progressiveFrames = 1, interlacedFields = 2, interlacedFrames = 3 };
enum ParameterSets : std::uint8_t { inEveryAccessUnit = 0x20, inEveryGOP = 0x30, constantInEveryAccessUnit = 0xA0 };

/// The rules that AVC and HEVC sub-descriptors share.
template <typename Set>
class NALStreamCheck {
public:
    NALStreamCheck(const Set& set, std::uint16_t intraConstraint, const NALStreamRules& rules, const Reporter& report)
        : set_(set), intra_(set.hasProfileConstraint() && (set.getProfileConstraint() & intraConstraint) != 0),
          rules_(rules), report_(report.as(Set::className())) {}

    void run(const std::optional<std::uint16_t>& bPictureCount) const {
        report_.expectPresent(set_.hasProfileConstraint(), "profileConstraint");
        expectWhenIntra<typename Set::ConstantBPictureProperty>(true, "constantBPicture");
        report_.expectProperty(optionalOf<typename Set::CodedContentKindProperty>(set_), contentKind(),
                               "codedContentKind");
        expectWhenIntra<typename Set::ClosedGOPProperty>(true, "closedGOP");
        expectWhenIntra<typename Set::IdenticalGOPProperty>(true, "identicalGOP");
        expectWhenIntra<typename Set::MaxGOPProperty>(1, "maxGOP");
        report_.expectProperty(bPictureCount, wantedIf<std::uint16_t>(intra_, 0), "bPictureCount");
        report_.expectPresent(set_.hasMaximumBitRate(), "maximumBitRate");
        report_.expectPresent(set_.hasProfile(), "profile");
        report_.expectPresent(set_.hasLevel(), "level");
        report_.expectValue(admitsDecodingDelay(set_.getDecodingDelay()), "decodingDelay");
        expectWhenIntra<typename Set::MaximumRefFramesProperty>(0, "maximumRefFrames");
        checkParameterSets(optionalOf<typename Set::SequenceParameterSetFlagProperty>(set_), false,
                           "sequenceParameterSetFlag");
        checkParameterSets(optionalOf<typename Set::PictureParameterSetFlagProperty>(set_), true,
                           "pictureParameterSetFlag");
    }

private:
    template <typename Property>
    void expectWhenIntra(typename Property::Value wanted, std::string_view name) const {
        report_.expectProperty(optionalOf<Property>(set_), wantedIf(intra_, wanted), name);
    }

    std::uint8_t contentKind() const {
        if (!rules_.interlaced)
            return progressiveFrames;
        return intra_ ? interlacedFrames : interlacedFields;
    }

    bool admitsDecodingDelay(std::uint8_t delay) const {
        if (intra_)
            return delay == 0;
        return !rules_.detailed || delay <= (rules_.interlaced ? 4 : 2);
    }

    bool admitsParameterSets(std::uint8_t flag, bool mayChangeWithinGOP) const {
        if (!rules_.detailed)
            return !intra_ || isOneOf(flag, inEveryAccessUnit, constantInEveryAccessUnit);
        if (intra_)
            return flag == (rules_.isAVCIntra ? constantInEveryAccessUnit : inEveryAccessUnit);
        return flag == inEveryGOP || (mayChangeWithinGOP && flag == inEveryAccessUnit);
    }

    void checkParameterSets(const std::optional<std::uint8_t>& flag, bool mayChangeWithinGOP,
                            std::string_view name) const {
        if (report_.expectPresent(flag.has_value(), name))
            report_.expectValue(admitsParameterSets(*flag, mayChangeWithinGOP), name);
    }

    const Set& set_;
    bool intra_;
    NALStreamRules rules_;
    Reporter report_;
};

} // namespace

void validateMPEGVideoProperties(const MPEGVideoDescriptor& mpeg, bool describesAVC, const Reporter& report) {
    const Reporter set = report.as(MPEGVideoDescriptor::className());
    const auto check = [&](bool present, std::string_view name) {
        describesAVC ? set.expectAbsent(!present, name) : set.expectPresent(present, name);
    };
    check(mpeg.hasSingleSequence(), "singleSequence");
    check(mpeg.hasConstantBFrames(), "constantBFrames");
    check(mpeg.hasCodedContentType(), "codedContentType");
    check(mpeg.hasLowDelay(), "lowDelay");
    check(mpeg.hasClosedGOP(), "closedGOP");
    check(mpeg.hasIdenticalGOP(), "identicalGOP");
    check(mpeg.hasMaxGOP(), "maxGOP");
    check(mpeg.hasBPictureCount(), "bPictureCount");
    check(mpeg.hasBitRate(), "bitRate");
    check(mpeg.hasProfileAndLevel(), "profileAndLevel");
}

void validateMPEG4Properties(const MPEG4VideoSubDescriptor& mpeg4, const Reporter& report) {
    const Reporter set = report.as(MPEG4VideoSubDescriptor::className());
    set.expectPresent(mpeg4.hasSingleSequence(), "singleSequence");
    set.expectPresent(mpeg4.hasConstantBVOPs(), "constantBVOPs");
    set.expectPresent(mpeg4.hasCodedContentType(), "codedContentType");
    set.expectPresent(mpeg4.hasLowDelay(), "lowDelay");
    set.expectPresent(mpeg4.hasClosedGOV(), "closedGOV");
    set.expectPresent(mpeg4.hasIdenticalGOV(), "identicalGOV");
    set.expectPresent(mpeg4.hasMaxGOV(), "maxGOV");
    set.expectPresent(mpeg4.hasBVOPCount(), "bVOPCount");
    set.expectPresent(mpeg4.hasBitRate(), "bitRate");
    set.expectPresent(mpeg4.hasProfileAndLevel(), "profileAndLevel");
}

void validateAVCProperties(const AVCVideoSubDescriptor& avc, const NALStreamRules& rules, const Reporter& report) {
    NALStreamCheck(avc, avcIntraConstraint, rules, report)
        .run(optionalOf<AVCVideoSubDescriptor::BPictureCountProperty>(avc));
}

void validateHEVCProperties(const HEVCVideoSubDescriptor& hevc, const NALStreamRules& rules, const Reporter& report) {
    NALStreamCheck(hevc, HEVCConstraint::intra, rules, report)
        .run(optionalOf<HEVCVideoSubDescriptor::MaxBPictureCountProperty>(hevc));
}

} // namespace vexa
