/*
 * Checks how text for one CDL element is read into the flat list of half-precision numbers. The
 * list holds three slopes, three offsets, three powers and one saturation, in that order, and each
 * element writes at its own place. The helpers convert to and from float so that the tables stay
 * readable.
 */
#include "nrt/values/asc_cdl.h"

#include "support/failure.h"
#include "vexa/nrt/binary16_conversion.h"

#include <gmock/gmock.h>

namespace vexa::test {
namespace {

std::vector<float> floatsOf(const std::vector<Binary16>& values) {
    std::vector<float> floats;
    for (const Binary16 value : values)
        floats.push_back(fromBinary16(value));
    return floats;
}

std::vector<Binary16> binary16sOf(const std::vector<float>& floats) {
    std::vector<Binary16> values;
    for (const float value : floats)
        values.push_back(toBinary16(value));
    return values;
}

// Slots ahead of the element are filled with 1 for slope and power and 0 for offset. Existing
// values stay, and nothing is added after the element: a slope read into an empty list leaves
// three numbers. The inputs are exact in half precision, so plain equality works.
TEST(CDLText, FillsWhatAShortListLacksWithNeutralValues) {
    const struct {
        CDLElement element;
        std::vector<float> before;
        const char* text;
        std::vector<float> after;
    } cases[] = {
        {cdlSaturation, {}, "0.5", {1, 1, 1, 0, 0, 0, 1, 1, 1, 0.5F}},
        {cdlSlope, {}, "0.5 0.25 2", {0.5F, 0.25F, 2}},
        {cdlPower, {3, 3, 3, 0.5F}, " 2 2 2", {3, 3, 3, 0.5F, 0, 0, 2, 2, 2}},
        {cdlOffset, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "0.5 -1 0", {2, 2, 2, 0.5F, -1, 0, 2, 2, 2, 2}},
    };
    for (const auto& test : cases) {
        std::vector<Binary16> values = binary16sOf(test.before);
        textToCDL(test.element, test.text, values);
        EXPECT_EQ(floatsOf(values), test.after) << test.element.name << ' ' << test.text;
    }
}

TEST(CDLText, KeepsTheNumbersReadBeforeAFailure) {
    std::vector<Binary16> values;
    EXPECT_CHECK_FAILS(textToCDL(cdlOffset, "0.5 x 1", values), "valid ASCCDLOffset");
    // Reading the first offset filled the three slopes and stored 0.5 before "x" stopped it.
    EXPECT_EQ(floatsOf(values), (std::vector<float>{1, 1, 1, 0.5F}));
    EXPECT_CHECK_FAILS(textToCDL(cdlSaturation, "", values), "valid ASCCDLSaturation");
    // With no number read, the list is not even padded up to the saturation's place.
    EXPECT_EQ(values.size(), 4U);
}

} // namespace
} // namespace vexa::test
