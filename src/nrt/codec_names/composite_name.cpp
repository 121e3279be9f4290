/*
 * Splits and builds the parts that composite codec names share: the raster, the profile and the
 * level. `splitProfile` works from the end of a name and `readRaster` from its start, so neither
 * needs to know the class text. `textToLevel` and `joinProfile` are inverses when given the same
 * step.
 */
#include "nrt/codec_names/composite_name.h"

#include "nrt/values/numbers.h"
#include "vexa/util/check.h"

#include <algorithm>
#include <utility>

namespace vexa {

ProfileText splitProfile(std::string_view name, const char* expectation) {
    const std::size_t separator = name.rfind('_'), at = name.rfind('@');
    util::check(separator != name.npos && at != name.npos && at > separator && at + 2 <= name.size(), expectation);
    const std::string_view rest = name.substr(at + 2);
    // The character before "@" is not part of the profile, so "_@" leaves an empty one.
    std::string_view profile = name.substr(separator + 1, at - std::min(at, separator + 2));
    const bool intra = profile.ends_with('I');
    profile.remove_suffix(intra ? 1 : 0);
    return {profile, intra, rest};
}

std::uint8_t textToLevel(std::string_view text, unsigned step, const char* expectation) {
    // Two digits count tenths and one digit counts whole levels: with step 3, "51" gives 153 and
    // "5" gives 150. A product above 255, such as 99 * 3, fails the check.
    const unsigned level = textToUInt8(text) * (text.size() == 2 ? step : 10 * step);
    util::check(std::in_range<std::uint8_t>(level), expectation);
    return static_cast<std::uint8_t>(level);
}

std::string joinProfile(const std::string& profile, bool intra, unsigned level, unsigned step) {
    // A whole level drops its zero: with step 3, 150 is divided by 30 and written "5", while 153
    // is divided by 3 and written "51".
    return '_' + profile + (intra ? "IP@L" : "P@L") +
           std::to_string(level / (level % (10 * step) == 0 ? 10 * step : step));
}

bool namesProxy(std::string_view name) {
    return name.find("_Proxy") != name.npos;
}

void readRaster(std::string_view name, const char* expectation, PictureSize& size) {
    // Looked up first, because `takeField` shortens `name` with each call.
    const bool proxy = namesProxy(name);
    const auto takeField = [&] {
        const std::size_t end = name.find('_');
        util::check(end != name.npos, expectation);
        return std::exchange(name, name.substr(end + 1)).substr(0, end);
    };
    // The codec and its class go first, then "Proxy" if present, so that the next two fields are
    // the width and the height. The height too must be followed by an underscore.
    takeField();
    if (proxy)
        takeField();
    const std::string_view width = takeField(), height = takeField();
    size.first = textToUInt32(width);
    size.second = textToUInt32(height);
}

} // namespace vexa
