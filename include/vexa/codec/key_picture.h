#pragma once

#include "vexa/util/export.h"

#include <cstdint>

namespace vexa {

// A key picture opens a group, so an index table segment or a partition may begin with it. Each probe reads the picture
// element in [begin, end) no further than its first picture or slice header, and throws `util::assertion_failure` if
// that is missing or damaged.

/// Whether an MPEG-2 picture is an I picture.
VEXA_API bool isMPEGKeyPicture(const std::uint8_t* begin, const std::uint8_t* end);

/// Whether the first slice of an AVC access unit is an IDR, I or SI slice.
VEXA_API bool isAVCKeyPicture(const std::uint8_t* begin, const std::uint8_t* end);

/// Whether the first slice of an HEVC access unit belongs to an intra random access point.
VEXA_API bool isHEVCKeyPicture(const std::uint8_t* begin, const std::uint8_t* end);

} // namespace vexa
