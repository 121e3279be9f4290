#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <memory>

namespace vexa {

class MXFGWProxySystemParser;
class MXFSDTICPSystemParser;

/// Hands each system element to the SDTI-CP or the GW-Proxy parser, as its key says. A delivery goes to the parser that
/// the last `wantsSystem` chose, and throws `util::assertion_failure` when there is none. Copies share their parsers.
class VEXA_API VEXASystemParser : public MXFGCSystemHandler {
public:
    /// Refuses, without a report, the kind of element for which no handler is set.
    bool wantsSystem(const KLVKey& key) override;
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override;
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override;
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override;

    /// Sets where both parsers report; it must outlive them.
    virtual void setErrorHandler(ErrorHandler& errorHandler);
    /// Makes a new SDTI-CP parser for `handler`, which must outlive it.
    virtual void setSDTICPSystemHandler(MXFSDTICPSystemHandler& handler);
    /// Makes a new GW-Proxy parser for `handler`, which must outlive it.
    virtual void setGWProxySystemHandler(MXFGWProxySystemHandler& handler);

private:
    template <typename Parser, typename Handler>
    void replaceParser(std::shared_ptr<Parser>& parser, Handler& handler);
    MXFGCSystemHandler& current() const;

    ErrorHandler* errorHandler_ = nullptr;
    std::shared_ptr<MXFSDTICPSystemParser> sdticp_;
    std::shared_ptr<MXFGWProxySystemParser> gwProxy_;
    MXFGCSystemHandler* current_ = nullptr;
};

} // namespace vexa
