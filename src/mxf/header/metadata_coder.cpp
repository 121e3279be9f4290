#include "vexa/mxf/header/metadata_coder.h"

#include "vexa/util/check.h"

namespace vexa {
namespace {

constexpr KLVKey prefaceKey = "06.0e.2b.34.02.53.01.01.0d.01.01.01.01.01.2f.00"_ul;
constexpr std::uint16_t prefaceVersionTag = 0x3B05;
constexpr std::uint16_t firstAlignedVersion = 0x0103;

/// A version that is absent or malformed counts as an early one.
bool isAlignedPreface(const MXFPrimedSet& preface) {
    const auto version = preface.properties.find(staticPrimerByTag().at(prefaceVersionTag));
    return version != preface.properties.end() && version->second.size() == sizeof(std::uint16_t) &&
           util::loadBigEndian<std::uint16_t>(version->second.data()) >= firstAlignedVersion;
}

} // namespace

void MXFMetadataCoder::startMetadata() {
    util::check(state_ == State::beforeStart, "metadata coder state is before start");
    state_ = State::beforePrimer;
    filler_.setLocator(monitor_.locator());
    filler_.startStream(true);
    filler_.berLengthForm(berFourByteForm);
    filler_.startFilledItem();
}

void MXFMetadataCoder::endMetadata() {
    padRegion(0);
    state_ = State::beforeStart;
    filler_.endStream(false);
}

void MXFMetadataCoder::primer(const MXFPrimer& entries) {
    util::check(state_ == State::beforePrimer, "metadata coder state is before primer");
    state_ = State::beforePrimedSet;
    MXFPrimerByTag labels;
    for (const auto& [tag, label] : entries) {
        util::check(labels.try_emplace(tag, label).first->second == label,
                    "metadata coder consistent primer tag -> key");
        util::check(tags_.try_emplace(label, tag).first->second == tag, "metadata coder consistent primer key -> tag");
    }
    writePrimerPack(filler_, entries);
}

void MXFMetadataCoder::primedSet(const MXFPrimedSet& set) {
    util::check(state_ == State::beforePrimedSet, "metadata coder state is before primed set");
    if (set.key == prefaceKey) {
        padRegion(isAlignedPreface(set) ? kagSize_ : 0);
        filler_.startFilledItem();
    }
    codePrimedSet(filler_, tags_, set, berFourByteForm);
}

/// Closes the filler's open region on a multiple of `alignment`, or without fill for 0.
void MXFMetadataCoder::padRegion(std::uint32_t alignment) {
    filler_.setPadding(PaddingMode::aligned, alignment, 0);
    filler_.endFilledItem();
}

void MXFFormatMetadataCoder::extendPrimer(MXFPrimer& entries) {
    entries.insert(entries.begin(), formatPrimer().begin(), formatPrimer().end());
}

} // namespace vexa
