#pragma once

#include "vexa/klv/filler.h"
#include "vexa/mxf/container/structure_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Opens and closes the KLV stream of a generic container and pads its regions, each measured from its own start.
/// A region that cannot be padded as asked throws `util::assertion_failure`.
class VEXA_API MXFGCStructurePadder : public DullMXFGCStructureHandler {
public:
    /// `locator` tells the position of `output`. Both must outlive the padder.
    MXFGCStructurePadder(KLVHandler& output, const Locator& locator);

    void startStream(std::uint64_t kagSize) override;
    void endStream() override;
    void startFixedSizeElement(std::uint64_t size) override;
    void endFixedSizeElement() override;
    void startVariableSizeElement(std::uint64_t alignment) override;
    void endVariableSizeElement() override;

private:
    std::uint64_t kagSize_ = 1;
    KLVFiller filler_;
    const Locator& locator_;
};

} // namespace vexa
