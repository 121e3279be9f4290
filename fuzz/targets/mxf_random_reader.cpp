/*
 * Reads the input with a random reader, whose validation mode follows from whether the size is
 * even, and then partition by partition with a partial reader.
 */
#include "target.h"

#include "vexa/toolkit/partial_reader.h"
#include "vexa/toolkit/random_reader.h"

void vexa::test::fuzz(ByteSpan input) {
    const auto mode = input.size() % 2 == 0 ? VEXAValidationMode::none : VEXAValidationMode::detailed;
    readAtRandom(*createVEXARandomReader(streamOf(input), mode));

    const auto structure = std::make_shared<RecordingStructureHandler>();
    const auto reader = createVEXAPartialReader(streamOf(input));
    reader->setStructureHandler(structure);
    reader->setMetadataHandler(std::make_shared<RecordingModelHandler>());
    reader->setErrorHandler(std::make_shared<RecordingErrorHandler>());
    reader->setIndexHandler(std::make_shared<RecordingIndexHandler>());
    attempt([&] { reader->readPartition(reader->readRunIn()); });
    attempt([&] { reader->readRandomIndexPack(); });
    // A copy, since readPartition reports to the same handler and could change its list during the
    // loop.
    const std::vector entries = structure->randomIndex;
    // At most eight entries, so that a long pack cannot make a run slow.
    for (const MXFRandomIndexEntry& entry : std::span(entries).first(std::min<std::size_t>(entries.size(), 8)))
        attempt([&] { reader->readPartition(entry.byteOffset); });
}
