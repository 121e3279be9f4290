/*
 * Runs the random MP4 reader through readAtRandom, with two more exception types allowed as
 * refusals.
 */
#include "target.h"

#include "vexa/mp4/mp4_reader.h"

#include <boost/numeric/conversion/converter_policies.hpp>

#include <stdexcept>

void vexa::test::fuzz(ByteSpan input) {
    readAtRandom<boost::numeric::positive_overflow, std::invalid_argument>(*createVEXAMP4RandomReader(streamOf(input)));
}
