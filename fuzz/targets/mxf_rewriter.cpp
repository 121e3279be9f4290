/*
 * Three streams hold the same input: the rewriter changes one, while the scanner and the random
 * reader read the others. The scan comes first, as it feeds the rewriter's initializing handlers.
 * Each part is then selected in the rewriter before the reader delivers it.
 */
#include "target.h"

#include "vexa/toolkit/random_reader.h"
#include "vexa/toolkit/rewriter.h"

#include <cstdlib>

// Copies the header metadata, the index and an edit unit of a file onto a copy of that file.
void vexa::test::fuzz(ByteSpan input) {
    const auto file = streamOf(input);
    const bool direct = input.size() % 2 != 0;
    attempt([&] {
        // Declared first and so destroyed last, because the readers borrow its handlers.
        const auto rewriter = createVEXARewriter(file);
        const auto reader = createVEXARandomReader(streamOf(input));
        const auto scanner = createVEXAReader(streamOf(input));
        scanner->setStructureHandler(borrow(rewriter->getInitializingStructureHandler()));
        scanner->setIndexHandler(borrow(rewriter->getInitializingIndexHandler()));
        // Has its own attempt, so that a refused scan does not end the steps after it.
        attempt([&] { scanner->read(); });

        reader->setMetadataHandler(borrow(rewriter->getMetadataHandler()));
        reader->setIndexHandler(borrow(rewriter->getIndexHandler()));
        reader->setGCStructureHandler(borrow(rewriter->getGCStructureHandler()));
        reader->setSDTICPSystemHandler(borrow(rewriter->getSDTICPSystemHandler()));
        reader->setEssenceHandler(borrow(rewriter->getEssenceHandler()));
        attempt([&] {
            rewriter->selectMetadataPartition(0, direct);
            reader->readMetadata(0);
        });
        attempt([&] {
            rewriter->selectIndexPartition(2, direct);
            reader->readIndex(0, false);
        });
        rewriter->setEditUnit(0, 1, direct);
        reader->readEssence(0, 1);
    });
    // Rewriting replaces bytes in place, so the size must not change, even after a refusal.
    if (file->view().size() != input.size())
        std::abort();
}
