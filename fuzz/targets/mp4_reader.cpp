#include "target.h"

#include "vexa/mp4/mp4_reader.h"

void vexa::test::fuzz(ByteSpan input) {
    readAtRandom(*createVEXAMP4RandomReader(streamOf(input)));
}
