#pragma once

#include "vexa/mxf/system/gwproxy_coder.h"
#include "vexa/mxf/system/sdticp_coder.h"
#include "vexa/util/export.h"

namespace vexa {

/// Owns a coder for each kind of system item, both writing to one output.
class VEXA_API VEXASystemCoder {
public:
    /// `out` must outlive the coder.
    explicit VEXASystemCoder(MXFGCSystemHandler& out) : sdticp_(out), gwProxy_(out) {}
    virtual ~VEXASystemCoder() = default;

    /// Takes SDTI-CP system items.
    virtual MXFSDTICPSystemHandler& getSDTICPSystemHandler() { return sdticp_; }
    /// Takes GW-Proxy system elements.
    virtual MXFGWProxySystemHandler& getGWProxySystemHandler() { return gwProxy_; }

private:
    MXFSDTICPSystemCoder sdticp_;
    MXFGWProxySystemCoder gwProxy_;
};

} // namespace vexa
