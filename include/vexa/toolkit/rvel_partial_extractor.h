#pragma once

#include "vexa/toolkit/handlers.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <memory>

namespace vexa {

/// Decides how much of an R-VEL frame an application wants.
class VEXA_API VEXAFrameSizer {
public:
    virtual ~VEXAFrameSizer() = default;

    /// The number of bytes wanted from the start of an element that begins with `header`, at most `elementLength`.
    virtual std::uint64_t frameSize(const char* header, std::uint64_t headerLength, std::uint64_t elementLength) = 0;
};

/// Stands between a reader and an essence handler, and cuts each R-VEL frame to the size that a frame sizer asks for.
/// The rest of the frame is never read; other elements pass unchanged. It serves one reader at a time.
class VEXA_API VEXARVELPartialExtractor {
public:
    virtual ~VEXARVELPartialExtractor() = default;

    /// The handler to set on the reader. A frame that is shorter than its 128-byte header or than the size asked for
    /// ends the read with `util::assertion_failure`.
    virtual std::shared_ptr<MXFGCEssenceHandler> getEssenceHandler() = 0;

    /// Sets the application's handler; without one every element is passed over.
    virtual void setEssenceHandler(std::shared_ptr<MXFGCEssenceHandler> handler) = 0;

    /// Sets the frame sizer; without one frames pass whole.
    virtual void setFrameSizer(std::shared_ptr<VEXAFrameSizer> sizer) = 0;
};

/// An extractor without a handler or a frame sizer.
VEXA_API std::shared_ptr<VEXARVELPartialExtractor> createVEXARVELPartialExtractor();

} // namespace vexa
