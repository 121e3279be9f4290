#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Codes the parts of an SDTI-CP system item as system elements, in the order of the calls.
class VEXA_API MXFSDTICPSystemCoder : public MXFSDTICPSystemHandler {
public:
    /// `out` must outlive the coder.
    explicit MXFSDTICPSystemCoder(MXFGCSystemHandler& out) : out_(out) {}

    void systemMetadata(const MXFSDTICPSystemMetadata& metadata) override;
    void packageMetadata(const MXFSystemItems& items) override;
    void pictureMetadata(const MXFSystemItems& items) override;
    void soundMetadata(const MXFSystemItems& items) override;
    void dataMetadata(const MXFSystemItems& items) override;
    void controlData(std::uint32_t tag, const Bytes& value) override;

private:
    MXFGCSystemHandler& out_;
    Bytes pack_;
    MXFSystemItems control_;
};

} // namespace vexa
