#pragma once

#include "vexa/util/value_coder.h"

namespace vexa {

/// A run of opaque bytes, such as a look-up table.
struct MXFDataStream {
    Bytes bytes; ///< The whole stream.

    /// Whether the bytes are equal.
    bool operator==(const MXFDataStream&) const = default;
};

/// All remaining bytes, without a count of their own.
template <>
struct VEXA_API ValueCoder<MXFDataStream> {
    /// Appends the bytes of the stream.
    static void encode(Bytes& out, const MXFDataStream& stream);
    /// Takes every byte that is left at the cursor.
    static MXFDataStream decode(ByteCursor& in);
};

} // namespace vexa
