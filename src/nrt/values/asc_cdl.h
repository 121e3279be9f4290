#pragma once

#include "vexa/acquisition/binary16.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// One element of a colour decision: a run of the ten values.
struct CDLElement {
    const char* name;
    std::size_t first;
    std::size_t count;
};

inline constexpr CDLElement cdlSlope{"Slope", 0, 3};
inline constexpr CDLElement cdlOffset{"Offset", 3, 3};
inline constexpr CDLElement cdlPower{"Power", 6, 3};
inline constexpr CDLElement cdlSaturation{"Saturation", 9, 1};

/// The ten values that leave the colours as they are.
std::vector<Binary16> identityCDL();

/// The element's numbers; those that `values` lacks are neutral.
std::string cdlToText(const CDLElement& element, const std::vector<Binary16>& values);

/// Reads the element's numbers into `values`; a list too short for one of them first takes the neutral values it lacks.
void textToCDL(const CDLElement& element, std::string_view text, std::vector<Binary16>& values);

} // namespace vexa
