/*
 * Holds what an application sets on a reader, and implements the setters once for the concrete
 * readers. The templates derive from the abstract reader they are given, so a concrete reader
 * inherits its interface and the setters together and has only the reading to add. The setters
 * just store the pointer in `slots_`, where the reader finds it when it builds its chains.
 */
#pragma once

#include "vexa/toolkit/handlers.h"

#include <memory>

namespace vexa {

/// What an application has set on a reader.
struct Slots {
    // Any of these pointers may be empty, for something that is not set. Ownership is shared, so
    // what is set lives at least as long as the slots hold it.
    std::shared_ptr<MXFMetadataFactory> factory;
    std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier;
    std::shared_ptr<MXFStructureHandler> structure;
    std::shared_ptr<VEXAMetadataHandler> metadata;
    std::shared_ptr<MXFIndexHandler> index;
    std::shared_ptr<MXFGCStructureHandler> gcStructure;
    std::shared_ptr<MXFSDTICPSystemHandler> sdticpSystem;
    std::shared_ptr<MXFGWProxySystemHandler> gwProxySystem;
    std::shared_ptr<MXFGCEssenceHandler> essence;
    // Also decides whether there is validation at all: without an error handler, `Validation` puts
    // no validator in front of the others.
    std::shared_ptr<ErrorHandler> errors;

    // One of the four receivers is enough; a classifier alone does not count.
    bool wantsContentPackages() const { return gcStructure || sdticpSystem || gwProxySystem || essence; }
};

/// Implements the setters that all readers have.
template <typename Reader>
class WithStructureSlots : public Reader {
public:
    void setMetadataFactory(std::shared_ptr<MXFMetadataFactory> factory) override {
        slots_.factory = std::move(factory);
    }
    void setStructureHandler(std::shared_ptr<MXFStructureHandler> handler) override {
        slots_.structure = std::move(handler);
    }
    void setMetadataHandler(std::shared_ptr<VEXAMetadataHandler> handler) override {
        slots_.metadata = std::move(handler);
    }
    void setIndexHandler(std::shared_ptr<MXFIndexHandler> handler) override { slots_.index = std::move(handler); }
    void setErrorHandler(std::shared_ptr<ErrorHandler> handler) override { slots_.errors = std::move(handler); }

protected:
    // Open to the deriving reader, which hands the whole set on by reference, as to `Validation`.
    Slots slots_;
};

/// Implements all setters of `VEXAHandlerSlots`.
template <typename Reader>
class WithAllSlots : public WithStructureSlots<Reader> {
public:
    void setEssenceKeyClassifier(std::shared_ptr<VEXAGCEssenceKeyClassifier> classifier) override {
        slots_.classifier = std::move(classifier);
    }
    void setGCStructureHandler(std::shared_ptr<MXFGCStructureHandler> handler) override {
        slots_.gcStructure = std::move(handler);
    }
    void setSDTICPSystemHandler(std::shared_ptr<MXFSDTICPSystemHandler> handler) override {
        slots_.sdticpSystem = std::move(handler);
    }
    void setGWProxySystemHandler(std::shared_ptr<MXFGWProxySystemHandler> handler) override {
        slots_.gwProxySystem = std::move(handler);
    }
    void setEssenceHandler(std::shared_ptr<MXFGCEssenceHandler> handler) override {
        slots_.essence = std::move(handler);
    }

protected:
    using WithStructureSlots<Reader>::slots_;
};

} // namespace vexa
