#pragma once

#include "vexa/toolkit/driver/configuration.h"
#include "vexa/toolkit/driver/source.h"
#include "vexa/toolkit/writer.h"
#include "vexa/util/export.h"

#include <memory>

namespace vexa {

/// Writes a complete OP-1a file: it pulls the essence from a source and lays it out as a configuration says.
///
/// Any exception of the source, the configuration or the writer ends the file where it stands; the driver's own are
/// `util::assertion_failure`. `start` begins afresh at any time.
class VEXA_API VEXADriver {
public:
    virtual ~VEXADriver() = default;

    /// `start`, `writeEditUnits` and `finish`.
    virtual void run(std::shared_ptr<VEXAWriter> writer) = 0;

    /// Writes the header partition. The writer is held until `finish`.
    virtual void start(std::shared_ptr<VEXAWriter> writer) = 0;

    /// Writes edit units for as long as `VEXASource::nextEditUnit` finds one.
    virtual void writeEditUnits() = 0;

    /// Writes the source's current edit unit.
    virtual void writeEditUnit() = 0;

    /// Writes the footer partition and the random index pack.
    virtual void finish() = 0;
};

/// A driver for a source; an empty configuration stands for a new `VEXADefaultDriverConfiguration`.
VEXA_API std::shared_ptr<VEXADriver> createVEXADriver(std::shared_ptr<VEXASource> source,
                                                      std::shared_ptr<VEXADriverConfiguration> configuration = {});

} // namespace vexa
