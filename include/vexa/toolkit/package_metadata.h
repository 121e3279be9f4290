#pragma once

#include "vexa/mxf/container/system_handler.h"
#include "vexa/util/bytes.h"
#include "vexa/util/export.h"
#include "vexa/util/umid.h"

#include <string>
#include <utility>

namespace vexa {

/// The essence-mark KLV item that holds these bytes as its text, or no bytes for an empty text.
/// Throws `util::assertion_failure` for a value of 16 MiB or more.
VEXA_API Bytes createVEXAPackageKLVMetadata(const std::string& text);

/// As above, with the text in UTF-16.
VEXA_API Bytes createVEXAPackageKLVMetadata(const std::wstring& text);

/// The text of the last essence mark among these KLV items, or an empty text. Malformed KLV throws
/// `klvutil::parse_error`, and malformed UTF-16 `util::assertion_failure`.
VEXA_API std::wstring parseVEXAPackageKLVMetadata(const Bytes& klvMetadata);

/// The package metadata of a system item: the UMID and, unless they are empty, the KLV items.
/// Throws `util::assertion_failure` when the UMID is too short for its kind.
VEXA_API MXFSystemItems createVEXAPackageMetadata(const UMID& umid, const Bytes& klvMetadata);

/// The UMID (all zero when there is none) and the KLV items in the package metadata of a system item.
/// Throws `util::assertion_failure` for a UMID of another size than 32 or 64 bytes.
VEXA_API std::pair<UMID, Bytes> parseVEXAPackageMetadata(const MXFSystemItems& items);

} // namespace vexa
