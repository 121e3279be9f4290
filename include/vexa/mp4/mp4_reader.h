#pragma once

#include "vexa/toolkit/random_reader.h"

namespace vexa {

/// A random reader that presents a seekable MP4 stream as an MXF file: one header partition, a model with the clip's
/// XML document, an empty index, and for each sample of the realtime-metadata track a content package whose system
/// item holds the timecode, the UMID and the KLV sets. It delivers no essence.
///
/// The file is opened by the first call that needs it. One that cannot be opened throws, and the next call tries again.
/// What a call cannot read throws `util::assertion_failure` for the most part, `boost::numeric::positive_overflow`
/// for a value beyond what its MXF counterpart holds, and `std::invalid_argument` for a chroma format that has no
/// subsampling. The two initialization handlers are not supported.
VEXA_API std::shared_ptr<VEXARandomReader> createVEXAMP4RandomReader(std::shared_ptr<std::istream> stream);

} // namespace vexa
