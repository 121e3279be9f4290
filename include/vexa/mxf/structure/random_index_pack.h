#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <vector>

namespace vexa {

class KLVHandler;

inline constexpr KLVKey randomIndexPackKey = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.11.01.00"_ul;

/// One partition as the random index pack lists it (SMPTE ST 377-1, 12).
struct MXFRandomIndexEntry {
    std::uint32_t bodySID = 0;    ///< The stream of the partition's essence; 0 for none.
    std::uint64_t byteOffset = 0; ///< The `thisPartition` of the partition's pack.

    /// Whether all fields are equal.
    friend bool operator==(const MXFRandomIndexEntry&, const MXFRandomIndexEntry&) = default;
};

/// Decodes the value of a random index pack whose length had the given form; form 0 leaves the overall length
/// unchecked. Throws `util::assertion_failure` when the size or the overall length is wrong.
VEXA_API std::vector<MXFRandomIndexEntry> internalizeRandomIndexPack(ByteSpan value, std::uint8_t berLengthForm);

/// Appends the entries and the overall length that the pack has in the given length form to `out`, which is emptied
/// first when `clear` is set. Throws `util::assertion_failure` for an invalid form.
VEXA_API void externalizeRandomIndexPack(Bytes& out, const std::vector<MXFRandomIndexEntry>& entries,
                                         std::uint8_t berLengthForm, bool clear);

/// Sends a random index pack to `out`, with a four-byte length.
VEXA_API void writeRandomIndexPack(KLVHandler& out, const std::vector<MXFRandomIndexEntry>& entries);

} // namespace vexa
