#include "vexa/toolkit/driver/as11_configuration.h"

#include "toolkit/driver/answers.h"
#include "vexa/formats/as11/as11_model.h"
#include "vexa/metadata/structure/preface.h"
#include "vexa/util/checked_math.h"

#include <algorithm>

namespace vexa {

using Default = VEXADefaultDriverConfiguration;

void VEXAAS11DriverConfiguration::setVEXASource(std::shared_ptr<VEXASource> source) {
    as11Source_ = std::dynamic_pointer_cast<VEXAAS11Source>(source);
    Default::setVEXASource(std::move(source));
}

std::uint32_t VEXAAS11DriverConfiguration::getKAGSize() {
    if (keepsDefaultLayout() || masterMetadataOf(*this)->getEssenceFormat() == VEXAEssenceFormat::d10)
        return Default::getKAGSize();
    return 1;
}

std::uint32_t VEXAAS11DriverConfiguration::getPartitionPackByteCount() {
    return keepsDefaultLayout() ? Default::getPartitionPackByteCount() : 0;
}

std::uint64_t VEXAAS11DriverConfiguration::getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) {
    constexpr std::uint64_t roomForEdits = 8192;
    const std::uint64_t byteCount = Default::getHeaderMetadataByteCount(key, handler);
    return byteCount == 0 ? 0 : util::roundUp(byteCount + roomForEdits, getKAGSize());
}

MetadataModel VEXAAS11DriverConfiguration::getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) {
    MetadataModel model = Default::getMetadataModel(generator);
    if (as11Source_)
        appendVEXAAS11Metadata(std::dynamic_pointer_cast<Preface>(model.front()), as11Source_->getAS11Metadata(),
                               generator);
    return model;
}

std::uint64_t VEXAAS11DriverConfiguration::getIndexByteCount(std::uint64_t byteCount) {
    // One KAG is the default room for the segment of CBE essence. With a KAG of 1 it takes its exact size.
    if (const std::uint64_t answer = Default::getIndexByteCount(byteCount); answer != 1)
        return answer;

    constexpr std::uint64_t bareSegmentSize = 129, deltaEntrySize = 6, flagSize = 5;
    const std::vector<EssenceElement>& elements = getEssenceElements();
    util::check(std::ranges::all_of(elements, &EssenceElement::constantSize), "is CBE");
    const MXFIndexTableSegment segment = getDefaultIndexSegment();
    std::uint64_t size = bareSegmentSize + deltaEntrySize * elements.size();
    for (const auto& flag : {segment.singleIndexLocation, segment.singleEssenceLocation, segment.forwardIndexDirection})
        size += flag.has_value() ? flagSize : 0;
    return size;
}

std::uint32_t VEXAAS11DriverConfiguration::getSystemItemByteCount() {
    return keepsDefaultLayout() ? Default::getSystemItemByteCount() : 0;
}

bool VEXAAS11DriverConfiguration::keepsDefaultLayout() {
    constexpr std::uint32_t shimX8 = 8;
    const std::shared_ptr record = as11Source_ ? as11Source_->getAS11Metadata() : nullptr;
    return record && record->getAS11XStandard() == shimX8;
}

} // namespace vexa
