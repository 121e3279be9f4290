#pragma once

#include "vexa/acquisition/binary16.h"
#include "vexa/util/export.h"

#include <string>

namespace vexa {

/// True for what toBinary16 accepts: infinity, NaN and magnitudes below 65536.
VEXA_API bool isBinary16Range(float value);

/// The nearest half-precision number, ties to even, except that nothing rounds up to infinity or up to the smallest
/// subnormal number. Throws `util::assertion_failure` unless isBinary16Range.
VEXA_API Binary16 toBinary16(float value);

/// The exact value of a half-precision number.
VEXA_API float fromBinary16(Binary16 value);

/// Decimal text with `precision` significant digits, such as "0.75000" or "6.1035e-5". Throws
/// `util::assertion_failure` for infinity and NaN, and unless the precision is 1 to 6.
VEXA_API std::string binary16ToText(Binary16 value, int precision);

} // namespace vexa
