#pragma once

#include "vexa/util/export.h"

#include <cstdint>

namespace vexa {

/// Receives the structure of a generic container (SMPTE ST 379-1): a stream of content packages, one for each edit
/// unit, made of items, which are made of padded regions. The elements travel on the system and essence handlers.
/// Readers send only the stream and content package events.
class VEXA_API MXFGCStructureHandler {
public:
    virtual ~MXFGCStructureHandler() = default;

    /// Opens the essence of one partition. A `kagSize` of 0 means that the KAG is not given.
    virtual void startStream(std::uint64_t kagSize) = 0;
    /// Closes the essence of the partition.
    virtual void endStream() = 0;

    /// Opens one edit unit.
    virtual void startContentPackage() = 0;
    /// Closes the edit unit.
    virtual void endContentPackage() = 0;

    /// Opens one item, such as the system item or an essence item.
    virtual void startItem() = 0;
    /// Closes the item.
    virtual void endItem() = 0;

    /// Opens elements that are to take exactly `size` bytes, fill included.
    virtual void startFixedSizeElement(std::uint64_t size) = 0;
    /// Closes the elements that startFixedSizeElement() opened.
    virtual void endFixedSizeElement() = 0;

    /// Opens elements that are to be filled up to a multiple of `alignment`; 0 means the KAG.
    virtual void startVariableSizeElement(std::uint64_t alignment) = 0;
    /// Closes the elements that startVariableSizeElement() opened.
    virtual void endVariableSizeElement() = 0;
};

/// Ignores every event.
class VEXA_API DullMXFGCStructureHandler : public MXFGCStructureHandler {
public:
    void startStream(std::uint64_t) override {}
    void endStream() override {}
    void startContentPackage() override {}
    void endContentPackage() override {}
    void startItem() override {}
    void endItem() override {}
    void startFixedSizeElement(std::uint64_t) override {}
    void endFixedSizeElement() override {}
    void startVariableSizeElement(std::uint64_t) override {}
    void endVariableSizeElement() override {}
};

/// Passes every event on; the base of stages that act on a few events only.
class VEXA_API MXFGCStructureFilter : public MXFGCStructureHandler {
public:
    /// `next` must outlive the filter.
    explicit MXFGCStructureFilter(MXFGCStructureHandler& next) : next_(next) {}

    void startStream(std::uint64_t kagSize) override { next_.startStream(kagSize); }
    void endStream() override { next_.endStream(); }
    void startContentPackage() override { next_.startContentPackage(); }
    void endContentPackage() override { next_.endContentPackage(); }
    void startItem() override { next_.startItem(); }
    void endItem() override { next_.endItem(); }
    void startFixedSizeElement(std::uint64_t size) override { next_.startFixedSizeElement(size); }
    void endFixedSizeElement() override { next_.endFixedSizeElement(); }
    void startVariableSizeElement(std::uint64_t alignment) override { next_.startVariableSizeElement(alignment); }
    void endVariableSizeElement() override { next_.endVariableSizeElement(); }

private:
    MXFGCStructureHandler& next_;
};

} // namespace vexa
