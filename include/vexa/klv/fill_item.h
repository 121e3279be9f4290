#pragma once

#include "vexa/klv/filter.h"
#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <ios>

namespace vexa {

/// The key of a fill item in version 1. Files also use version 2, which differs in the version byte alone.
inline constexpr KLVKey fillItemKey = "06.0e.2b.34.01.01.01.01.03.01.02.10.01.00.00.00"_ul;

/// Whether the key is that of a fill item, of any version.
inline bool isFillItemKey(const KLVKey& key) {
    return key == fillItemKey;
}

/// The fill-item key version kept with a stream: 1 or 2, or 0 while it is not set.
VEXA_API std::uint8_t getFillItemKeyVersion(std::ios_base& stream);

/// Sets the version that writers give to fill items on this stream and that readers expect on it.
VEXA_API void setFillItemKeyVersion(std::ios_base& stream, std::uint8_t version);

/// Sends an individual item of `length` zero bytes.
VEXA_API void writeZeroItem(KLVHandler& handler, const KLVKey& key, std::uint64_t length);

/// Sends a fill item of `length` zero bytes, announcing `berForm` first.
VEXA_API void writeFillItem(KLVHandler& handler, std::uint64_t length, std::uint8_t berForm);

/// Warns, once in a stream, about a fill item whose key has an unexpected version.
class VEXA_API KLVFillItemKeyFilter : public DullKLVFilter {
public:
    /// An `expectedVersion` of 0 accepts both 1 and 2.
    KLVFillItemKeyFilter(KLVHandler* next, std::uint8_t expectedVersion);
    /// As above, with the next handler still to be set.
    explicit KLVFillItemKeyFilter(std::uint8_t expectedVersion);

    void startStream(bool accurateLengths) override;
    bool startIndividualItem(const KLVKey& key, std::uint64_t length) override;
    void endIndividualItem(const KLVKey& key) override;

    /// Sets where the warning goes; it may be null and is not owned.
    virtual void setErrorHandler(ErrorHandler* errorHandler);

private:
    void checkKey(const KLVKey& key);

    std::uint8_t expectedVersion_;
    ErrorHandler* errorHandler_ = nullptr;
    bool reported_ = false;
};

} // namespace vexa
