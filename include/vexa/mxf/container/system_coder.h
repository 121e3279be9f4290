#pragma once

#include "vexa/klv/handler.h"
#include "vexa/mxf/container/system_handler.h"
#include "vexa/util/export.h"

namespace vexa {

/// Writes system elements as KLV, with four-byte BER lengths.
class VEXA_API MXFGCSystemCoder : public MXFGCSystemHandler {
public:
    /// `output` must outlive the coder.
    explicit MXFGCSystemCoder(KLVHandler& output) : output_(output) {}

    bool wantsSystem(const KLVKey& key) override;
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override;
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override;
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override;

private:
    KLVHandler& output_;
};

} // namespace vexa
