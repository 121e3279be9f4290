#pragma once

#include "vexa/klv/filler.h"
#include "vexa/klv/monitor.h"
#include "vexa/mxf/header/metadata_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Turns each block of header metadata into a KLV stream: the primer pack, then one local set for each primed set.
/// Events out of order throw `util::assertion_failure`.
class VEXA_API MXFMetadataCoder : public MXFMetadataHandler {
public:
    /// `output` must outlive the coder.
    explicit MXFMetadataCoder(KLVHandler& output) : monitor_(&output) {}
    MXFMetadataCoder(const MXFMetadataCoder&) = delete;
    MXFMetadataCoder& operator=(const MXFMetadataCoder&) = delete;

    void startMetadata() override;
    void endMetadata() override;

    /// Writes the primer pack. Throws `util::assertion_failure` when it gives a tag two labels, or gives a label
    /// another tag than it had in this or any earlier block.
    void primer(const MXFPrimer& entries) override;
    void extendPrimer(MXFPrimer&) override {}
    bool wantsPrimedSet(const KLVKey&) override { return true; }

    /// Writes the set. A Preface of MXF 1.3 or later starts on the KAG, counted from the start of the block.
    void primedSet(const MXFPrimedSet& set) override;

    /// Sets the KAG for the Preface; it is 512 until then.
    void setKAGSize(std::uint32_t kagSize) { kagSize_ = kagSize; }

private:
    enum class State { beforeStart, beforePrimer, beforePrimedSet };

    void padRegion(std::uint32_t alignment);

    KLVMonitor monitor_;
    KLVFiller filler_{&monitor_};
    State state_ = State::beforeStart;
    MXFPrimerByLabel tags_;
    std::uint32_t kagSize_ = 512;
};

/// A metadata coder whose primers begin with all the tags that the standard assigns.
class VEXA_API MXFFormatMetadataCoder : public MXFMetadataCoder {
public:
    using MXFMetadataCoder::MXFMetadataCoder;

    /// Puts `formatPrimer()` in front of the entries.
    void extendPrimer(MXFPrimer& entries) override;
};

} // namespace vexa
