/*
 * Checks that readers, writers, rewriters and metadata coders share no state that lets threads
 * disturb one another. `useTheKit` runs a fixed series of jobs and collects their output, down to
 * whole files, in a transcript. Eight threads do this at once, then the main thread does it alone,
 * and each transcript must equal that last one. This works only while the jobs are deterministic,
 * so a new job must not put times, random UIDs or addresses into the transcript.
 */
#include "nrt/documents.h"
#include "support/clip_source.h"
#include "support/mp4_clip.h"
#include "support/recorders.h"
#include "vexa/acquisition/model_coder.h"
#include "vexa/acquisition/model_parser.h"
#include "vexa/formats/master_from_model.h"
#include "vexa/toolkit/random_reader.h"
#include "vexa/toolkit/rewriter.h"

#include <gtest/gtest.h>

#include <future>
#include <latch>

namespace vexa::test {
namespace {

using Format = VEXAEssenceFormat;
using Transcript = std::vector<std::string>;

void append(Transcript& transcript, const Transcript& lines) {
    transcript.insert(transcript.end(), lines.begin(), lines.end());
}

std::string withRewrittenHeader(const Bytes& file) {
    // The rewriter changes this stream, while the reader below works on a second stream over the
    // same bytes, so neither moves the other's position.
    const auto copy = streamOf(file);
    const auto rewriter = createVEXARewriter(copy);
    const auto reader = createVEXARandomReader(streamOf(file));
    reader->setStructureHandler(borrow(rewriter->getInitializingStructureHandler()));
    reader->setMetadataHandler(borrow(rewriter->getMetadataHandler()));
    // Both handlers of the rewriter are in place before this call. The structure has to reach the
    // rewriter before a partition is selected, and the selection has to be made before the
    // metadata comes in.
    reader->initialize();
    rewriter->selectMetadataPartition(0, false);
    reader->readMetadata(0);
    return copy->str();
}

void useMXF(Format::Enum format, Transcript& transcript) {
    const auto clip = sampleClip(format);
    // The metadata and the source must agree on the number of edit units, so both are set in one
    // go.
    clip->metadata->duration = clip->length = 3;
    const Bytes file = fileFrom(clip);
    append(transcript, {asString(file), withRewrittenHeader(file)});

    const auto read = readAll(streamOf(file), VEXAValidationMode::detailed);
    append(transcript, read->events());
    append(transcript, read->errors.reports);
    transcript.push_back(util::toHex(createVEXAMasterMetadata(read->metadata.preface())->getEssenceFormat()));

    const auto reader = createVEXARandomReader(streamOf(file));
    const Recorders found(*reader);
    reader->readEssence(0, 2);
    append(transcript, found.events());
}

void useMP4(Transcript& transcript) {
    mp4::OpenClip clip(mp4::Clip{.samples = {mp4::realtimeSample(mp4::ltcItem(1))}});
    clip.reader->readMetadata(0);
    clip.reader->readEssence(0);
    append(transcript, clip.got.events());
}

void useCameraMetadata(Transcript& transcript) {
    const AcquisitionMetadataItems lens{
        {klvMetadataItemType, hex("060E2B34025301010C02010101010000 06 8000 0002 0102")}};
    // Goes from items to model objects and back to coded data, so both directions run in each
    // thread; `at` throws if nothing was coded.
    const auto objects = createMXFAcquisitionMetadataModelParser()->parse(lens);
    transcript.push_back(asString(createMXFAcquisitionMetadataModelCoder()->code(objects).at(0).second));

    const NonRealTimeMetadata record = sampleRecord(Format::d10);
    masterOf(record).displaySize = {720, 288};
    const auto keeper = std::make_shared<RecordKeeper>();
    // The coder writes into a parser that hands its result to the keeper, so the line below
    // records what is left after a full round trip.
    createNonRealTimeMetadataCoder(createNonRealTimeMetadataParser(keeper))->handle(record);
    append(transcript, coded(keeper->records.at(0)).events);
}

Transcript useTheKit() {
    Transcript transcript;
    for (const auto format : {Format::d10, Format::mpegAES3, Format::avcWave, Format::hevcAES3})
        useMXF(format, transcript);
    useMP4(transcript);
    useCameraMetadata(transcript);
    return transcript;
}

// The threads go first, so that they also meet in whatever the kit sets up on first use.
TEST(Threads, IndependentReadersAndWritersDoNotDisturbEachOther) {
    constexpr int threadCount = 8;
    // Holds the threads back until the last of the eight has arrived, so that their work overlaps.
    std::latch start(threadCount);
    std::vector<std::future<Transcript>> threads;
    threads.reserve(threadCount);
    for (int i = 0; i < threadCount; ++i) {
        // `std::launch::async` is essential: a deferred task would start only in `wait` below and
        // then hang at the latch, with the others not yet running.
        threads.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return useTheKit();
        }));
    }
    // No thread may still be running when the reference transcript is made, or it would not be the
    // result of undisturbed work.
    for (const auto& thread : threads)
        thread.wait();

    const Transcript alone = useTheKit();
    // `get` also rethrows what a thread threw. Comparing inside `EXPECT_TRUE` keeps a failure from
    // printing whole files.
    for (auto& thread : threads)
        EXPECT_TRUE(thread.get() == alone);
}

} // namespace
} // namespace vexa::test
