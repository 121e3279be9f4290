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

} // namespace

std::uint32_t nominalFrameRate(MXFRational editRate) {
    const auto* row = findRow(standardRates, &StandardRate::rate, editRate);
    return row ? row->nominal : 0;
}

void checkPositiveEditRate(MXFRational editRate) {
    util::check(editRate.denominator != 0, "rounded timecode base non-zero edit rate denominator");
    util::check(editRate.numerator > 0 && editRate.denominator > 0, "non-zero edit rate numerator");
}

std::uint32_t editUnitByteCountForBitRate(MXFRational editRate, std::uint32_t bitRate) {
    util::check(bitRate != 0, "valid bit rate for picture size");
    checkPositiveEditRate(editRate);
    return static_cast<std::uint32_t>(bitRate / roundedUpRate(editRate) / 8);
}

std::uint32_t indexSegmentByteCountForEditRate(MXFRational editRate) {
    return requireRow(standardRates, &StandardRate::rate, editRate, "valid MPEG HD edit rate").indexSegmentByteCount;
}

} // namespace vexa
