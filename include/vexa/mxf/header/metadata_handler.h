#pragma once

#include "vexa/mxf/header/primed_set.h"
#include "vexa/mxf/header/primer.h"
#include "vexa/util/export.h"

namespace vexa {

/// Receives one block of header metadata after another: `startMetadata`, `extendPrimer` and `primer`, the sets, and
/// `endMetadata`.
class VEXA_API MXFMetadataHandler {
public:
    virtual ~MXFMetadataHandler() = default;

    /// A block begins.
    virtual void startMetadata() = 0;

    /// The block has ended.
    virtual void endMetadata() = 0;

    /// The block's primer.
    virtual void primer(const MXFPrimer& entries) = 0;

    /// Comes just before `primer`, which will see the entries that the handler adds here.
    virtual void extendPrimer(MXFPrimer& entries) = 0;

    /// Whether the set with this key is to be collected.
    virtual bool wantsPrimedSet(const KLVKey& key) = 0;

    /// One set; the handler copies what it wants to keep.
    virtual void primedSet(const MXFPrimedSet& set) = 0;
};

} // namespace vexa
