/*
 * Compares the coding label of an MPEG, AVC or HEVC picture with what its bitstream sets say.
 * After the general picture check, a `CodingCheck` requires the sets that the label calls for,
 * judges the sets it finds while gathering their values in a `Bitstream`, and then derives the
 * studio level and the label that these values imply. Later steps read what earlier ones stored,
 * so the order matters. When the sets give no profile or level, the comparison that needs it is
 * left out instead of failing.
 */
#include "validation/metadata/picture_coding.h"

#include "validation/metadata/bitstream_sets.h"
#include "validation/metadata/picture_kinds.h"
#include "vexa/formats/picture/avc.h"
#include "vexa/formats/picture/avc_intra.h"
#include "vexa/formats/picture/hevc.h"
#include "vexa/metadata/model/queries.h"

namespace vexa {
namespace {

// The raw pointer does not keep the set alive, so the picture descriptor has to hold it for as
// long as the pointer is used.
template <typename T>
const T* firstSubDescriptor(const GenericDescriptor& descriptor) {
    return findFirstOfType<T>(descriptor, &GenericDescriptor::getGenericSubDescriptorCount,
                              &GenericDescriptor::getGenericSubDescriptorAt,
                              &GenericDescriptor::hasGenericSubDescriptors)
        .get();
}

/// Replaces `known` when the set has the property.
template <typename Property, typename T>
void learn(std::optional<T>& known, const typename Property::Set& set) {
    // An absent property leaves the value of an earlier set in place, so the result can mix values
    // from several sets.
    if (const auto& value = optionalOf<Property>(set))
        known = *value;
}

struct Sampling {
    Subsampling subsampling;
    std::uint32_t depth;
};

Sampling samplingOf(const CDCIPictureDescriptor& cdci) {
    // Without a vertical value the picture counts as not subsampled vertically: a horizontal 2
    // alone gives 2 and 1, which is 4:2:2.
    return {{cdci.getHorizontalSubsampling(), cdci.hasVerticalSubsampling() ? cdci.getVerticalSubsampling() : 1},
            cdci.getComponentDepth()};
}

/// What the sets say about the bitstream. Where several do, the last one counts.
struct Bitstream {
    std::string_view describedBy;
    std::optional<std::uint8_t> profileAndLevel;
    std::optional<std::uint8_t> profile;
    std::optional<std::uint16_t> profileConstraint;
    std::optional<std::uint32_t> bitRate;
    std::optional<Sampling> sampling;
};

class CodingCheck {
public:
    CodingCheck(const PictureDescriptor& picture, MXFRational editRate, const CheckContext& context)
        : picture_(picture), editRate_(editRate), context_(context) {}

    // The require step comes first because it sets `isAVCIntra_`, which the AVC rules in
    // `checkSets` take. `checkSets` in turn has to fill `stream_` before the level and the label
    // can be derived from it.
    void run(XMLMetadataState& xmlState) {
        if (isAVC())
            requireAVCSets(xmlState);
        else if (isHEVC())
            requireHEVCSets(xmlState);
        else if (isSupportedStudioCoding(coding_))
            report_.requirePresent(mpeg_ || mpeg4_, "MPEGVideoDescriptor or MPEG4VideoSubDescriptor");
        else
            report_.requirePresent(mpeg_ != nullptr, "MPEGVideoDescriptor");
        checkSets();
        checkStudioLevel();
        if (const KLVKey* expected = picture_.hasPictureEssenceCoding() ? expectedCoding() : nullptr)
            expectProfileAndLevel(coding_ == *expected);
    }

private:
    bool isAVC() const { return avcCodings.matches(coding_); }
    bool isHEVC() const { return hevcCodings.matches(coding_); }

    bool hasAVCIntraRaster(std::uint16_t maxGOP) const {
        return isAVCIntraRaster(EssenceFamily::avc, progressive_, size_, maxGOP);
    }

    // The MPEG descriptor goes before the AVC sub-descriptor. When neither states a length the
    // result is 1, so the picture can still count as AVC-Intra.
    std::uint16_t maxGOP() const {
        if (mpeg_ && mpeg_->hasMaxGOP())
            return mpeg_->getMaxGOP();
        return avc_ && avc_->hasMaxGOP() ? avc_->getMaxGOP() : std::uint16_t{1};
    }

    // Pictures that are not widescreen need square pixels, so the ratio is the display size
    // itself: 2048 by 1080 calls for 2048/1080.
    void requireAspectRatio(bool isWidescreen) const {
        const MXFRational ofPixels{static_cast<std::int32_t>(size_.first), static_cast<std::int32_t>(size_.second)};
        report_.requireValue(picture_.getAspectRatio() == (isWidescreen ? aspectRatio16x9 : ofPixels),
                             "PictureDescriptor.AspectRatio");
    }

    void requireAVCSets(XMLMetadataState& xmlState) {
        const bool intraRaster = hasAVCIntraRaster(maxGOP());
        const bool intraLabel = avcIntraClassOfCoding(coding_) != 0;
        // An AVC-Intra raster leaves the state as the caller passed it.
        if (!intraRaster)
            xmlState = XMLMetadataState::textBased;
        report_.expectValue(intraLabel == intraRaster, "PictureDescriptor.PictureEssenceCoding");
        // Either sign is enough. When raster and label disagree, which the line above reports, the
        // picture is still treated as AVC-Intra and needs the MPEG descriptor instead of the AVC
        // sub-descriptor.
        isAVCIntra_ = intraRaster || intraLabel;
        if (isAVCIntra_)
            report_.requirePresent(mpeg_ != nullptr, "MPEGVideoDescriptor");
        else
            report_.requirePresent(avc_ != nullptr, "AVCVideoSubDescriptor");
        // Asks with a GOP of 1 whatever the sets say, so that only scan and size count: a long-GOP
        // picture with an AVC-Intra raster needs 16:9 as well.
        requireAspectRatio(hasAVCIntraRaster(1));
    }

    void requireHEVCSets(XMLMetadataState& xmlState) const {
        xmlState = XMLMetadataState::textBased;
        report_.requirePresent(hevc_ != nullptr, "HEVCVideoSubDescriptor");
        requireAspectRatio(false);
    }

    // Judges the sets that are present, even those that the label does not call for. The order
    // settles conflicts, as a later set overwrites an earlier one: the bit rate of an AVC
    // sub-descriptor replaces that of an MPEG4 one.
    void checkSets() {
        if (mpeg_)
            checkMPEGVideoDescriptor();
        if (mpeg4_)
            checkMPEG4SubDescriptor();
        if (avc_) {
            validateAVCProperties(*avc_, {context_.isDetailed(), !progressive_, isAVCIntra_}, report_);
            readNALStream(*avc_);
        }
        if (hevc_) {
            validateHEVCProperties(*hevc_, {context_.isDetailed(), !progressive_, false}, report_);
            readNALStream(*hevc_);
        }
    }

    template <typename Set>
    void readMPEGStream(const Set& set) {
        learn<typename Set::BitRateProperty>(stream_.bitRate, set);
        learn<typename Set::ProfileAndLevelProperty>(stream_.profileAndLevel, set);
    }

    template <typename Set>
    void readNALStream(const Set& set) {
        stream_.describedBy = Set::className();
        learn<typename Set::ProfileConstraintProperty>(stream_.profileConstraint, set);
        learn<typename Set::MaximumBitRateProperty>(stream_.bitRate, set);
        learn<typename Set::ProfileProperty>(stream_.profile, set);
        report_.requirePresent(cdci_ != nullptr, "CDCIPictureDescriptor");
    }

    void checkMPEGVideoDescriptor() {
        validateMPEGVideoProperties(*mpeg_, isAVC(), report_);
        stream_.describedBy = MPEGVideoDescriptor::className();
        stream_.sampling = samplingOf(*mpeg_);
        // Under an AVC label this descriptor only stands in for AVC-Intra. Its bit rate would
        // otherwise reach the lookup of the AVC label.
        if (!isAVC())
            readMPEGStream(*mpeg_);
    }

    void checkMPEG4SubDescriptor() {
        validateMPEG4Properties(*mpeg4_, report_);
        stream_.describedBy = MPEG4VideoSubDescriptor::className();
        readMPEGStream(*mpeg4_);
        const auto* rgba = dynamic_cast<const RGBAPictureDescriptor*>(&picture_);
        report_.requirePresent(cdci_ || rgba, "CDCIPictureDescriptor or RGBAPictureDescriptor");
        if (cdci_) {
            stream_.sampling = samplingOf(*cdci_);
        } else if (rgba) {
            // RGB has no subsampling, hence 4:4:4. The depth of the first component stands for all
            // three; the check on the next line reports it when they differ.
            stream_.sampling = Sampling{subsampling444, rgba->getPixelLayout().components[0].depth};
            validateRGBAPictureDescriptor(*rgba, context_);
        }
    }

    void expectProfileAndLevel(bool holds) const {
        report_.as(stream_.describedBy).expectValue(holds, "profileAndLevel");
    }

    void checkStudioLevel() const {
        if (!isSupportedStudioCoding(coding_) || !stream_.profileAndLevel || !stream_.bitRate || !stream_.sampling)
            return;
        const std::uint8_t level = mpeg4StudioProfileAndLevel(size_, progressive_, stream_.sampling->subsampling,
                                                              stream_.sampling->depth, editRate_, *stream_.bitRate);
        // A result of 0 passes, so only a nonzero level has to equal the stated one.
        expectProfileAndLevel(level == 0 || level == *stream_.profileAndLevel);
    }

    /// Null when the sets say too little.
    const KLVKey* expectedCoding() const {
        // The MPEG lookup tells half-height pictures apart, so it needs the display height beside
        // the profile and level.
        if (!isAVC() && !isHEVC()) {
            if (!stream_.profileAndLevel || !picture_.hasDisplayHeight())
                return nullptr;
            return &mpegPictureEssenceCoding(isSupportedStudioCoding(coding_), *stream_.profileAndLevel,
                                             isHalfHeightPicture(size_.second, progressive_));
        }
        if (!stream_.profile || !stream_.profileConstraint)
            return nullptr;
        if (isHEVC())
            return &hevcPictureEssenceCoding(*stream_.profile, *stream_.profileConstraint);
        // Without a stated bit rate, the one that the label implies for AVC-Intra is used, so such
        // a file can still be compared.
        const std::uint32_t bitRate = stream_.bitRate ? *stream_.bitRate : avcIntraBitRate(coding_, editRate_);
        return &avcPictureEssenceCoding(*stream_.profile, static_cast<std::uint8_t>(*stream_.profileConstraint), size_,
                                        progressive_, editRate_, bitRate);
    }

    // Members are initialized in the order of their declaration. The fields from `report_` on are
    // computed from `picture_` and `context_`, so these have to stay ahead of them.
    const PictureDescriptor& picture_;
    const MXFRational editRate_;
    const CheckContext& context_;
    const Reporter report_{context_, &picture_};
    const KLVKey coding_ = codingOf(picture_);
    const PictureSize size_ = displaySizeOf(picture_);
    const bool progressive_ = !isInterlaced(picture_);
    // An MPEG video descriptor is a CDCI descriptor as well, so both this pointer and `mpeg_` are
    // set for one.
    const CDCIPictureDescriptor* cdci_ = dynamic_cast<const CDCIPictureDescriptor*>(&picture_);
    const MPEGVideoDescriptor* mpeg_ = dynamic_cast<const MPEGVideoDescriptor*>(&picture_);
    const MPEG4VideoSubDescriptor* mpeg4_ = firstSubDescriptor<MPEG4VideoSubDescriptor>(picture_);
    const AVCVideoSubDescriptor* avc_ = firstSubDescriptor<AVCVideoSubDescriptor>(picture_);
    const HEVCVideoSubDescriptor* hevc_ = firstSubDescriptor<HEVCVideoSubDescriptor>(picture_);
    bool isAVCIntra_ = false;
    Bitstream stream_;
};

} // namespace

void validatePictureCoding(const PictureDescriptor& picture, const PictureExpectation& expected, TrackList& tracks,
                           XMLMetadataState& xmlState, const CheckContext& context) {
    validatePictureDescriptor(picture, expected, tracks, context);
    CodingCheck(picture, expected.timeline.editRate, context).run(xmlState);
}

} // namespace vexa
