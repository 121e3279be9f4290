#pragma once

#include "vexa/util/error_handler.h"
#include "vexa/util/export.h"
#include "vexa/util/klv_key.h"

#include <cstdint>
#include <iosfwd>

namespace vexa {

/// Whether the key starts with 06.0E.2B.34, as every SMPTE universal label does.
VEXA_API bool isSMPTEKey(const KLVKey& key);

/// Reads 16 bytes as a key. A short read is reported as fatal and thrown as klvutil::parse_error; a key that is not an
/// SMPTE key is reported as an error and returned all the same.
VEXA_API KLVKey readSMPTEKey(std::istream& input, ErrorHandler* errorHandler = nullptr);

/// Moves the stream to the next 06.0E.2B.34, skipping at most `maximumSkip` bytes (-1: no limit), and answers whether
/// there is one. Throws util::assertion_failure when the stream is not good or cannot go back to the key.
VEXA_API bool findSMPTEKey(std::istream& input, std::int64_t maximumSkip, bool seekable);

/// As above, asking the stream whether it is seekable.
VEXA_API bool findSMPTEKey(std::istream& input, std::int64_t maximumSkip);

} // namespace vexa
