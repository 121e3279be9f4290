#pragma once

#include "vexa/formats/default_metadata.h"
#include "vexa/klv/input_stream.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/util/error_handler.h"

namespace vexa::mp4 {

/// Where a sample or a text lies in the file.
struct Extent {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
};

/// All that the reader keeps of a file; the rest is read from the stream when it is asked for.
struct Movie {
    std::shared_ptr<VEXADefaultMetadata> metadata;
    std::shared_ptr<Preface> preface;
    Extent xml;
    std::vector<Extent> realtimeSamples; ///< One for each edit unit.
};

/// Reads the structure of the file and builds its model. `errors` may be null; it is given `locator`.
Movie openMovie(std::istream* stream, ErrorHandler* errors, InputLocator& locator);

} // namespace vexa::mp4
