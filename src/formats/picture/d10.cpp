/*
 * Converts between the bit rate and edit rate of D-10 video, its essence container label and its
 * picture coding label. All of them meet in one table, keyed by the mapping number that the
 * container label carries. Labels are checked to be D-10 before that number is read.
 */
#include "vexa/formats/picture/d10.h"

#include "formats/label_bytes.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/formats/essence/containers.h"

namespace vexa {
namespace {

struct D10Template {
    std::uint8_t mapping;
    std::uint32_t bitRate;
    MXFRational editRate;
};

// A mapping number stands for one pair of bit rate and edit rate, so a search in either direction
// has a single result.
constexpr D10Template d10Templates[] = {
    {1, 50'000'000, rate25},    {2, 50'000'000, rate29_97}, {3, 40'000'000, rate25},
    {4, 40'000'000, rate29_97}, {5, 30'000'000, rate25},    {6, 30'000'000, rate29_97},
};

/// The last byte is the number of the template.
constexpr KLVKey d10Codings = "06.0e.2b.34.04.01.01.01.04.01.02.02.01.02.01.00"_ul;

const D10Template& d10TemplateOf(const KLVKey& label) {
    util::check(isD10EssenceContainer(label), "valid D-10 essence container");
    return requireRow(d10Templates, &D10Template::mapping, label[mappingByte], "recognized D-10 MPEG constraints");
}

} // namespace

KLVKey d10EssenceContainerLabel(std::uint32_t bitRate, MXFRational editRate) {
    util::check(isOneOf(editRate, rate25, rate29_97), "valid D-10 edit rate");
    const auto* found =
        findRow(d10Templates, [&](const auto& row) { return row.bitRate == bitRate && row.editRate == editRate; });
    util::check(found != nullptr, "valid D-10 bit rate");
    // 40 Mbit/s at 25 frames a second is mapping 3, and d10PictureEssenceCoding then ends its
    // label in 03 as well.
    return withTail(d10Containers, found->mapping, frameWrapped);
}

std::uint32_t d10BitRateForContainer(const KLVKey& label) {
    return d10TemplateOf(label).bitRate;
}

KLVKey d10PictureEssenceCoding(const KLVKey& essenceContainer) {
    return d10Codings.with(15, d10TemplateOf(essenceContainer).mapping);
}

} // namespace vexa
