#pragma once

#include "vexa/toolkit/driver/configuration.h"
#include "vexa/util/check.h"

namespace vexa {

inline constexpr const char* masterMetadataIsPresent = "VEXA Driver Configuration master metadata is present";
inline constexpr const char* supportedEssenceFormat = "supported VEXA Driver Configuration essence format";

/// A configuration's master metadata, never empty.
inline std::shared_ptr<VEXAMasterMetadata> masterMetadataOf(VEXADriverConfiguration& configuration) {
    auto metadata = configuration.getMasterMetadata();
    util::checkPresent(metadata, masterMetadataIsPresent);
    return metadata;
}

/// A configuration's classifier, never empty.
inline std::shared_ptr<VEXAGCEssenceKeyClassifier> classifierOf(VEXADriverConfiguration& configuration) {
    auto classifier = configuration.getGCEssenceClassifier();
    util::checkPresent(classifier, "supported VEXA Driver essence element key");
    return classifier;
}

} // namespace vexa
