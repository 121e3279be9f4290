#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/mxf/system/sdticp_handler.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"

#include <bitset>
#include <set>
#include <string>
#include <string_view>

namespace vexa {

/// Decodes the elements of SDTI-CP system items. Wrong order and counts are reported, each text only once in the
/// parser's life, and the contents are delivered all the same.
class VEXA_API MXFSDTICPSystemParser : public MXFGCSystemHandler {
public:
    /// `handler` must outlive the parser.
    explicit MXFSDTICPSystemParser(MXFSDTICPSystemHandler& handler) : handler_(handler) {}

    bool wantsSystem(const KLVKey& key) override;
    void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) override;
    /// Throws `util::assertion_failure` for any pack but the system metadata pack.
    void systemFixedLengthPack(const KLVKey& key, const Bytes& value) override;
    /// Throws `util::assertion_failure`: the system item has no such pack.
    void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) override;

    /// Sets where reports go; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

private:
    enum class State { expectsPack, expectsControl, expectsNoControl };

    void metadataSet(std::size_t kind, const KLVKey& key, const MXFSystemItems& items);
    void controlElement(const MXFSystemItems& items);
    void reportInvalidKey(const KLVKey& key);
    void report(const util::uuid& id, std::string_view text);

    MXFSDTICPSystemHandler& handler_;
    ErrorHandler* errorHandler_ = nullptr;
    State state_ = State::expectsPack;
    std::bitset<4> setsSeen_;
    std::set<std::string, std::less<>> reported_;
};

} // namespace vexa
