#include "nrt/values/hex_values.h"

#include "formats/table_lookup.h"
#include "nrt/values/numbers.h"
#include "vexa/formats/edit_rate.h"
#include "vexa/util/text.h"
#include "vexa/util/timecode_base.h"
#include "vexa/util/timecode_calculator.h"

#include <utility>

namespace vexa {

std::string umidToText(const UMID& umid) {
    util::check(umid.kind == UMID::basic, "UMID type is basic");
    return util::toHex(umid.checkedBytes());
}

UMID textToUMID(std::string_view text) {
    constexpr std::string_view expectation = "valid basic UMID";
    util::check(text.size() / 2 == UMID::basicSize, expectation);
    UMID umid = UMID::zero();
    for (std::size_t i = 0; i < UMID::basicSize; ++i)
        umid.bytes[i] = static_cast<std::uint8_t>(hexTextToUInt32(text.substr(2 * i, 2), expectation));
    return umid;
}

namespace {

// The edit units in one frame of the timecode base. Above twice the base, as at 100 or 120, an edit unit is one of the
// sub-frames that the change table announces, whose number the flag bits carry. Up to twice the base only the field
// rates count two halves per frame; at every other such rate each edit unit is a frame of the base.
std::uint8_t subFramesPerFrame(MXFRational editRate, std::uint8_t multiplier) {
    if (multiplier > 2)
        return multiplier;
    return isOneOf(editRate, rate47_95, rate48, rate50, rate59_94, rate60) ? 2 : 1;
}

} // namespace

SMPTE12MTimecode ltcTimeAddress(MXFRational editRate, bool dropFrame, std::uint32_t count) {
    std::uint8_t multiplier = 0;
    const auto base = static_cast<std::uint8_t>(timecodeBaseForEditRate(editRate, multiplier));
    const std::uint8_t subFrames = subFramesPerFrame(editRate, multiplier);
    return makeSMPTE12MTimecode(*createTimecodeCalculator(base, dropFrame, subFrames), count, {base * subFrames, 1},
                                dropFrame, 0);
}

std::string timeAddressToText(const SMPTE12MTimecode& timecode) {
    return util::toHex(ByteSpan(timecode.bytes).first(4));
}

SMPTE12MTimecode hexTextToTimecodeBytes(std::string_view text) {
    SMPTE12MTimecode timecode;
    util::storeBigEndian(timecode.bytes.data(), hexTextToUInt32(text));
    return timecode;
}

std::uint32_t ltcCount(std::uint16_t rate, std::uint8_t subFrames, const SMPTE12MTimecode& timecode) {
    util::check(std::in_range<std::uint8_t>(rate), "valid rounded timecode base");
    const auto base = static_cast<std::uint8_t>(rate);
    const auto calculator = createTimecodeCalculator(base, timecode.dropFrame(), subFrames);
    return timecodeCount(*calculator, timecode, timecodeBaseKind(base), subFrames);
}

} // namespace vexa
