/*
 * Works out sampling rates, track counts and byte sizes of sound. Defaults that depend on the
 * format come from the row of its sound carriage. The sample counts of an edit unit start from one
 * exact fraction, which is rounded down for general sizes and up for the D-10 element.
 */
#include "vexa/formats/essence/sound.h"

#include "formats/essence/families.h"
#include "formats/table_lookup.h"
#include "vexa/formats/edit_rate.h"

#include <utility>

namespace vexa {
namespace {

struct SamplesPerEditUnit {
    std::int64_t samples;
    std::int64_t editUnits;
};

// Keeps the samples of an edit unit as a fraction, so that the caller chooses the rounding. A rate
// of 48000/1 at 30000/1001 gives 48048000 over 30000, or 1601.6. The edit rate is checked first
// because its numerator becomes part of the divisor.
SamplesPerEditUnit samplesPerEditUnit(MXFRational editRate, MXFRational samplingRate) {
    checkPositiveEditRate(editRate);
    const MXFRational rate = defaultAudioSamplingRate(VEXAEssenceFormat::d10, samplingRate);
    return {std::int64_t{rate.numerator} * editRate.denominator, std::int64_t{rate.denominator} * editRate.numerator};
}

} // namespace

// A rate with a zero numerator or denominator counts as not stated and gives way to the default of
// the carriage. Fails when that default is 0.
MXFRational defaultAudioSamplingRate(VEXAEssenceFormat::Enum format, MXFRational given) {
    if (given.numerator != 0 && given.denominator != 0)
        return given;
    const std::int32_t rate = soundWrapping(soundCarriage(format)).defaultSamplingRate;
    util::check(rate != 0, "valid essence format");
    return {rate, 1};
}

std::uint8_t checkedSoundTrackCount(std::uint32_t count) {
    util::check(std::in_range<std::uint8_t>(count), "valid audio track count");
    return static_cast<std::uint8_t>(count);
}

std::uint8_t defaultSoundTrackCount(VEXAEssenceFormat::Enum format, std::uint32_t channelCount) {
    const SoundCarriage carriage = soundWrapping(soundCarriage(format)).carriage;
    if (carriage == SoundCarriage::aLaw) {
        util::check(channelCount == 8, "valid A-Law channelCount");
        return 4;
    }
    return isOneOf(carriage, SoundCarriage::d10, SoundCarriage::aac) ? 1 : checkedSoundTrackCount(channelCount);
}

// Rounds a sample up to whole bytes: 20 bits take (20 + 7) / 8 = 3 bytes, so two channels take 6.
// The 64-bit sum keeps the added 7 from wrapping.
std::uint16_t soundBlockAlign(std::uint32_t quantizationBits, std::uint32_t channelCount) {
    return static_cast<std::uint16_t>((std::uint64_t{quantizationBits} + 7) / 8 * channelCount);
}

std::uint32_t averageBytesPerSecond(std::uint32_t quantizationBits, MXFRational samplingRate,
                                    std::uint16_t channelCount) {
    util::check(samplingRate.denominator != 0, "non-zero sampling rate denominator");
    const std::int64_t blockAlign = soundBlockAlign(quantizationBits, channelCount);
    return static_cast<std::uint32_t>(blockAlign * samplingRate.numerator / samplingRate.denominator);
}

std::int32_t soundSamplesPerEditUnitFloor(MXFRational editRate, MXFRational samplingRate) {
    const auto [samples, editUnits] = samplesPerEditUnit(editRate, samplingRate);
    return static_cast<std::int32_t>(samples / editUnits);
}

std::int32_t soundSamplesPerEditUnitCeil(MXFRational editRate, MXFRational samplingRate) {
    const auto [samples, editUnits] = samplesPerEditUnit(editRate, samplingRate);
    // Adding one less than the divisor rounds up: 1601.6 becomes 1602, while an exact 1920 stays
    // 1920.
    return static_cast<std::int32_t>((samples - 1 + editUnits) / editUnits);
}

std::uint32_t soundBytesPerEditUnit(MXFRational editRate, std::uint32_t quantizationBits, std::uint16_t channelCount,
                                    MXFRational samplingRate) {
    const std::uint32_t samples = static_cast<std::uint16_t>(soundSamplesPerEditUnitFloor(editRate, samplingRate));
    return samples * soundBlockAlign(quantizationBits, channelCount);
}

std::uint32_t d10SoundElementSize(MXFRational editRate) {
    constexpr std::uint32_t headerSize = 4, sampleSize = 8 * 4;
    // The empty rate selects the D-10 default. With 1602 samples the size is 4 + 32 * 1602 = 51268
    // bytes.
    return headerSize + sampleSize * static_cast<std::uint16_t>(soundSamplesPerEditUnitCeil(editRate, {}));
}

} // namespace vexa
