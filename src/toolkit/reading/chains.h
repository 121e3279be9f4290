#pragma once

#include "toolkit/reading/metadata_parser.h"
#include "toolkit/reading/slots.h"
#include "vexa/mxf/system/system_parser.h"
#include "vexa/toolkit/essence_splitter.h"
#include "vexa/validation/overridable_locator.h"
#include "vexa/validation/validation_mode.h"

#include <optional>

/// \file
/// The stages that the readers put in front of an application's handlers. Each lives for one call.

namespace vexa {

/// The application's error handler behind a locator that validators can pin. Both are empty when it has none.
struct ErrorChannel {
    explicit ErrorChannel(const std::shared_ptr<ErrorHandler>& application);

    std::shared_ptr<VEXAOverridableLocator> locator;
    std::shared_ptr<ErrorHandler> handler;
};

/// From the KLV of header metadata to models.
class MetadataChain {
public:
    /// `receiver` may be null. Without a `factory` the default one is made, and reports to `errors` too.
    MetadataChain(VEXAMetadataHandler* receiver, std::shared_ptr<MXFMetadataFactory> factory,
                  const ErrorChannel& errors);

    /// Null when there is no receiver.
    KLVHandler* input() { return parser_ ? &*parser_ : nullptr; }

private:
    std::shared_ptr<MXFMetadataFactory> factory_;
    std::optional<VEXAMetadataParser> parser_;
};

/// Where the boundaries and system items of content packages go; each may be null.
struct PackageReceivers {
    MXFGCStructureHandler* structure = nullptr;
    MXFSDTICPSystemHandler* sdticpSystem = nullptr;
    MXFGWProxySystemHandler* gwProxySystem = nullptr;
};

/// From the KLV of an essence container to content packages, system items and elements.
class EssenceChain {
public:
    EssenceChain(const Slots& slots, const PackageReceivers& receivers, VEXAValidationMode::Enum mode,
                 ErrorHandler* errors);

    /// Null when no handler wants any of it.
    KLVHandler* input() { return splitter_ ? &*splitter_ : nullptr; }

private:
    VEXASystemParser systemParser_;
    std::optional<VEXAEssenceSplitter> splitter_;
};

} // namespace vexa
