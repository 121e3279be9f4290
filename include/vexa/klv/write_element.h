#pragma once

#include "vexa/klv/handler.h"
#include "vexa/util/export.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// Each function sends one whole element from memory to a handler, without a copy. None announces a BER form: the
// caller has done so, and `berForm` must be that form.

namespace vexa {

/// The tags and values of a local set, in order.
using KLVLocalItems = std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>;

/// Sends an individual item. A handler that wants it gets one value(), even an empty one.
VEXA_API void writeIndividualItem(KLVHandler& handler, const KLVKey& key, const char* data, std::uint64_t size);

/// Sends a fixed-length pack.
VEXA_API void writeFixedLengthPack(KLVHandler& handler, const KLVKey& key, std::span<std::uint8_t const> bytes);

/// Sends a local set in the coding that its key names. Throws as localSetCoding() does.
VEXA_API void writeLocalSet(KLVHandler& handler, const KLVKey& key, const KLVLocalItems& items, std::uint8_t berForm);

/// Sends a variable-length pack in the coding that its key names. Throws as variableLengthPackLengthType() does.
VEXA_API void writeVariableLengthPack(KLVHandler& handler, const KLVKey& key,
                                      const std::vector<std::vector<std::uint8_t>>& items, std::uint8_t berForm);

} // namespace vexa
