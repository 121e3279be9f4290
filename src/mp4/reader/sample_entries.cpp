/*
 * Translates the sample entries of sound and picture tracks into master metadata. Sound entries
 * add up their channels, while for pictures later entries overwrite most fields and finishPictures
 * then derives edit rate, duration and stored size from the track. The codec family and sound
 * carriage are remembered across tracks, and essenceFormat combines them, so it should be asked
 * after the tracks have been read.
 */
#include "mp4/reader/sample_entries.h"

#include "formats/table_lookup.h"
#include "mp4/reader/decoder_configuration.h"
#include "vexa/formats/picture/prores.h"

#include <boost/numeric/conversion/cast.hpp>

#include <numeric>
#include <optional>
#include <utility>

namespace vexa::mp4 {
namespace {

constexpr std::uint32_t mostChannels = 65535;
constexpr std::uint32_t macroblockSize = 16;

struct SoundType {
    std::uint32_t format;
    SoundCarriage carriage;
};

constexpr SoundType soundTypes[] = {{fourcc("ipcm"), SoundCarriage::aes3},
                                    {fourcc("twos"), SoundCarriage::aes3},
                                    {fourcc("in24"), SoundCarriage::aes3},
                                    {fourcc("mp4a"), SoundCarriage::aac},
                                    {fourcc("fpcm"), SoundCarriage::float32}};

struct ProResType {
    std::uint32_t format;
    ProResProfile::Enum profile;
};

constexpr ProResType proResTypes[] = {
    {fourcc("apco"), ProResProfile::proxy422},     {fourcc("apcs"), ProResProfile::lt422},
    {fourcc("apcn"), ProResProfile::standard422},  {fourcc("apch"), ProResProfile::hq422},
    {fourcc("ap4h"), ProResProfile::standard4444}, {fourcc("ap4x"), ProResProfile::xq4444}};

// A timescale of 30000 and a sample duration of 1001 give 30000/1001. The cast throws for values
// above 2147483647.
MXFRational rate(std::uint32_t ticksPerSecond, std::uint32_t ticks) {
    return {boost::numeric_cast<std::int32_t>(ticksPerSecond), boost::numeric_cast<std::int32_t>(ticks)};
}

/// An AAC sample is a whole frame, so its duration says nothing of the sampling rate.
MXFRational samplingRate(const qz9_play_audio_sample_entry_info& entry, const TrackInfo& track) {
    // Other formats are rated by the first sample's duration: a timescale of 48000 and a duration
    // of 1 give 48000/1.
    if (entry.format != fourcc("mp4a"))
        return rate(track.media.timescale, track.firstSampleDuration);
    // A sampling rate of 0 in the entry means that the media timescale has to serve instead.
    return rate(entry.sampleRate.integer != 0 ? entry.sampleRate.integer : track.media.timescale, 1);
}

/// What the last video profile of the private PROF box states.
struct VideoProfile {
    // In bits per second, or 0 when the stated rate does not fit.
    std::uint32_t bitRate;
    qz9_word_pair pixelAspect;
};

std::optional<VideoProfile> videoProfile(const vombat::File& file) {
    qz9_play_prof_entry_num counts{};
    if (!QZ9_FIND(qz9_play_get_uuid_prof_entry_num, file.play(), &counts))
        return std::nullopt;
    qz9_play_vprf_info profile{};
    QZ9_CALL(qz9_play_get_uuid_prof_vprf_info, file.play(), counts.vprf, &profile);
    constexpr std::uint64_t bitsPerKilobit = 1000;
    // The product is formed in 64 bits: 50000 becomes 50000000, while 4294968 would exceed 32 bits
    // and yields 0.
    const std::uint64_t bitRate = std::uint64_t{profile.words.back()} * bitsPerKilobit;
    return VideoProfile{std::in_range<std::uint32_t>(bitRate) ? static_cast<std::uint32_t>(bitRate) : 0,
                        profile.pairs.back()};
}

// Multiplies the picture size by the pixel shape and reduces the result. For 1440 x 1080 with
// pixels of 4:3 that is 5760:3240, divided by 360 to give 16:9.
MXFRational aspectRatio(const qz9_play_visual_sample_entry_info& entry, qz9_word_pair pixelAspect) {
    const std::int64_t width = std::int64_t{entry.width} * pixelAspect.high;
    const std::int64_t height = std::int64_t{entry.height} * pixelAspect.low;
    // The greatest common divisor of two zeros is 0, so a missing dimension must not reach the
    // division.
    const std::int64_t divisor = width != 0 && height != 0 ? std::gcd(width, height) : 1;
    if (!std::in_range<std::int32_t>(width / divisor) || !std::in_range<std::int32_t>(height / divisor))
        return {};
    return {static_cast<std::int32_t>(width / divisor), static_cast<std::int32_t>(height / divisor)};
}

std::uint32_t wholeMacroblocks(std::uint32_t pixels) {
    // Rounds up to a multiple of 16: 1080 becomes 1088, and 1920 stays as it is.
    return (pixels + macroblockSize - 1) / macroblockSize * macroblockSize;
}

std::uint32_t entryCount(const vombat::File& file, const vombat::Handle& descriptions) {
    std::uint32_t count = 0;
    QZ9_CALL(qz9_play_get_stsd_entry_num, file.play(), descriptions.get(), &count);
    return count;
}

} // namespace

VEXAEssenceFormat::Enum SampleEntryReader::essenceFormat() const {
    // Pictures without sound are given the AES3 variant of their format. When no picture family is
    // known either, the sound stays not set.
    const bool silent = family_ != EssenceFamily::notSet && sound_ == SoundCarriage::notSet;
    return makeEssenceFormat(family_, silent ? SoundCarriage::aes3 : sound_);
}

void SampleEntryReader::readSoundTrack(const TrackInfo& track) {
    const vombat::Handle descriptions = file_.sampleDescriptions(track.number);
    for (std::uint32_t index = 0, count = entryCount(file_, descriptions); index < count; ++index) {
        qz9_play_audio_sample_entry_info entry{};
        // The library counts entries from 1, hence the index plus one.
        QZ9_CALL(qz9_play_get_stsd_audio_sample_entry_info, file_.play(), descriptions.get(), index + 1, &entry);
        addSoundEntry(entry, track);
    }
}

void SampleEntryReader::addSoundEntry(const qz9_play_audio_sample_entry_info& entry, const TrackInfo& track) {
    // Tested before the sum is stored, so a refused entry leaves the count unchanged. Exactly
    // 65535 channels are still accepted.
    util::check(metadata_.channelCount + entry.channelCount <= mostChannels, "valid audio track channel count");
    metadata_.channelCount += entry.channelCount;
    // Growing the list fills just the new places, so channels from earlier entries keep their own
    // rate. With 2 channels present, an entry of 4 sets the rates at indexes 2 to 5.
    metadata_.audioSamplingRates.resize(metadata_.channelCount, samplingRate(entry, track));
    metadata_.audioTrackChannelCounts.push_back(entry.channelCount);
    // For in24 the depth follows from the format, whatever sample size the entry states. The last
    // entry decides the depth and, below, the carriage.
    metadata_.quantizationBits = entry.format == fourcc("in24") ? 24 : entry.sampleSize;
    sound_ = requireRow(soundTypes, &SoundType::format, entry.format, "unsupported audio box type").carriage;
}

void SampleEntryReader::readVideoTrack(const TrackInfo& track) {
    const vombat::Handle descriptions = file_.sampleDescriptions(track.number);
    const std::optional<VideoProfile> profile = videoProfile(file_);
    for (std::uint32_t index = 0, count = entryCount(file_, descriptions); index < count; ++index) {
        qz9_play_visual_sample_entry_info entry{};
        QZ9_CALL(qz9_play_get_stsd_visual_sample_entry_info, file_.play(), descriptions.get(), index + 1, &entry);
        // Without a profile the pixels are taken as square.
        metadata_.aspectRatio = aspectRatio(entry, profile ? profile->pixelAspect : qz9_word_pair{1, 1});
        if (profile)
            metadata_.bitRate = profile->bitRate;
        readCodec(entry, descriptions.get(), index + 1);
        metadata_.displaySize = {entry.width, entry.height};
    }
    finishPictures(track);
}

void SampleEntryReader::readCodec(const qz9_play_visual_sample_entry_info& entry, void* descriptions,
                                  std::uint32_t number) {
    if (entry.kind == qz9_sample_entry_kind::avc)
        family_ = EssenceFamily::avc;
    else if (entry.kind == qz9_sample_entry_kind::hevc)
        family_ = EssenceFamily::hevc;

    // Tests the remembered family, not the kind of this entry. Once AVC or HEVC has been found, an
    // entry of neither kind is still read with that family's configuration reader.
    if (isOneOf(family_, EssenceFamily::avc, EssenceFamily::hevc)) {
        const auto readConfiguration = family_ == EssenceFamily::avc ? readAVCConfiguration : readHEVCConfiguration;
        // An entry without a configuration does not discard the one found before.
        if (auto configuration = readConfiguration({file_.play(), descriptions, number}, metadata_))
            videoSubDescriptor_ = std::move(configuration);
    } else if (const auto* type = findRow(proResTypes, &ProResType::format, entry.format);
               type && family_ == EssenceFamily::notSet) {
        // Reached only while no family is set, so with several ProRes entries the first one
        // decides the profile.
        family_ = EssenceFamily::proRes;
        metadata_.profileAndLevel = type->profile;
    }
}

void SampleEntryReader::finishPictures(const TrackInfo& track) {
    metadata_.editRate = rate(track.media.timescale, track.firstSampleDuration);
    // Converts the duration from timescale units to whole edit units: 250000 / 1000 is 250, and a
    // remainder is dropped. A sample duration of 0 leaves the field untouched instead of dividing
    // by zero.
    if (track.firstSampleDuration != 0)
        metadata_.duration = boost::numeric_cast<std::int64_t>(track.duration / track.firstSampleDuration);
    // When the size is still 0 x 0, the track header supplies it. This has to come before the
    // stored size, which is computed from it.
    if (metadata_.displaySize == PictureSize{})
        metadata_.displaySize = {track.header.width.integer, track.header.height.integer};

    const auto [width, height] = metadata_.displaySize;
    const bool inMacroblocks = isOneOf(family_, EssenceFamily::avc, EssenceFamily::hevc);
    // AVC and HEVC pictures of 1920 x 1080 are stored as 1920 x 1088; other families store the
    // display size.
    metadata_.storedSize =
        inMacroblocks ? PictureSize{wholeMacroblocks(width), wholeMacroblocks(height)} : metadata_.displaySize;
}

} // namespace vexa::mp4
