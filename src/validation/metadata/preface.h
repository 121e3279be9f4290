#pragma once

#include "validation/cross_validator.h"
#include "validation/metadata/reporter.h"
#include "validation/metadata/xml_metadata_state.h"
#include "vexa/metadata/metadata_handler.h"

namespace vexa {

/// Judges a whole model from its first object, which should be the Preface, and hands `cross` the values that the rest
/// of the file must agree with. It sets `xmlState` to what the pictures call for.
void validatePreface(const MetadataModel& model, VEXACrossValidator& cross, XMLMetadataState& xmlState,
                     const CheckContext& context);

} // namespace vexa
