#pragma once

#include "vexa/klv/fill_item.h"

namespace vexa {

/// Warns, once in a stream, of a fill item whose key has an unexpected version. It is what `KLVFillItemKeyFilter` does
/// to each individual item, for a reader that calls it without a stage between itself and its handler.
class FillKeyCheck {
public:
    /// An `expectedVersion` of 0 accepts both 1 and 2. `errorHandler` may be null and is not owned.
    FillKeyCheck(std::uint8_t expectedVersion, ErrorHandler* errorHandler)
        : expectedVersion_(expectedVersion), errorHandler_(errorHandler) {}

    /// Checks the key of an individual item.
    void check(const KLVKey& key) {
        if (!reported_ && isUnexpectedFillItemKey(key, expectedVersion_))
            reported_ = warnOfFillItemKey(key, errorHandler_);
    }

    /// Whether the key is that of a fill item whose version is not the one expected.
    static bool isUnexpectedFillItemKey(const KLVKey& key, std::uint8_t expectedVersion) {
        const std::uint8_t version = key[KLVKey::versionByte];
        const bool expected = expectedVersion == 0 ? version == 1 || version == 2 : version == expectedVersion;
        return !expected && isFillItemKey(key);
    }

    /// Sends the warning, when there is an error handler, and returns true.
    static bool warnOfFillItemKey(const KLVKey& key, ErrorHandler* errorHandler);

private:
    std::uint8_t expectedVersion_;
    ErrorHandler* errorHandler_;
    bool reported_ = false;
};

} // namespace vexa
