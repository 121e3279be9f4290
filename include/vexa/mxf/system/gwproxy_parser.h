#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/gwproxy_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Decodes GW-Proxy system elements. Every problem is reported, and what could be decoded is delivered. An element of
/// another kind throws `util::assertion_failure`.
class VEXA_API MXFGWProxySystemParser : public MXFGCSystemHandler {
public:
    /// `handler` must outlive the parser.
    explicit MXFGWProxySystemParser(MXFGWProxySystemHandler& handler) : handler_(handler) {}

    bool wantsSystem(const KLVKey& key) override;
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override;
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override;
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override;

    /// Sets where reports go; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

private:
    MXFGWProxySystemHandler& handler_;
    ErrorHandler* errorHandler_ = nullptr;
    std::vector<std::uint64_t> timecodes_;
};

} // namespace vexa
