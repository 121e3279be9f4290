#pragma once

#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vexa {

class KLVHandler;

inline constexpr KLVKey primerPackKey = "06.0e.2b.34.02.05.01.01.0d.01.02.01.01.05.01.00"_ul;

/// A local tag and the property label that it stands for.
using MXFPrimerEntry = std::pair<std::uint16_t, KLVKey>;

/// The entries of a primer pack in their order (SMPTE ST 377-1, 9.2).
using MXFPrimer = std::vector<MXFPrimerEntry>;

using MXFPrimerByTag = std::map<std::uint16_t, KLVKey>;
using MXFPrimerByLabel = std::map<KLVKey, std::uint16_t>;

/// \{
/// The local tags that the standard assigns, as a list and as maps. They live as long as the library.
VEXA_API const MXFPrimer& formatPrimer();
VEXA_API const MXFPrimerByTag& staticPrimerByTag();
VEXA_API const MXFPrimerByLabel& staticPrimerByLabel();
/// \}

/// Reads one entry. Throws `util::assertion_failure` when the stream ends first.
VEXA_API void readPrimerEntry(std::istream& input, MXFPrimerEntry& entry);

/// Replaces `primer` by a batch of entries. Throws `util::assertion_failure` for a malformed batch, keeping the entries
/// read so far.
VEXA_API void readPrimerBatch(std::istream& input, MXFPrimer& primer);

/// Decodes a primer pack's whole value. Fails as `readPrimerBatch` does, and when bytes are left over.
VEXA_API void internalizePrimer(ByteSpan value, MXFPrimer& primer);

/// The length of the value of a primer pack with these entries.
VEXA_API std::uint64_t primerPackLength(const MXFPrimer& primer);

/// Sends a primer pack with these entries to `out`, in the length form that is in force there.
VEXA_API void writePrimerPack(KLVHandler& out, const MXFPrimer& primer);

/// A local tag as reports give it: "3C.0A".
VEXA_API std::string localTagText(std::uint16_t tag);

/// An entry as reports give it: "{ 3C.0A, 06.0E.2B.34. ... }".
VEXA_API std::string toString(const MXFPrimerEntry& entry);

/// Writes `toString(entry)`.
VEXA_API std::ostream& operator<<(std::ostream& out, const MXFPrimerEntry& entry);

} // namespace vexa
