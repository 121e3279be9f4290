#pragma once

#include "vexa/util/export.h"

#include <string>

namespace vexa {

/// Names a property in exceptions and reports.
struct VEXA_API PropertyName {
    /// The class that declares the property.
    const char* set;
    /// The name within that class.
    const char* property;

    /// The name as texts give it: "Track.trackID".
    std::string text() const;

    /// Throws `util::assertion_failure` with "Track.trackName is present" unless `present`.
    void checkPresent(bool present) const;

    /// Throws `util::assertion_failure` with "valid Sequence.components index" unless `valid`.
    void checkIndex(bool valid) const;
};

} // namespace vexa
