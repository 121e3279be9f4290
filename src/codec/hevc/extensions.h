#pragma once

#include "codec/hevc/parameter_sets.h"

// Of the extensions that end a parameter set, those for range and for screen content coding are read. The multilayer
// and 3D ones, and those of later editions, are refused with `util::assertion_failure`.
namespace vexa::hevc {

/// Reads a sequence parameter set from sps_extension_present_flag up to its trailing bits.
void parseSpsExtensions(NALReader& reader, SequenceParameters& sps);

/// Reads a picture parameter set from pps_extension_present_flag up to its trailing bits.
void parsePpsExtensions(NALReader& reader, PictureParameters& pps);

} // namespace vexa::hevc
