#pragma once

#include "vexa/util/bytes.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vexa {

/// The local tags and values of a system element, in file order.
using MXFSystemItems = std::vector<std::pair<std::uint32_t, Bytes>>;

/// Receives the system elements of a generic container, when it is read and when it is written. What is delivered is
/// valid only in the call.
class VEXA_API MXFGCSystemHandler {
public:
    virtual ~MXFGCSystemHandler() = default;

    /// Announces an element; false refuses it.
    virtual bool wantsSystem(const KLVKey& key) = 0;

    /// Delivers an element that is coded as a local set.
    virtual void systemLocalSet(const KLVKey& key, const MXFSystemItems& items) = 0;

    /// Delivers an element that is coded as a fixed-length pack.
    virtual void systemFixedLengthPack(const KLVKey& key, const Bytes& value) = 0;

    /// Delivers an element that is coded as a variable-length pack.
    virtual void systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) = 0;
};

} // namespace vexa
