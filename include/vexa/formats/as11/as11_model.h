#pragma once

#include "vexa/formats/as11/as11_metadata.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/util/uid_generator.h"

namespace vexa {

/// Adds a programme's descriptive tracks to a model such as `createVEXAMetadataModel` builds, and adjusts its
/// descriptors as the shim asks. New sets get their instance UIDs from `generator`.
///
/// Throws `util::assertion_failure`, with the model unchanged, for an empty pointer, a model of another shape, an MCA
/// label that is missing, listed twice or held by another set, or parts that are out of order, overlap or run past
/// the end.
VEXA_API void appendVEXAAS11Metadata(std::shared_ptr<Preface> preface, std::shared_ptr<VEXAAS11Metadata> metadata,
                                     std::shared_ptr<MXFUIDGenerator> generator);

/// As above, with random instance UIDs.
VEXA_API void appendVEXAAS11Metadata(std::shared_ptr<Preface> preface, std::shared_ptr<VEXAAS11Metadata> metadata);

/// The AS-11 metadata that a model holds, as a new `VEXADefaultAS11Metadata`; it shares the model's multichannel
/// labels. Throws `util::assertion_failure` for a model without both packages, or with a malformed descriptive track.
VEXA_API std::shared_ptr<VEXAAS11Metadata> createVEXAAS11Metadata(std::shared_ptr<Preface> preface);

} // namespace vexa
