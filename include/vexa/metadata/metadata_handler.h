#pragma once

#include "vexa/metadata/model/model_handler.h"

namespace vexa {

/// The roots of a model: the `Preface` first, then any set that nothing owns.
using MetadataModel = std::vector<std::shared_ptr<MetadataRoot>>;

/// Receives header metadata as objects, and the XML documents that travel beside the sets.
class VEXA_API VEXAMetadataHandler : public MXFMetadataModelHandler {
public:
    /// One document of the current block, valid only in this call. A writer takes it after `model`.
    virtual void xmlMetadata(const char* data, std::size_t size) = 0;
};

/// Ignores every event; the base of handlers that care for a few.
class VEXA_API DullVEXAMetadataHandler : public VEXAMetadataHandler {
public:
    void startMetadata() override {}
    void endMetadata() override {}
    /// Ignores the objects.
    void model(const MetadataModel&) override {}
    /// Answers 0 for both sizes.
    MXFMetadataModelSize modelSize(const MetadataModel&, std::uint8_t) override { return {}; }
    void xmlMetadata(const char*, std::size_t) override {}
};

/// Passes every event on; the base of stages that act on a few events only.
class VEXA_API VEXAMetadataFilter : public VEXAMetadataHandler {
public:
    /// `next` must outlive the filter.
    explicit VEXAMetadataFilter(VEXAMetadataHandler& next) : next_(next) {}

    void startMetadata() override { next_.startMetadata(); }
    void endMetadata() override { next_.endMetadata(); }
    /// Passes the objects to the next handler.
    void model(const MetadataModel& objects) override { next_.model(objects); }
    /// The next handler's answer.
    MXFMetadataModelSize modelSize(const MetadataModel& objects, std::uint8_t berLengthForm) override {
        return next_.modelSize(objects, berLengthForm);
    }
    void xmlMetadata(const char* data, std::size_t size) override { next_.xmlMetadata(data, size); }

private:
    VEXAMetadataHandler& next_;
};

} // namespace vexa
