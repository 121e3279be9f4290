#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Codes the GW-Proxy system element as a local set.
class VEXA_API MXFGWProxySystemCoder : public MXFGWProxySystemHandler {
public:
    /// `out` must outlive the coder.
    explicit MXFGWProxySystemCoder(MXFGCSystemHandler& out) : out_(out) {}

    void systemElement(std::uint32_t frameCount, const std::vector<std::uint64_t>& timecodes) override;

private:
    MXFGCSystemHandler& out_;
    MXFSystemItems items_;
};

} // namespace vexa
