#pragma once

#include "vexa/toolkit/driver/default_configuration.h"
#include "vexa/util/export.h"

namespace vexa {

/// The layout of AS-11 files. It adds the descriptive metadata of a `VEXAAS11Source` and 8 KiB of room to the header
/// metadata, and it leaves out the KAG and the system item, except for the X8 shim. D-10 keeps its KAG.
class VEXA_API VEXAAS11DriverConfiguration : public VEXADefaultDriverConfiguration {
public:
    void setVEXASource(std::shared_ptr<VEXASource> source) override;
    std::uint32_t getKAGSize() override;
    std::uint32_t getPartitionPackByteCount() override;
    std::uint64_t getHeaderMetadataByteCount(const KLVKey& key, VEXAMetadataHandler& handler) override;
    MetadataModel getMetadataModel(std::shared_ptr<MXFUIDGenerator> generator) override;
    std::uint64_t getIndexByteCount(std::uint64_t byteCount) override;
    std::uint32_t getSystemItemByteCount() override;

private:
    bool keepsDefaultLayout();

    std::shared_ptr<VEXAAS11Source> as11Source_;
};

} // namespace vexa
