#pragma once

#include "vexa/toolkit/handlers.h"
#include "vexa/util/export.h"

#include <memory>

namespace vexa {

/// The handlers of a sequential or random reader, which shares their ownership. All start empty, an empty pointer
/// empties a slot, and what has no handler is passed over. Slots must not change while a read runs.
class VEXA_API VEXAHandlerSlots {
public:
    virtual ~VEXAHandlerSlots() = default;

    /// The registry that builds header-metadata objects, used as it is. Without one, each read makes the default
    /// registry and gives it the error handler.
    virtual void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) = 0;

    /// Knows element keys beyond the standard ones and the kit's own.
    virtual void setEssenceKeyClassifier(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier) = 0;

    /// Receives the run-in, the partition packs and the random index pack.
    virtual void setStructureHandler(std::shared_ptr<MXFStructureHandler> handler) = 0;

    /// Receives each block of header metadata as a model, with its XML documents.
    virtual void setMetadataHandler(std::shared_ptr<VEXAMetadataHandler> handler) = 0;

    /// Receives the index table segments.
    virtual void setIndexHandler(std::shared_ptr<MXFIndexHandler> handler) = 0;

    /// Receives the boundaries of the content packages.
    virtual void setGCStructureHandler(std::shared_ptr<MXFGCStructureHandler> handler) = 0;

    /// Receives the SDTI-CP system items.
    virtual void setSDTICPSystemHandler(std::shared_ptr<MXFSDTICPSystemHandler> handler) = 0;

    /// Receives the GW-Proxy system elements.
    virtual void setGWProxySystemHandler(std::shared_ptr<MXFGWProxySystemHandler> handler) = 0;

    /// Receives the essence elements.
    virtual void setEssenceHandler(std::shared_ptr<MXFGCEssenceHandler> handler) = 0;

    /// Receives the findings. Without one nothing is reported or validated.
    virtual void setErrorHandler(std::shared_ptr<ErrorHandler> handler) = 0;
};

} // namespace vexa
