/*
 * Turns a run of I, P and B pictures in stream order into index entries. Each addPicture call
 * advances the position and updates the flags, the key frame and the latest anchor; appendEntry
 * then writes an entry from that state, so it must follow the call for its picture.
 */
#include "codec/index/mpeg_indexer.h"

#include "vexa/util/check.h"

namespace vexa {
namespace {

// The edit-unit flags of an index entry.
constexpr unsigned randomAccess = 0x80;
constexpr unsigned sequenceHeader = 0x40;
constexpr unsigned forwardPrediction = 0x20;
constexpr unsigned backwardPrediction = 0x10;
constexpr unsigned brokenGOP = 0x08;
constexpr unsigned referencePicture = 0x04;
constexpr unsigned pPicture = 0x02;
// The picture type is a two-bit value rather than separate flags: 0 for I, 2 for P and 3 for B.
constexpr unsigned bPicture = 0x03;

} // namespace

void MPEGIndexer::addPicture(const MPEGPictureInfo& picture) {
    ++pictureCount_;
    flags_ = picture.reference ? referencePicture : 0;
    switch (picture.pictureCodingType) {
    case PictureCodingType::intra:
        return addIPicture(picture);
    case PictureCodingType::predictive:
        return addPPicture(picture);
    case PictureCodingType::bidirectional:
        return addBPicture();
    default:
        util::fail("expected MPEG-2 picture_coding_type");
    }
}

void MPEGIndexer::appendEntry(MXFIndexTableSegment& segment, std::uint64_t streamOffset,
                              const std::vector<std::uint32_t>& sliceOffsets,
                              std::optional<std::int64_t> temporalOffset) const {
    const std::int64_t mpegTemporalOffset = lastAnchorDisplay_ == pictureCount_ ? lastAnchor_ - pictureCount_ : 1;
    const std::int64_t keyFrameOffset = lastIFrame_ == pictureCount_ ? 0 : keyFrame_ - pictureCount_;
    segment.indexEntryArray.push_back({
        .temporalOffset = static_cast<std::int8_t>(temporalOffset.value_or(mpegTemporalOffset)),
        .keyFrameOffset = static_cast<std::int8_t>(keyFrameOffset),
        .flags = static_cast<std::uint8_t>(flags_),
        .streamOffset = streamOffset,
        .sliceOffsets = sliceOffsets,
    });
    ++segment.indexDuration;
}

void MPEGIndexer::addIPicture(const MPEGPictureInfo& picture) {
    if (picture.sequenceHeader)
        flags_ |= sequenceHeader | (picture.closedGOP ? randomAccess : 0);
    // The leading B pictures of an open group refer to the group before it.
    keyFrame_ = picture.closedGOP ? pictureCount_ : lastIFrame_;
    lastIFrame_ = lastAnchor_ = pictureCount_;
    lastAnchorDisplay_ = pictureCount_ + picture.temporalReference;
}

void MPEGIndexer::addPPicture(const MPEGPictureInfo& picture) {
    flags_ |= forwardPrediction | pPicture;
    lastAnchor_ = pictureCount_;
    const std::int64_t display = lastIFrame_ + picture.temporalReference;
    if (display <= lastAnchorDisplay_) {
        util::check(allowBrokenGOPs_, "MPEG indexer P-frames in order");
        flags_ |= brokenGOP;
    }
    lastAnchorDisplay_ = display;
    keyFrame_ = lastIFrame_;
}

void MPEGIndexer::addBPicture() {
    flags_ |= backwardPrediction | bPicture;
    // The leading B pictures of a closed group refer to its I picture alone.
    if (lastAnchor_ != keyFrame_)
        flags_ |= forwardPrediction;
    if (keyFrame_ < 0)
        flags_ |= brokenGOP;
}

} // namespace vexa
