#pragma once

#include "mp4/reader/library.h"
#include "vexa/formats/default_metadata.h"
#include "vexa/metadata/sub_descriptors/mp4_video_sub_descriptor.h"

namespace vexa::mp4 {

/// What the headers of a track say. Durations are in its media timescale.
struct TrackInfo {
    std::uint32_t number = 0;
    qz9_play_tkhd_info header{};
    qz9_play_mdhd_info media{};
    qz9_play_hdlr_info handler{};
    std::uint64_t duration = 0;
    std::uint32_t firstSampleDuration = 0;
    std::uint32_t sampleCount = 0; ///< In the sample tables; 0 when the duration is.
};

/// Fills the picture and sound fields of master metadata from the sample entries of one track after another.
class SampleEntryReader {
public:
    SampleEntryReader(const vombat::File& file, VEXADefaultMetadata& metadata) : file_(file), metadata_(metadata) {}

    void readSoundTrack(const TrackInfo& track);
    void readVideoTrack(const TrackInfo& track);

    VEXAEssenceFormat::Enum essenceFormat() const;

    /// The last AVC or HEVC decoder configuration; may be empty.
    const std::shared_ptr<MP4VideoSubDescriptor>& videoSubDescriptor() const { return videoSubDescriptor_; }

private:
    void addSoundEntry(const qz9_play_audio_sample_entry_info& entry, const TrackInfo& track);
    void readCodec(const qz9_play_visual_sample_entry_info& entry, void* descriptions, std::uint32_t number);
    void finishPictures(const TrackInfo& track);

    const vombat::File& file_;
    VEXADefaultMetadata& metadata_;
    EssenceFamily family_ = EssenceFamily::notSet;
    SoundCarriage sound_ = SoundCarriage::notSet;
    std::shared_ptr<MP4VideoSubDescriptor> videoSubDescriptor_;
};

} // namespace vexa::mp4
