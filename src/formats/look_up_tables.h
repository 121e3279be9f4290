/*
 * Lists the accessors of the eight look-up tables as data, so that code can loop over the tables
 * instead of naming eight sets of methods.
 */
#pragma once

#include "vexa/metadata/sub_descriptors/ulvo_sub_descriptors.h"

#include <array>

namespace vexa {

/// The accessors of one look-up table of the look-control sub-descriptor.
struct LUTProperty {
    using Set = UlvoLookControlSubDescriptor;

    bool (Set::*has)() const;
    const MXFDataStream& (Set::*get)() const;
    void (Set::*set)(const MXFDataStream&);
};

// The rows stand in the order of the table numbers, and a loop over them visits the tables in that
// order.
inline constexpr auto lutProperties = [] {
    using Set = LUTProperty::Set;
    return std::to_array<LUTProperty>({
        {&Set::hasLUTData1, &Set::getLUTData1, &Set::setLUTData1},
        {&Set::hasLUTData2, &Set::getLUTData2, &Set::setLUTData2},
        {&Set::hasLUTData3, &Set::getLUTData3, &Set::setLUTData3},
        {&Set::hasLUTData4, &Set::getLUTData4, &Set::setLUTData4},
        {&Set::hasLUTData5, &Set::getLUTData5, &Set::setLUTData5},
        {&Set::hasLUTData6, &Set::getLUTData6, &Set::setLUTData6},
        {&Set::hasLUTData7, &Set::getLUTData7, &Set::setLUTData7},
        {&Set::hasLUTData8, &Set::getLUTData8, &Set::setLUTData8},
    });
}();

} // namespace vexa
