#pragma once

#include "vexa/formats/default_metadata.h"
#include "vexa/util/uid_generator.h"

#include <memory>

namespace vexa::test {

/// Gives the UIDs 1, 2, 3 and so on, so that models and files can be compared.
class CountingUIDGenerator : public MXFUIDGenerator {
public:
    MXFUID generate() override { return uid(++count_); }

    /// The UID that call `number` of `generate` gives.
    static MXFUID uid(std::uint32_t number);

private:
    std::uint32_t count_ = 0;
};

/// The least master metadata that describes ten edit units of a format at 25 a second, with 24-bit sound and with
/// fixed dates and UMIDs.
std::shared_ptr<VEXADefaultMetadata> sampleMetadata(VEXAEssenceFormat::Enum format);

} // namespace vexa::test
