#pragma once

#include "vexa/mxf/header/primer.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"
#include "vexa/util/klv_key_pattern.h"

#include <cstdint>
#include <ios>
#include <map>
#include <vector>

namespace vexa {

class KLVHandler;

/// The value bytes of a set's properties by label.
using MXFPropertyMap = std::map<KLVKey, Bytes>;

/// A local set whose tags have been replaced by the labels they stand for.
struct MXFPrimedSet {
    KLVKey key{};                       ///< As in the file: byte 5 tells how the items are coded.
    MXFPropertyMap properties;          ///< Each value exactly as it stands in its item.
    std::streampos startStreampos = -1; ///< Where the first item began in the stream read; -1 when unknown.
    std::streampos endStreampos = -1;   ///< The byte after the set in the stream read; -1 when unknown.
};

/// The property that identifies a set.
inline constexpr KLVKey instanceUIDLabel = "06.0e.2b.34.01.01.01.01.01.01.15.02.00.00.00.00"_ul;

/// The keys of the kit's own pseudo-properties, numbered by bytes 10 and 11. They are never written to a file.
inline constexpr KLVKeyPattern privatePropertyKeyPattern = "9c.ef.38.e7.d8.04.25.c1.c3.d2.00.00.9c.ad.11.e0"_pattern;

/// Holds a label batch: the order in which the properties of its set are to be coded.
inline constexpr KLVKey propertyOrderHintKey = "9c.ef.38.e7.d8.04.25.c1.c3.d2.00.01.9c.ad.11.e0"_ul;

/// Orders the sets of a whole model.
inline constexpr KLVKey setOrderHintKey = "9c.ef.38.e7.d8.04.25.c1.c3.d2.00.02.9c.ad.11.e0"_ul;

/// The bytes that `codePrimedSet` sends after the set's key and length. Throws as `localSetCoding` does.
VEXA_API std::uint64_t primedSetLength(const MXFPrimedSet& set);

/// Sends the set to `out` as a local set with the tags of `primer`: first the properties that its order hint names,
/// then the others in label order. After a set with BER item lengths, `out` is set back to `berLengthForm`.
/// Throws `util::assertion_failure` when the set's key does not ask for two-byte tags, the hint is malformed or
/// `primer` lacks a property.
VEXA_API void codePrimedSet(KLVHandler& out, const MXFPrimerByLabel& primer, const MXFPrimedSet& set,
                            std::uint8_t berLengthForm);

} // namespace vexa
