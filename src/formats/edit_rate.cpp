/*
 * Answers questions about edit rates from two tables and turns a bit rate into bytes per edit
 * unit. The tables do not cover the same rates: 48 has a content package code but no nominal frame
 * rate. Some lookups report an unlisted rate as 0, while the index segment lookup fails.
 */
#include "vexa/formats/edit_rate.h"

#include "formats/table_lookup.h"
#include "vexa/util/timecode_base.h"

namespace vexa {
namespace {

struct StandardRate {
    MXFRational rate;
    std::uint32_t nominal;
    std::uint32_t indexSegmentByteCount;
};

constexpr StandardRate standardRates[] = {
    {rate23_98, 24, 4096}, {rate24, 24, 4096}, {rate25, 25, 4096},    {rate29_97, 30, 5120},
    {rate30, 30, 5120},    {rate50, 50, 7680}, {rate59_94, 60, 9728}, {rate60, 60, 9728},
};

struct RateCode {
    MXFRational rate;
    std::uint8_t code;
};

constexpr RateCode rateCodes[] = {
    {rate24, 2},  {rate23_98, 3}, {rate25, 4},     {rate30, 6},    {rate29_97, 7}, {rate48, 8},          {rate47_95, 9},
    {rate50, 10}, {rate60, 12},   {rate59_94, 13}, {{100, 1}, 22}, {{120, 1}, 24}, {{120000, 1001}, 25},
};

} // namespace

// Callers use the 0 for an unlisted rate as a test of whether the rate is supported.
std::uint32_t nominalFrameRate(MXFRational editRate) {
    const auto* row = findRow(standardRates, &StandardRate::rate, editRate);
    return row ? row->nominal : 0;
}

void checkPositiveEditRate(MXFRational editRate) {
    // A zero denominator is caught first to give it its own message. The next check also refuses a
    // rate such as -25/-1, although its quotient is positive.
    util::check(editRate.denominator != 0, "rounded timecode base non-zero edit rate denominator");
    util::check(editRate.numerator > 0 && editRate.denominator > 0, "non-zero edit rate numerator");
}

std::uint32_t editUnitByteCountForBitRate(MXFRational editRate, std::uint32_t bitRate) {
    util::check(bitRate != 0, "valid bit rate for picture size");
    checkPositiveEditRate(editRate);
    // Both divisions round down. At 50000000 bits per second and a rate of 25, an edit unit has
    // 2000000 bits and so 250000 bytes.
    return static_cast<std::uint32_t>(bitRate / roundedUpRate(editRate) / 8);
}

std::uint32_t indexSegmentByteCountForEditRate(MXFRational editRate) {
    return requireRow(standardRates, &StandardRate::rate, editRate, "valid MPEG HD edit rate").indexSegmentByteCount;
}

std::uint8_t contentPackageRateCode(const MXFRational& editRate) {
    const auto* row = findRow(rateCodes, &RateCode::rate, editRate);
    return row ? row->code : 0;
}

} // namespace vexa
