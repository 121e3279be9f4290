#include "nrt/values/frame_rates.h"

#include "formats/table_lookup.h"
#include "nrt/values/numbers.h"
#include "nrt/values/text_cursor.h"
#include "vexa/formats/edit_rate.h"

#include <cmath>
#include <utility>

namespace vexa {
namespace {

constexpr const char* validFormatFps = "valid formatFps";
constexpr const char* validCaptureFps = "valid captureFps";

struct FormatRate {
    std::string_view text;
    MXFRational rate;
};

constexpr FormatRate formatRates[] = {
    {"23.98p", rate23_98}, {"24p", rate24},       {"25p", rate25}, {"50i", rate25},       {"29.97p", rate29_97},
    {"59.94i", rate29_97}, {"30p", rate30},       {"60i", rate30}, {"47.95p", rate47_95}, {"48p", rate48},
    {"50p", rate50},       {"59.94p", rate59_94}, {"60p", rate60}, {"100p", {100, 1}},    {"119.88p", {120000, 1001}},
    {"120p", {120, 1}},
};

std::int64_t captureNumber(std::string_view text) {
    TextCursor cursor(text, validCaptureFps);
    const auto number = cursor.readInteger<std::int32_t>();
    cursor.expectEnd();
    return number;
}

std::int32_t narrowed(std::integral auto value) {
    util::check(std::in_range<std::int32_t>(value), validCaptureFps);
    return static_cast<std::int32_t>(value);
}

} // namespace

std::string frameRateToText(MXFRational rate, bool progressive) {
    if (rate.denominator == 0)
        return "variable";
    const double value = (progressive ? 1.0 : 2.0) * rate.numerator / rate.denominator;
    const int digits = value < 1 ? 2 : value < 10 ? 3 : value < 100 ? 4 : 5;
    return significantDigitsText(value, digits) + (progressive ? 'p' : 'i');
}

MXFRational textToFormatFps(std::string_view text) {
    return requireRow(formatRates, &FormatRate::text, text, validFormatFps).rate;
}

bool formatFpsIsProgressive(std::string_view text) {
    util::check(text.ends_with('i') || text.ends_with('p'), validFormatFps);
    return text.ends_with('p');
}

MXFRational textToCaptureFps(std::string_view text) {
    if (text == "variable")
        return {0, 0};
    const std::int64_t fields = formatFpsIsProgressive(text) ? 1 : 2;
    text.remove_suffix(1);

    const std::size_t point = text.find('.');
    const bool hasFraction = point != text.npos;
    const std::string_view fraction = hasFraction ? text.substr(point + 1) : "";
    const std::int32_t scale = narrowed(powerOfTen(std::ssize(fraction)));
    const std::int32_t numerator =
        narrowed(captureNumber(text.substr(0, point)) * scale + (hasFraction ? captureNumber(fraction) : 0));
    const std::int32_t denominator = narrowed(fields * scale);
    if (numerator % denominator == 0)
        return {numerator / denominator, 1};

    // What lies close to a whole number divided by 1.001 is that rate, rounded.
    const float rate = static_cast<float>(numerator) / static_cast<float>(scale);
    if (const float whole = std::ceil(rate); rate > 10.0F && std::abs(whole / 1.001F - rate) < 0.005F)
        return {narrowed(static_cast<std::int64_t>(whole) * 1000 / fields), 1001};
    return {numerator, denominator};
}

} // namespace vexa
