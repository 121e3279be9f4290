/*
 * Reads the structure of an MP4 file once and builds the `Movie` that the reader keeps.
 * `openMovie` drives the steps, which share one metadata object: the tracks fill it, the first
 * realtime sample adds the start timecode, and the metadata model is built from the result. The
 * order matters, because the timecode is counted with the edit rate found in the metadata and the
 * model needs the finished values. Library failures mostly end in exceptions, while an unreadable
 * XML location is only reported.
 */
#include "mp4/reader/movie.h"

#include "mp4/reader/messages.h"
#include "mp4/reader/realtime_sample.h"
#include "mp4/reader/sample_entries.h"
#include "mp4/reader/stream_callbacks.h"
#include "vexa/formats/metadata_model.h"
#include "vexa/metadata/descriptors/multiple_descriptor.h"
#include "vexa/metadata/descriptors/picture_descriptor.h"
#include "vexa/metadata/model/queries.h"
#include "vexa/util/smpte12m_timecode.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <algorithm>
#include <utility>

namespace vexa::mp4 {
namespace {

// MP4 times count from 1904: 66 years with 17 leap days are 24107 days of 86400 seconds.
constexpr std::uint64_t secondsFrom1904To1970 = 2082844800;
constexpr std::uint32_t withFragments = 1;

/// Not an SMPTE label: the major brand stands in bytes 8 to 11.
KLVKey operationalPattern(const vombat::File& file) {
    if (!file.has(qz9_found::ftyp))
        return {};
    qz9_play_ftyp_info type{};
    QZ9_CALL(qz9_play_get_ftyp_info, file.play(), &type);
    KLVKey pattern = "a9.51.02.42.ac.12.01.02.00.00.00.00.f1.bc.11.ee"_ul;
    util::storeBigEndian(&pattern[8], type.majorBrand);
    return pattern;
}

MXFTimestamp creationDate(const vombat::File& file) {
    qz9_play_mvhd_info header{};
    QZ9_CALL(qz9_play_get_mvhd_info, file.play(), &header);
    // Zero is taken as no date and gives an empty timestamp, not an error.
    if (header.creationTime == 0)
        return {};
    qz9_com_date date{};
    // Times before 1970 are refused before the conversion is tried, with the same exception as a
    // failed conversion.
    if (header.creationTime < secondsFrom1904To1970 ||
        qz9_com_convert_mp4time_to_date(file.com(), header.creationTime, &date) != qz9_retcode::ok)
        throw boost::numeric::positive_overflow();
    const auto byte = [](std::uint16_t field) { return static_cast<std::uint8_t>(field); };
    return {date.year, byte(date.month), byte(date.day), byte(date.hour), byte(date.minute), byte(date.second)};
}

// Looks in the file's own "meta" box first and in the movie's only when the file has none; a
// file-level box without XML does not lead to a second search.
Extent findXML(const vombat::File& file, ErrorHandler* errors) {
    vombat::Handle meta = file.meta(qz9_com_container_type::file);
    if (!meta)
        meta = file.meta(qz9_com_container_type::movie);
    qz9_span text{};
    const qz9_retcode result =
        meta ? qz9_play_get_meta_xml_info(file.play(), meta.get(), &text) : qz9_retcode::notFound;
    // An `Extent` has a 32-bit size, so a larger text is not truncated but falls through to the
    // error below.
    if (result == qz9_retcode::ok && std::in_range<std::uint32_t>(text.size))
        return {text.offset, static_cast<std::uint32_t>(text.size)};
    // Missing XML is normal and stays silent. Any other failure is reported, and opening goes on
    // with an empty extent.
    if (result != qz9_retcode::notFound && errors)
        errors->error(unreadableXMLLocation, "error getting NRT XML info");
    return {};
}

TrackInfo openTrack(const vombat::File& file, std::uint32_t number) {
    TrackInfo track{.number = number};
    QZ9_CALL(qz9_play_get_tkhd_info, file.play(), number, &track.header);
    QZ9_CALL(qz9_play_get_mdhd_info, file.play(), number, &track.media);
    QZ9_CALL(qz9_play_get_hdlr_info, file.play(), number, &track.handler);
    QZ9_CALL(qz9_play_use_track, file.play(), number);
    QZ9_CALL(qz9_play_calc_track_media_duration, file.play(), number, withFragments, &track.duration);
    // Sample 1 is asked for only when the track has a duration; an empty track would have none to
    // find.
    if (track.duration != 0) {
        std::uint64_t time = 0;
        QZ9_CALL(qz9_play_get_mediatime_by_sampleno, file.play(), number, 1, &time, &track.firstSampleDuration);
        QZ9_CALL(qz9_play_get_sample_num, file.play(), number, &track.sampleCount);
    }
    return track;
}

// `number` counts from 1. The comparison with the count comes first, so the narrowing cast cannot
// change the number. Past the end and `notFound` both give an empty result; other failures throw.
std::optional<Extent> findSample(const vombat::File& file, const TrackInfo& track, std::uint64_t number) {
    qz9_play_sample_info sample{};
    if (number > track.sampleCount || !QZ9_FIND(qz9_play_get_sample_info_by_sampleno, file.play(), track.number,
                                                static_cast<std::uint32_t>(number), 0, &sample))
        return std::nullopt;
    return Extent{sample.offset, sample.size};
}

/// With a common sample size, twenty bytes can declare billions of samples, so only the first and last are looked up.
void checkSampleTables(const vombat::File& file, const TrackInfo& track) {
    if (track.sampleCount == 0)
        return;
    std::uint32_t commonSize = 0;
    QZ9_CALL(qz9_play_get_common_sample_size, file.play(), track.number, &commonSize);
    // With a common size and 5 samples the step is 4, which visits 1 and 5 and stops at 9. Without
    // one, each sample is visited. The lower limit of 1 keeps a single-sample track from looping
    // on the spot.
    const std::uint64_t step = commonSize == 0 ? 1 : std::max(track.sampleCount - 1, 1U);
    std::uint64_t number = 1;
    // The extents are discarded; the walk is there so that a broken table throws now and not
    // during later reading.
    while (findSample(file, track, number))
        number += step;
}

/// Keeps the list of a track's samples in proportion to the file.
void checkListable(const TrackInfo& track, std::istream& stream) {
    std::uint64_t fileSize = 0;
    streamCallbacks().size(&stream, &fileSize);
    // A file of 1000 bytes may declare at most 1000 realtime samples. This has to run before
    // `listSamples`, whose vector grows with the count.
    util::check(track.sampleCount <= fileSize, "qz9_play_get_sample_info_by_sampleno succeeded");
}

std::vector<Extent> listSamples(const vombat::File& file, const TrackInfo& track) {
    std::vector<Extent> samples;
    // The list's size plus one is the next sample number, so sample n ends up at index n - 1,
    // which is its edit unit.
    while (const auto sample = findSample(file, track, samples.size() + 1))
        samples.push_back(*sample);
    return samples;
}

/// Returns the samples of the last "meta" track.
std::vector<Extent> readTracks(const vombat::File& file, std::istream& stream, SampleEntryReader& entries) {
    std::uint32_t count = 0;
    QZ9_CALL(qz9_play_get_track_num, file.play(), &count);
    TrackInfo realtime;
    for (std::uint32_t index = 0; index < count; ++index) {
        const TrackInfo track = openTrack(file, index + 1);
        // Done for tracks of every handler type, including those that are otherwise ignored.
        checkSampleTables(file, track);
        if (track.handler.handlerType == fourcc("meta")) {
            checkListable(track, stream);
            realtime = track;
        } else if (track.handler.handlerType == fourcc("soun")) {
            entries.readSoundTrack(track);
        } else if (track.handler.handlerType == fourcc("vide")) {
            entries.readVideoTrack(track);
        }
    }
    // Listing waits until all tracks are open, so an earlier "meta" track that was replaced costs
    // no list.
    return listSamples(file, realtime);
}

/// Takes the start timecode from a system item.
class SystemMetadataHandler : public DullMXFSDTICPSystemHandler {
public:
    explicit SystemMetadataHandler(VEXADefaultMetadata& metadata) : metadata_(metadata) {}

    void systemMetadata(const MXFSDTICPSystemMetadata& system) override {
        // Without a user stamp the start timecode and drop-frame setting in the metadata stay as
        // they are.
        if ((system.systemMetadataBitmap & MXFSDTICPSystemMetadata::userStampBit) == 0)
            return;
        SMPTE12MTimecode timecode;
        // The timecode starts at the second byte of the stamp; the first is skipped.
        std::copy_n(&system.userStamp.bytes[1], timecode.bytes.size(), timecode.bytes.begin());
        metadata_.dropFrame = timecode.dropFrame();

        std::uint8_t multiplier = 0;
        // Also fills `multiplier`, which the two calls below need, so it must come first. The edit
        // rate has to be in the metadata by now.
        const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(metadata_.editRate, multiplier));
        const auto calculator = createTimecodeCalculator(base, metadata_.dropFrame, multiplier);
        metadata_.startTimecode = timecodeCount(*calculator, timecode, timecodeBaseKind(base), multiplier);
    }

private:
    VEXADefaultMetadata& metadata_;
};

// Needs at least one realtime sample, which the caller checks. It runs a whole pass over edit unit
// 0 alone, and the handler writes the result straight into the movie's metadata.
void readStartTimecode(std::istream& stream, Movie& movie, ErrorHandler* errors, InputLocator& locator) {
    SystemMetadataHandler timecode(*movie.metadata);
    RealtimeSampleReader samples(stream, *movie.metadata, &timecode, errors, locator);
    samples.ignoreLengthForms();
    samples.startPass();
    samples.read(0, movie.realtimeSamples.front());
    samples.endPass();
}

// The picture descriptor is either one of several inside a `MultipleDescriptor` or the package's
// own descriptor. The result is empty when the latter is of another kind.
std::shared_ptr<PictureDescriptor> pictureDescriptor(Preface& preface) {
    const auto source = findFirstOfType<SourcePackage>(*preface.getContentStorage(), &ContentStorage::getPackageCount,
                                                       &ContentStorage::getPackageAt);
    if (const auto multiple = std::dynamic_pointer_cast<MultipleDescriptor>(source->getDescriptor()))
        return findFirstOfType<PictureDescriptor>(*multiple, &MultipleDescriptor::getSubDescriptorCount,
                                                  &MultipleDescriptor::getSubDescriptorAt);
    return std::dynamic_pointer_cast<PictureDescriptor>(source->getDescriptor());
}

// Starting values, set before any track is read. The reader later announces this object's
// `bodySID` in its partition pack.
std::shared_ptr<VEXADefaultMetadata> initialMetadata() {
    auto metadata = std::make_shared<VEXADefaultMetadata>(0);
    metadata->progressive = true;
    metadata->bodySID = 1;
    metadata->indexSID = 2;
    return metadata;
}

} // namespace

Movie openMovie(std::istream* stream, ErrorHandler* errors, InputLocator& locator) {
    Movie movie;
    movie.metadata = initialMetadata();
    // Declared before `entries`, so it is destroyed after it; handles into the file must be gone
    // before the file is closed.
    const vombat::File file(stream);
    const KLVKey pattern = operationalPattern(file);
    SampleEntryReader entries(file, *movie.metadata);

    // Without a "moov" box there is no date, XML or sample, yet a model is still built from the
    // initial metadata.
    if (file.has(qz9_found::moov)) {
        std::uint64_t unusedDuration = 0;
        // The duration itself is not used, but a failure of the calculation throws here.
        QZ9_CALL(qz9_play_get_movie_media_duration, file.play(), withFragments, &unusedDuration);
        movie.metadata->creationDate = creationDate(file);
        movie.xml = findXML(file, errors);
        movie.realtimeSamples = readTracks(file, *stream, entries);
    }
    movie.metadata->essenceFormat = entries.essenceFormat();
    if (!movie.realtimeSamples.empty())
        readStartTimecode(*stream, movie, errors, locator);

    movie.preface = createVEXAMetadataModel(movie.metadata, nullptr, {.forceAVCSubDescriptor = true});
    movie.preface->setOperationalPattern(pattern);
    // The sub-descriptor with the parameter sets can only be attached now, as the picture
    // descriptor comes into being with the model. Either of them may be absent.
    if (const auto picture = pictureDescriptor(*movie.preface); picture && entries.videoSubDescriptor())
        picture->addGenericSubDescriptor(entries.videoSubDescriptor());
    return movie;
}

} // namespace vexa::mp4
