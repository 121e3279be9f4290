#pragma once

#include "vexa/klv/monitor.h"
#include "vexa/mxf/container/essence_coder.h"
#include "vexa/mxf/container/structure_padder.h"
#include "vexa/mxf/container/system_coder.h"
#include "vexa/util/export.h"

namespace vexa {

/// Joins the structure, system and essence events of a generic container into one KLV stream.
/// The handlers that it hands out live as long as it does.
class VEXA_API MXFGCMuxer {
public:
    /// A muxer whose output is set later.
    MXFGCMuxer();
    /// `output` must outlive the muxer.
    explicit MXFGCMuxer(KLVHandler& output);
    MXFGCMuxer(const MXFGCMuxer&) = delete;
    MXFGCMuxer& operator=(const MXFGCMuxer&) = delete;
    virtual ~MXFGCMuxer();

    /// Sets the output, which is not owned.
    virtual void setHandler(KLVHandler* output);
    /// The output. Throws `util::assertion_failure` when there is none.
    virtual KLVHandler& handler();

    /// Takes the structure of the content packages.
    virtual MXFGCStructureHandler& structureHandler();
    /// Takes the system elements.
    virtual MXFGCSystemHandler& systemHandler();
    /// Takes the essence elements; it is an `MXFGCChunkedEssenceHandler` too.
    virtual MXFGCEssenceHandler& essenceHandler();

    /// Tells how many bytes have been written, over all streams: the offset in the essence stream.
    virtual const Locator& locator();

private:
    KLVMonitor monitor_;
    MXFGCStructurePadder padder_{monitor_, monitor_.locator()};
    MXFGCSystemCoder systemCoder_{monitor_};
    MXFGCEssenceCoder essenceCoder_{monitor_};
};

} // namespace vexa
