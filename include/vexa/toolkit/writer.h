#pragma once

#include "vexa/mxf/header/primer.h"
#include "vexa/toolkit/handlers.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace vexa {

/// Turns events into an MXF stream, without seeking. `VEXADriver` is its usual caller.
///
/// Send each partition pack before that partition's header metadata, index and essence, and `endStream` to the
/// structure handler last. The handlers live as long as the writer and are used by one thread at a time. Misuse and a
/// failed write throw `util::assertion_failure`. The stream is neither flushed nor closed: do that, and check it.
class VEXA_API VEXAWriter {
public:
    virtual ~VEXAWriter() = default;

    /// Sets the registry that codes header-metadata objects; an empty pointer stands for a new default one.
    virtual void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) = 0;

    /// Sets the multiple to which index table segments are padded, 512 at first.
    virtual void setIndexKAGSize(std::uint32_t kagSize) = 0;

    /// Fixes the local tags of these labels, in order, before the other labels get theirs.
    virtual void setDynamicTags(const MXFPrimer& tags) = 0;

    /// Takes the partition packs and the random index pack.
    virtual MXFStructureHandler& getStructureHandler() = 0;

    /// Takes the header metadata.
    virtual VEXAMetadataHandler& getMetadataHandler() = 0;

    /// Takes the index table segments.
    virtual MXFIndexHandler& getIndexHandler() = 0;

    /// Tells the offset of the next byte in the essence stream.
    virtual const Locator& getEssenceLocator() = 0;

    /// Takes the structure of the content packages.
    virtual MXFGCStructureHandler& getGCStructureHandler() = 0;

    /// Takes the SDTI-CP system items.
    virtual MXFSDTICPSystemHandler& getSDTICPSystemHandler() = 0;

    /// Takes the GW-Proxy system elements.
    virtual MXFGWProxySystemHandler& getGWProxySystemHandler() = 0;

    /// Takes the essence elements.
    virtual MXFGCEssenceHandler& getEssenceHandler() = 0;
};

/// A writer onto a stream. Throws `util::assertion_failure` for an empty pointer.
VEXA_API std::shared_ptr<VEXAWriter> createVEXAWriter(std::shared_ptr<std::ostream> stream);

} // namespace vexa
